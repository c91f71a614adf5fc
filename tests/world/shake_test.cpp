// The camera shake: offsets within the amplitude, a blast that dies down by itself, a rumble that builds up
// to its limit, and nothing shaking once the visit is over.
#include "world/kit/shake.h"
#include "world_fixture.h"

namespace creek {

namespace {

struct ShakeProbe {
    Shake* blast = nullptr;
    Shake* rumble = nullptr;
    platform::Ref<platform::Group> rumbling;
};
ShakeProbe shakeProbe;

class TestShake : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_shake_bg.jpg");
        auto inner = kit.group();
        inner->x = 100;
        shakeProbe.rumbling = inner;
        shakeProbe.blast = &kit.shake(view, {.amplitude = 25, .change = -0.5});
        shakeProbe.rumble = &kit.shake(inner, {.amplitude = 0, .change = 0.03, .limit = 2, .rangeX = 0});
    }
};
CREEK_SCENE("test_shake", TestShake);

}  // namespace

namespace test {

class ShakeTest : public WorldTest {};

TEST_F(ShakeTest, ABlastDiesDownAndARumbleSettlesAtItsLimit) {
    w().enter("test_shake");
    auto& view = w().view();
    for (int frame = 0; frame < 80; ++frame) {
        w().wait(platform::frameMs);
        EXPECT_LE(std::abs(view.x), 25.0f);
        auto inner = shakeProbe.rumbling.lock();
        ASSERT_TRUE(inner);
        EXPECT_EQ(inner->x, 100.0f);  // shaken up and down only
        EXPECT_LE(std::abs(inner->y), 2.02f);
    }
    // From 25 by 0.5 a frame: 50 frames, then it has ended itself where it was.
    EXPECT_FALSE(shakeProbe.blast->running());
    // It grows by 0.03 while below 2, so it settles just above.
    EXPECT_NEAR(shakeProbe.rumble->amplitude(), 2.01f, 1e-3);
    EXPECT_TRUE(shakeProbe.rumble->running());

    shakeProbe.rumble->stopAtRest();
    EXPECT_EQ(shakeProbe.rumbling.lock()->y, 0.0f);
}

TEST_F(ShakeTest, LeavingTheSceneStopsItsShakes) {
    w().enter("test_shake");
    w().wait(10 * platform::frameMs);
    const auto listeners = w().engine->frames.count();
    w().game->director.currentScene()->cleanUp();
    EXPECT_EQ(w().engine->frames.count(), listeners - 2);
}

}  // namespace test
}  // namespace creek
