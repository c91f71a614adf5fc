// The boat-and-key chain down the creek: the sealed boat set on the water under the key, the fishing line
// cut so that the key falls into it, the wagon's rock pried into the dam so that the water carries the boat
// off to the culvert grate, where the old key is taken out of it and opens the grate. Its steps in each of
// the orders a player can take them, and each entry cut-scene played once.
#include "chain_fixture.h"

namespace creek::test {

namespace {
constexpr platform::Point creek{900, 450}, keySpot{570, 260}, damSpot{630, 450}, treeSpot{830, 140},
    backStrip{480, 620}, leftSide{140, 383}, whole{480, 320};
}  // namespace

class BoatChainTest : public ChainTest {
  protected:
    // C: the sealed boat on the creek's water, or on the key's or the dam's spot above it.
    void placeBoat(platform::Point at = creek) {
        w().game->updateInventory(sealedBoat);
        arrive("kv_creek3");
        w().select(sealedBoat);
        tap(at);
    }
    // D: the pocket knife at the fishing-line tree.
    void cutLine() {
        arrive("kv_closeup_fishinglinetree");
        w().select(pocketKnife);
        tap(whole);
    }
    // F: the long metal bar at the dam.
    void pryRock() {
        arrive("kv_closeup_dam");
        w().select(metalBar);
        tap(whole);
    }
    // B: the first entry after the wheel is fitted (A, at the wagon of the hill above).
    void rollWagon() {
        w().set(wagonWheelFitted);
        w().set(wagonRolledDown);  // the bank saves its roll-off before it plays, and then sends it here
        enter("kv_creek3");
        ASSERT_TRUE(w().is(wagonRockByDam));
        ASSERT_GT(untilHeadedFor("kv_abovecreek1", 5000), 4400);
        EXPECT_GE(untilFree(3000), 0);  // the bank's own entry, once it is in
    }
    // The boat of the creek, whichever picture it shows.
    float boatAlpha() {
        return boatIn(w().find("images/kv_creek3_boat_a.png") ? "images/kv_creek3_boat_a.png"
                                                              : "images/kv_creek3_boat_b.png")
            .alpha;
    }
    platform::DisplayObject& boatIn(const std::string& image) {
        auto art = w().find(image);
        if (!art) throw std::logic_error("no " + image);
        return *art->parent();
    }
    // H and I, which follow from G by themselves: the boat leaves the creek and arrives at the grate.
    void boatGoesDown() {
        ASSERT_GE(untilHeadedFor("kv_creek3", 6000), 0);
        EXPECT_TRUE(w().is(boatAtCulvert));  // H, saved as the creek is built
        EXPECT_NEAR(untilHeadedFor("kv_closeup_culvertgrate", 6000), 1800 + 3400, 50);
        EXPECT_TRUE(w().is(boatArrivalPlayed));  // I
        EXPECT_NEAR(untilHeadedFor("kv_creek3", 6000), 2000 + 1000 + 2000, 50);
        EXPECT_NEAR(untilFree(3000), 1500, 50);
        EXPECT_EQ(boatAlpha(), 0);  // gone downstream
    }
    void keyAndGrate() {
        // J: the old key taken out of the boat at the grate, whatever is selected.
        arrive("kv_closeup_culvertgrate");
        w().select(metalBar);
        tap(whole);
        EXPECT_TRUE(w().is(oldKeyTaken));
        EXPECT_TRUE(w().holds(oldKey));
        EXPECT_TRUE(w().shows(88));
        EXPECT_EQ(w().alphaOf("images/kv_closeup_culvertgrate_boat2.png"), 1);
        // K: the old key opens it.
        w().select(oldKey);
        tap(whole);
        EXPECT_TRUE(w().is(culvertGrateOpened));
        EXPECT_FALSE(w().holds(oldKey));
        EXPECT_EQ(w().game->removedHints[hintOpenCulvertGrate], 0);
        EXPECT_GT(untilHeadedFor("kv_outsideculvert", 5000), 4000);
    }
};

TEST_F(BoatChainTest, BoatThenLineThenWagonAndDam) {
    placeBoat();  // C
    EXPECT_FALSE(w().holds(sealedBoat));
    EXPECT_TRUE(w().is(boatUnderKey));
    EXPECT_GT(w().busy(), 0);
    EXPECT_NEAR(untilFree(3100), 3000, 50);
    EXPECT_EQ(boatAlpha(), 1);
    auto& boat = boatIn("images/kv_creek3_boat_a.png");
    EXPECT_EQ(boat.x, 534);
    EXPECT_EQ(boat.y, 314);
    EXPECT_TRUE(boat.parent()->parent()->mask);  // the boat group, masked once the boat is down

    cutLine();  // D
    EXPECT_TRUE(w().is(fishingLineCut));
    EXPECT_FALSE(w().holds(pocketKnife));
    EXPECT_EQ(w().game->removedHints[hintDropKeyInBoat], 0);
    EXPECT_GT(untilHeadedFor("kv_closeup_keywater", 2500), 1700);
    EXPECT_TRUE(w().is(keyDroppedInBoat));  // E, saved as the close-up is built
    EXPECT_GE(untilFree(5000), 0);
    EXPECT_EQ(w().scene(), "kv_closeup_keywater");  // the dam still lets the water by
    EXPECT_EQ(w().alphaOf("images/kv_closeup_keywater_line1.png"), 0);

    arrive("kv_creek3");  // the key lies in the boat
    EXPECT_EQ(w().alphaOf("images/kv_creek3_boat_b.png"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_creek3_key.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_creek3_fishingline.png"), 0);
    away();

    rollWagon();  // B
    pryRock();    // F
    EXPECT_TRUE(w().is(damBlocked));
    EXPECT_TRUE(w().holds(metalBar));  // the rock pile has still to be pried away with it
    EXPECT_EQ(w().game->currentInv, "");
    EXPECT_GT(untilHeadedFor("kv_closeup_keywater", 4000), 3700);  // G, the boat dislodged there
    boatGoesDown();
    keyAndGrate();
}

TEST_F(BoatChainTest, WagonAndDamFirstThenTheBoatFromTheKeyCloseUpThenTheLine) {
    rollWagon();  // B
    pryRock();    // F, before there is a boat
    EXPECT_GT(untilHeadedFor("kv_creek3", 4000), 3700);
    untilFree(3000);
    EXPECT_FALSE(w().is(boatAtCulvert));  // the departure waits for the line

    // C from the key close-up: the boat goes on the water back at the creek, 1800 ms in.
    w().game->updateInventory(sealedBoat);
    arrive("kv_closeup_keywater");
    w().select(sealedBoat);
    tap(whole);
    EXPECT_TRUE(w().is(boatLaunchedAtKey));
    EXPECT_FALSE(w().holds(sealedBoat));
    EXPECT_TRUE(headedFor("kv_creek3"));
    EXPECT_TRUE(w().is(boatUnderKey));  // saved as the creek is built
    w().wait(1700);
    EXPECT_EQ(boatAlpha(), 0);
    w().wait(200);
    EXPECT_EQ(boatAlpha(), 1);
    EXPECT_NEAR(untilFree(3100), 2900, 50);

    cutLine();  // D, then E and G in one visit of the key close-up
    ASSERT_GT(untilHeadedFor("kv_closeup_keywater", 2500), 0);
    EXPECT_GT(untilHeadedFor("kv_creek3", 6000), 4000);
    boatGoesDown();
    keyAndGrate();
}

class BoatPlacingTest : public BoatChainTest, public ::testing::WithParamInterface<platform::Point> {};

// The sealed boat on the creek's water or on either spot above it: the same placing.
TEST_P(BoatPlacingTest, TheBoatIsSetDownUnderTheKey) {
    placeBoat(GetParam());
    EXPECT_TRUE(w().is(boatUnderKey));
    EXPECT_FALSE(w().holds(sealedBoat));
    EXPECT_TRUE(w().playing("kv_sfx_place_boatincreek"));
    EXPECT_EQ(w().text(), std::nullopt);  // the water beneath did nothing of its own
    EXPECT_EQ(w().scene(), "kv_creek3");
    EXPECT_NEAR(untilFree(3100), 3000, 50);
    auto& boat = boatIn("images/kv_creek3_boat_a.png");
    EXPECT_EQ(boat.x, 534);
    EXPECT_EQ(boat.y, 314);
    EXPECT_EQ(boat.xScale, 1);
}
INSTANTIATE_TEST_SUITE_P(CreekKeyOrDam, BoatPlacingTest, ::testing::Values(creek, keySpot, damSpot));

TEST_F(BoatChainTest, DamBetweenBoatAndLine) {
    placeBoat(damSpot);  // C from the dam's spot
    away();
    rollWagon();
    pryRock();  // F: the line is not cut yet, so back to the creek
    EXPECT_GT(untilHeadedFor("kv_creek3", 4000), 3700);
    untilFree(3000);
    EXPECT_FALSE(w().is(boatAtCulvert));
    cutLine();  // D: E and G follow at once
    ASSERT_GT(untilHeadedFor("kv_closeup_keywater", 2500), 0);
    EXPECT_GT(untilHeadedFor("kv_creek3", 6000), 4000);
    boatGoesDown();
}

TEST_F(BoatChainTest, EachEntryCutSceneIsSavedFirstAndPlaysOnce) {
    // The wagon: on the next entry it stands at the top of the bank without its rock, the rock by the dam.
    rollWagon();
    away();
    enter("kv_creek3");
    EXPECT_NEAR(untilFree(2000), 1470, 40);  // the water's hold only
    EXPECT_FALSE(headedFor("kv_abovecreek1"));
    EXPECT_EQ(w().alphaOf("images/kv_creek3_wagon.png"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_creek3_rock.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_creek3_finalrock1.png"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_creek3_littlewagon.jpg"), 0);

    // A game quit during the arrival at the grate resumes elsewhere and does not play it again.
    set({boatUnderKey, fishingLineCut, keyDroppedInBoat, damBlocked, boatAtCulvert});
    away();
    enter("kv_closeup_culvertgrate");
    EXPECT_TRUE(w().is(boatArrivalPlayed));
    relaunch();
    enter("kv_closeup_culvertgrate");
    EXPECT_LT(untilFree(2000), 1600);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_culvertgrate_boat1.png"), 1);
    EXPECT_EQ(boatIn("images/kv_closeup_culvertgrate_boat1.png").alpha, 1);  // bobbing from the build
    w().wait(5000);
    EXPECT_EQ(w().scene(), "kv_closeup_culvertgrate");
}

// The arrival at the grate ends in the location scene the player came from: creek 3 in the straight run
// (above), the outside of the culvert when a quit cut the boat's departure short and the grate is opened
// from there.
TEST_F(BoatChainTest, AfterAQuitDuringTheDepartureTheArrivalEndsOutsideTheCulvert) {
    set({boatUnderKey, fishingLineCut, keyDroppedInBoat, damBlocked});
    enter("kv_creek3");
    w().wait(1800 + 1500);  // the boat on its way downstream
    ASSERT_TRUE(w().is(boatAtCulvert));
    ASSERT_FALSE(headedFor("kv_closeup_culvertgrate"));
    relaunch();
    EXPECT_EQ(w().game->userSettings[lastRoomScene], "kv_creek3");
    arrive("kv_outsideculvert");
    enter("kv_closeup_culvertgrate");
    EXPECT_GT(untilHeadedFor("kv_outsideculvert", 6000), 4000);
    EXPECT_FALSE(headedFor("kv_creek3"));
    EXPECT_TRUE(w().is(boatArrivalPlayed));
}

// The wagon rolls down inside a frame of the hill that stays where it is; the boat leaves its bob group for
// the departure's own, mid-rock, and goes on rocking as it drifts off.
TEST_F(BoatChainTest, TheWagonsFrameStaysAndTheLeavingBoatChangesGroupsMidRock) {
    w().set(wagonWheelFitted);
    enter("kv_creek3");
    w().wait(2800);
    auto& wagon = *w().find("images/kv_creek3_wagon.png")->parent()->parent();
    const auto& frame = *wagon.parent();
    EXPECT_GT(wagon.x, 166);
    EXPECT_GT(wagon.xScale, 0.15f);
    ASSERT_TRUE(frame.mask);
    EXPECT_EQ(frame.mask->file, "images/kv_creek3_wagongroupmask.jpg");
    EXPECT_EQ(frame.x, 0);
    EXPECT_EQ(frame.mask->x, 480);
    ASSERT_GT(untilHeadedFor("kv_abovecreek1", 3000), 0);
    away();

    set({boatUnderKey, fishingLineCut, keyDroppedInBoat, wagonRockByDam, damBlocked});
    enter("kv_creek3");
    w().wait(1800 + 600);
    auto& boat = boatIn("images/kv_creek3_boat_b.png");
    ASSERT_TRUE(boat.parent()->mask);
    EXPECT_EQ(boat.parent()->mask->file, "images/kv_creek3_boatgroup3mask.jpg");
    const float x = boat.x, rotation = boat.rotation;
    w().wait(300);
    EXPECT_GT(boat.x, x);
    EXPECT_NE(boat.rotation, rotation);  // still rocking
}

TEST_F(BoatChainTest, TheCreekTakesNoTapForItsFirst1500MsAndRecordsItsTileEveryTime) {
    enter("kv_creek3");
    EXPECT_EQ(w().game->userSettings[mapTile].integer(), 52);
    w().wait(1400);
    tap(backStrip);
    EXPECT_FALSE(headedFor("kv_creek2"));
    w().wait(150);
    tap(backStrip);
    EXPECT_TRUE(headedFor("kv_creek2"));

    away();
    w().set(wagonWheelFitted);
    w().game->saveMapLocation(23);
    enter("kv_creek3");  // a visit that plays its cut-scene and leaves
    EXPECT_EQ(w().game->userSettings[mapTile].integer(), 52);
    w().wait(4400);
    tap(backStrip);
    EXPECT_FALSE(headedFor("kv_creek2"));
}

TEST_F(BoatChainTest, TheSpotsOverTheWaterOpenTheirCloseUpsUntilTheirStepIsDone) {
    // The key's spot opens its close-up whatever is selected, with no text.
    arrive("kv_creek3");
    w().select(canOpener);
    tap(keySpot);
    EXPECT_TRUE(headedFor("kv_closeup_keywater"));
    EXPECT_EQ(w().text(), std::nullopt);
    away();
    arrive("kv_creek3");
    tap(damSpot);
    EXPECT_TRUE(headedFor("kv_closeup_dam"));
    away();
    arrive("kv_creek3");
    tap(treeSpot);
    EXPECT_TRUE(headedFor("kv_closeup_fishinglinetree"));
    away();

    // Once their steps are done, taps there reach the water beneath.
    set({boatUnderKey, fishingLineCut, keyDroppedInBoat, wagonWheelFitted, wagonRockByDam, damBlocked,
         boatAtCulvert});
    for (auto at : {keySpot, damSpot}) {
        arrive("kv_creek3");
        tap(at);
        EXPECT_EQ(w().scene(), "kv_creek3");
        ASSERT_TRUE(w().text());
        EXPECT_TRUE(*w().text() == w().message(139) || *w().text() == w().message(140) ||
                    *w().text() == w().message(141));
        away();
    }
    arrive("kv_creek3");
    tap(treeSpot);  // off the water: nothing at all
    EXPECT_EQ(w().scene(), "kv_creek3");
    EXPECT_EQ(w().text(), std::nullopt);
    tap(leftSide);
    EXPECT_TRUE(headedFor("kv_abovecreek1"));
}

TEST_F(BoatChainTest, TheKnifeIsRefusedUntilTheBoatFloatsUnderTheKey) {
    arrive("kv_closeup_fishinglinetree");
    tap(whole);
    EXPECT_TRUE(w().shows(99));
    w().select(pocketKnife);
    tap(whole);
    EXPECT_TRUE(w().shows(102));
    EXPECT_TRUE(w().holds(pocketKnife));
    EXPECT_FALSE(w().is(fishingLineCut));
    w().select(metalBar);
    tap(whole);
    EXPECT_FALSE(w().shows(102));
    EXPECT_TRUE(w().holds(metalBar));
}

TEST_F(BoatChainTest, TheSealedBoatIsAWrongItemAtTheKeyOnceTheLineIsCut) {
    set({boatUnderKey, fishingLineCut, keyDroppedInBoat});
    arrive("kv_closeup_keywater");
    w().select(sealedBoat);
    tap(whole);
    EXPECT_TRUE(w().holds(sealedBoat));
    EXPECT_FALSE(w().is(boatLaunchedAtKey));
    EXPECT_EQ(w().scene(), "kv_closeup_keywater");
    // The key lies in the boat.
    auto& key = *w().find("images/kv_closeup_keywater_key.png");
    EXPECT_EQ(key.y, -80);
    EXPECT_EQ(key.rotation, -20);
}

}  // namespace creek::test
