// The water sources' fill handler and its animations, through two water scenes of the suite's own: a plain
// creek, and a dam-like close-up with answers of its own.
#include "world/kit/water_source.h"

#include "world_fixture.h"

namespace creek {

namespace {

// Shared by the creek scene and by tapWater(). Centred on 480, 420, it spans -240 to 1200 across
// and 220 to 620 down.
constexpr Box water{1440, 400, {480, 420}};
constexpr int ownStepSlot = spareSlot99;  // never read by the game: free for the suite

// Gives the spot no answers of its own, so the tests on this scene see the handler's default lines
// and fills.
class TestCreek : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_creek_bg.jpg");
        water_.emplace(kit);
        water_->spot(water);
    }
    // Optional so that the source can be made inside build(), once the background is in place, and
    // not together with the scene object.
    std::optional<WaterSource> water_;
};
CREEK_SCENE("test_creek", TestCreek);

// Replaces the default answers for an empty hand and the sealed boat, and adds a case for the
// metal bar. Accepting the bar sets the slot that the answers condition reads, so the spot goes
// quiet after that step.
class TestCloseupWater : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_closeup_water_bg.jpg");
        water_.emplace(kit);
        water_->spot(FullScreen{}, {.answers = [&kit] { return !kit.is(ownStepSlot); },
                                    .emptyHand = [this] { game.popText(100); },
                                    .sealedBoat = [&kit] { kit.wrongItem(); },
                                    .items = {{.item = metalBar, .answer = [&kit] {
                                                   kit.accept({.item = metalBar, .slot = ownStepSlot});
                                               }}}});
    }
    std::optional<WaterSource> water_;
};
CREEK_SCENE("test_closeup_water", TestCloseupWater);

}  // namespace

namespace test {

class WaterSourceTest : public WorldTest {
  protected:
    // The centre of the creek's box also lies in the close-up's full-screen spot, so one helper
    // serves both scenes.
    void tapWater() { w().tap(water.centre.x, water.centre.y); }
};

TEST_F(WaterSourceTest, TheRepairedVaseFillsWithWater) {
    // Takes the first place, so the vase sits in the second and the filled vase is expected there
    // too.
    w().game->updateInventory(canOpener);
    w().enter("test_creek");
    w().select(repairedVase);
    tapWater();
    // Replaced in place and saved at once, before the animation.
    EXPECT_EQ(w().place(vaseOfWater), 2);
    EXPECT_TRUE(w().is(vaseHoldsWater));
    EXPECT_TRUE(w().playing("kv_sfx_fillvasewithwater"));
    EXPECT_GT(w().busy(), 0);
    w().wait(2950);
    EXPECT_EQ(w().text(), std::nullopt);
    w().wait(100);
    EXPECT_TRUE(w().shows(135));
    EXPECT_NEAR(w().alphaOf("images/kv_vasefillvase.png"), 1, 1e-4);
    tapWater();  // ignored during the animation
    w().wait(650);
    EXPECT_GT(w().busy(), 0);
    w().wait(150);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf("images/kv_vasefillvase.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_vasefillwater.png"), 0);
    EXPECT_TRUE(w().shows(135));
}

TEST_F(WaterSourceTest, MapleSugarBecomesSugarWaterAndSaysSo) {
    w().set(vaseHoldsMapleSugar);
    w().enter("test_creek");
    w().select(vaseOfMapleSugar);
    tapWater();
    EXPECT_TRUE(w().holds(vaseOfSugarWater));
    EXPECT_FALSE(w().is(vaseHoldsWater));  // left as the maple bucket and the fire pit expect it
    w().wait(3050);
    EXPECT_TRUE(w().shows(54));
}

TEST_F(WaterSourceTest, ThePlainVaseSaysSugarWaterWhileTheSugarSlotIsSet) {
    w().set(vaseHoldsMapleSugar);
    w().enter("test_creek");
    // The selected item is the plain vase, yet the sugar slot decides the line: 54 and not 135.
    w().select(repairedVase);
    tapWater();
    w().wait(3050);
    EXPECT_TRUE(w().shows(54));
}

