// The water clips of a scene's entry hold, through a scene of the suite's own: the still first frame from the
// start, input held, then the clip over its still (below what lies above the water), fading in, looping, and
// stopped by cleanUp().
#include "world/kit/water_clips.h"

#include "world_fixture.h"

namespace creek {

namespace {

class TestWaterClips : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_waterclips_bg.jpg");
        auto water = kit.group();
        water_.add({.frames = "images/test_waterclips_",
                    .count = 4,
                    .frameSize = {200, 100},
                    .at = {300, 400},
                    .passTime = 400,
                    .xScale = 2,
                    .yScale = 1.5f,
                    .stillAlpha = 0.6f,
                    .parent = water.get()});
        kit.image("images/test_waterclips_reflection.png", {300, 400}, {}, water.get());
        water_.startAfter(1500);
    }
    WaterClips water_{kit};
};
CREEK_SCENE("test_waterclips", TestWaterClips);

}  // namespace

namespace test {

class WaterClipsTest : public WorldTest {};

TEST_F(WaterClipsTest, TheClipRunsOverItsStillOnceTheEntryHoldIsOver) {
    w().enter("test_waterclips");
    auto still = w().find("images/test_waterclips_01.jpg");
    ASSERT_TRUE(still);
    auto* water = still->parent();
    EXPECT_EQ(still->width, 200);
    EXPECT_EQ(still->xScale, 2);
    EXPECT_NEAR(still->alpha, 0.6f, 1e-6);
    EXPECT_EQ(water->numChildren(), 2u);
    EXPECT_EQ(w().busy(), 1);

    w().wait(1500);
    EXPECT_EQ(w().busy(), 0);
    ASSERT_EQ(water->numChildren(), 3u);
    auto clip = std::dynamic_pointer_cast<Clip>(water->child(1));  // between the still and the reflection
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->x, 300);
    EXPECT_EQ(clip->yScale, 1.5f);
    EXPECT_LT(clip->alpha, 0.1f);
    EXPECT_TRUE(clip->isPlaying());
    w().wait(1100);
    EXPECT_EQ(clip->alpha, 1);
    const int before = clip->getCurrentFrame();
    w().wait(100);
    EXPECT_NE(clip->getCurrentFrame(), before);

    w().game->director.currentScene()->cleanUp();
    EXPECT_FALSE(clip->isPlaying());
}

}  // namespace test
}  // namespace creek
