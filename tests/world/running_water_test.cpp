// Two pieces of the scene toolkit the creek needs: running water, a still until the scene's hold is over
// and then a looping clip over it; and sprites cut from an image sheet, looping or played through once.
#include "world/kit/running_water.h"

#include "world/kit/sheet_sprite.h"
#include "world_fixture.h"

namespace creek {

namespace {

struct WaterProbe {
    RunningWater* water = nullptr;
    platform::Ref<platform::Sprite> looping, once;
};
WaterProbe waterProbe;

class TestRunningWater : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_running_water_bg.jpg");
        water_.emplace(kit, WaterArt{.frames = numberedFiles("images/test_stream_", 1, 4, ".jpg", 2),
                                     .frameSize = {200, 100},
                                     .at = {300, 400},
                                     .xScale = 2,
                                     .passTime = 400});
        kit.image("images/test_running_water_boat.png", {300, 400});  // above the water, clip and all
        waterProbe.water = &*water_;
        waterProbe.looping = sheetSprite(kit, {"images/test_sheet_spark.jpg", {78, 88}, 12, 600}, {100, 100});
        waterProbe.once =
            sheetSprite(kit, {"images/test_sheet_blast.jpg", {126, 126}, 48, 600, 1}, {200, 100});
        water_->startAfter(1500);
    }
    std::optional<RunningWater> water_;
};
CREEK_SCENE("test_running_water", TestRunningWater);

}  // namespace

namespace test {

class RunningWaterTest : public WorldTest {};

TEST_F(RunningWaterTest, TheStillStandsUntilTheHoldEndsThenTheClipFadesInOverItAndStopsWithTheVisit) {
    w().enter("test_running_water");
    auto& water = *waterProbe.water;
    EXPECT_EQ(water.still->file, "images/test_stream_01.jpg");
    EXPECT_EQ(water.still->xScale, 2);
    EXPECT_EQ(water.clip(), nullptr);
    EXPECT_EQ(w().busy(), 1);
    w().wait(1450);
    EXPECT_EQ(w().busy(), 1);
    w().wait(100);
    EXPECT_EQ(w().busy(), 0);
    auto clip = water.clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->parent(), water.layer.get());  // above the still, below what the scene put above it
    EXPECT_EQ(water.layer->indexOf(clip.get()), 1u);
    EXPECT_EQ(clip->xScale, 2);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_LT(clip->alpha, 0.2f);
    w().wait(1000);
    EXPECT_EQ(clip->alpha, 1);
    w().game->director.currentScene()->cleanUp();
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(RunningWaterTest, SheetSpritesLoopOrPlayThroughOnceAndHoldTheirLastFrame) {
    w().enter("test_running_water");
    auto looping = waterProbe.looping.lock(), once = waterProbe.once.lock();
    ASSERT_TRUE(looping && once);
    EXPECT_EQ(looping->blendMode, platform::BlendMode::additive);
    EXPECT_FALSE(looping->isPlaying());  // until its moment comes
    looping->play();
    once->play();
    w().wait(700);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(looping->frame(), 2);  // 50 ms a frame, on into its second pass
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->frame(), 48);
}

}  // namespace test
}  // namespace creek