TEST_F(WaterSourceTest, TheBottleFillsHalfSeenAndHoldsInputFor4200Ms) {
    w().enter("test_creek");
    w().select(emptySodaBottle);
    tapWater();
    EXPECT_TRUE(w().holds(sodaBottleOfWater));
    EXPECT_TRUE(w().is(sodaBottleHoldsWater));
    w().wait(700);
    EXPECT_NEAR(w().alphaOf("images/kv_bottlefillwater.jpg"), 0.55f, 1e-4);
    // 3350 ms into the fill. The two checks that follow fall at 4150 and 4250 ms, either side of
    // the 4200 at which input returns.
    w().wait(2650);
    EXPECT_TRUE(w().shows(136));
    w().wait(800);
    EXPECT_GT(w().busy(), 0);
    w().wait(100);
    EXPECT_EQ(w().busy(), 0);
}

TEST_F(WaterSourceTest, EveryOtherSelectionOnlyAnswers) {
    w().enter("test_creek");
    tapWater();
    EXPECT_TRUE(w().shows(139));
    w().select(sealedBoat);
    tapWater();
    EXPECT_TRUE(w().shows(137));
    EXPECT_TRUE(w().holds(sealedBoat));
    // Full vessels are wrong items: nothing changes.
    for (int full : {vaseOfWater, vaseOfSugarWater, sodaBottleOfWater}) {
        w().select(full);
        tapWater();
        // Some answer must come, whichever wrong-item line it is; what matters is that the vessel
        // stays in hand and no animation starts.
        ASSERT_TRUE(w().text()) << full;
        EXPECT_FALSE(w().shows(135)) << full;
        EXPECT_TRUE(w().holds(full)) << full;
        EXPECT_EQ(w().busy(), 0) << full;
    }
    EXPECT_FALSE(w().is(vaseHoldsWater) || w().is(vaseHoldsMapleSugar) || w().is(sodaBottleHoldsWater));
}

TEST_F(WaterSourceTest, QuitDuringAFillKeepsTheFill) {
    w().enter("test_creek");
    w().select(repairedVase);
    tapWater();
    // Well before the line at about 3000 ms, so the quit interrupts the animation. The item and
    // the slot were saved at the tap, and the next visit does not resume the pictures.
    w().wait(1000);
    relaunch();
    EXPECT_TRUE(w().holds(vaseOfWater));
    EXPECT_FALSE(w().holds(repairedVase));
    EXPECT_TRUE(w().is(vaseHoldsWater));
    w().enter("test_creek");
    EXPECT_EQ(w().alphaOf("images/kv_vasefillvase.png"), 0);
    EXPECT_EQ(w().busy(), 0);
}

TEST_F(WaterSourceTest, AMemberAnswersWithItsOwnCasesUntilItsPuzzleIsDone) {
    w().enter("test_closeup_water");
    tapWater();
    EXPECT_TRUE(w().shows(100));
    w().select(sealedBoat);
    tapWater();
    EXPECT_FALSE(w().shows(137));  // the wrong-item line here
    w().select(metalBar);
    tapWater();
    EXPECT_TRUE(w().is(ownStepSlot));
    EXPECT_FALSE(w().holds(metalBar));
    // Lets the metal bar's step and its text run out, so that the missing text below can be put
    // down to the spot's silence.
    w().wait(6000);
    w().select(repairedVase);
    tapWater();  // the spot no longer answers at all
    EXPECT_EQ(w().text(), std::nullopt);
    // An answering source would have swapped this for the vase of water.
    EXPECT_TRUE(w().holds(repairedVase));
    EXPECT_EQ(w().busy(), 0);
}

}  // namespace test
}  // namespace creek
