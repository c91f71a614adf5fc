// The toolkit pieces of the far woods, through a scene of the suite's own: pictures drifting and wrapping
// round, and a particle table played in a layer and stopped at once.
#include "world/kit/drift.h"
#include "world/kit/particle_effect.h"
#include "world_fixture.h"

namespace creek {

namespace {

struct DriftProbe {
    platform::Ref<platform::DisplayObject> right, left;
    platform::Ref<platform::Group> layer;
};
DriftProbe driftProbe;

ParticleTable testSparks() {
    return {.types = {{"Spark", {.images = {"images/test_spark.png"}, .lifeTime = 1000}}},
            .emitters = {{.name = "S1", .at = {100, 100}, .feeds = {{"Spark", 10, 9999}}},
                         {.name = "S2", .at = {300, 100}, .feeds = {{"Spark", 5, 9999}}}}};
}

class TestFarKit : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_far_kit_bg.jpg");
        auto right = kit.image("images/test_cloud.png", {90, 100});
        auto left = kit.image("images/test_cloud.png", {10, 200});
        drift(kit, {right}, {.dx = 1, .wrapAt = 100, .wrapTo = -50, .flipOnWrap = true});
        drift(kit, {left}, {.dx = -2, .wrapAt = 0, .wrapTo = 60});
        auto layer = kit.group();
        sparks_.emplace(kit, layer);
        sparks_->play(testSparks());
        driftProbe = {right, left, layer};
    }
    std::optional<ParticleEffect> sparks_;
};
CREEK_SCENE("test_far_kit", TestFarKit);

}  // namespace

namespace test {

class FarKitTest : public WorldTest {};

TEST_F(FarKitTest, DriftingPicturesWrapRoundAndFlipWhereAsked) {
    w().enter("test_far_kit");
    auto right = driftProbe.right.lock(), left = driftProbe.left.lock();
    // Past its edge the right-going cloud comes back at the far side upside down; the other only wraps.
    for (int frame = 0; frame < 100 && right->yScale > 0; ++frame) w().wait(platform::frameMs);
    EXPECT_EQ(right->yScale, -1);
    EXPECT_NEAR(right->x, -50, 1e-4);
    EXPECT_GT(left->x, 0);
    EXPECT_LE(left->x, 60);
    EXPECT_EQ(left->yScale, 1);

    w().game->director.currentScene()->cleanUp();  // the drift stops with the visit
    const float stopped = right->x;
    w().wait(500);
    EXPECT_EQ(right->x, stopped);
}

TEST_F(FarKitTest, AParticleTablePlaysInItsLayerUntilStoppedAtOnce) {
    w().enter("test_far_kit");
    w().wait(500);
    auto layer = driftProbe.layer.lock();
    ASSERT_EQ(layer->numChildren(), 2u);  // its two emitters
    EXPECT_TRUE(w().engine->particles.isUpdating());
    EXPECT_GE(w().engine->particles.particleCount(), 5u);
    w().game->director.currentScene()->cleanUp();
    EXPECT_EQ(w().engine->particles.particleCount(), 0u);
    EXPECT_FALSE(w().engine->particles.isUpdating());
    EXPECT_EQ(layer->numChildren(), 0u);
}

}  // namespace test
}  // namespace creek
