// The low paths, the culvert with its stone closet, the gazebo, woods 2's rock pile and woods 3 and 4 with
// their close-ups.
#include "creek_fixture.h"

namespace creek::test {

class PathsTest : public CreekTest {};

TEST_F(PathsTest, VaseShardOneIsTakenInItsCloseUpAndItsSpotThenTalksOfTheWater) {
    arrive("kv_lowpath1");
    EXPECT_EQ(w().game->userSettings[mapTile], 34);
    w().tap(600, 370);  // the shard, where it lies over the water
    ASSERT_EQ(w().scene(), "kv_closeup_vaseshard1");
    EXPECT_FALSE(w().is(vaseHoldsWater));
    // The tap above started a scene change, and this gives it time to finish before the sound's
    // volume is read and the close-up is tapped.
    w().wait(1100);
    EXPECT_NEAR(w().volumeOf("kv_sfx_creek"), 0.1f * 0.4f, 1e-4);
    w().tap(460, 321);
    EXPECT_TRUE(w().is(vaseShard1Taken));
    EXPECT_TRUE(w().holds(vaseShard1));
    EXPECT_TRUE(w().shows(61));
    EXPECT_EQ(w().game->userSettings[mapTile], 34);  // the close-up records none
    // Built again with the shard taken, the close-up shows its shard.jpg at alpha 1, while low
    // path 1's shard.png below is at 0. The two pictures answer the same slot in opposite ways, so
    // their alphas can't be swapped or shared.
    rebuild("kv_closeup_vaseshard1");
    EXPECT_EQ(w().alphaOf("images/kv_closeup_vaseshard1_shard.jpg"), 1);
    w().game->hud.clearText();
    w().tap(460, 321);
    EXPECT_EQ(w().text(), std::nullopt);

    arrive("kv_lowpath1");
    EXPECT_EQ(w().alphaOf("images/kv_lowpath1_shard.png"), 0);
    // The spot that led to the close-up now answers in place. Three taps in a row must give 139,
    // 140 and 141 in that order, so the loop doesn't arrive again between them.
    for (int line : {139, 140, 141}) {
        w().tap(600, 370);
        EXPECT_TRUE(w().shows(line));
        EXPECT_EQ(w().scene(), "kv_lowpath1");
    }
}

TEST_F(PathsTest, LowPathOneLeadsToTheCreekTheCulvertAndLowPathTwo) {
    // Two separate spots, at 20, 200 and at 200, 600, lead to the same creek scene. A tap leaves
    // low path 1, so each way starts with a fresh arrival.
    const std::pair<platform::Point, const char*> ways[] = {{{20, 200}, "kv_creek1"},
                                                            {{805, 560}, "kv_lowpath2"},
                                                            {{565, 100}, "kv_outsideculvert"},
                                                            {{200, 600}, "kv_creek1"}};
    for (const auto& [at, target] : ways) {
        arrive("kv_lowpath1");
        w().tap(at.x, at.y);
        EXPECT_EQ(w().scene(), target) << at.x << "," << at.y;
        w().wait(1600);
    }
}

TEST_F(PathsTest, LowPathTwoShowsTheBottlesStageAndLetsTheTakenBottlesSpotPassTaps) {
    // One step of the bottle's story: the slots it adds and the picture that must then show.
    struct Stage {
        std::vector<int> slots;
        const char* shown;  // nullptr: the background alone
    };
    // The slots add up from row to row, as the loop sets them and clears none. By the last row
    // rocketInBottle, rocketLaunched, bottleRocksBroken and sodaBottleTaken are all set, and
    // bottle2 must still win. The rows therefore test which slot outranks which, and their order
    // matters: in the third, rocketInBottle is still set but the rocket must be gone.
    const Stage stages[] = {{{}, nullptr},
                            {{rocketInBottle}, "images/kv_lowpath2_rocket.jpg"},
                            {{rocketLaunched}, nullptr},
                            {{bottleRocksBroken}, "images/kv_lowpath2_bottle1.jpg"},
                            {{sodaBottleTaken}, "images/kv_lowpath2_bottle2.jpg"}};
    for (const auto& stage : stages) {
        for (int slot : stage.slots) w().set(slot);
        rebuild("kv_lowpath2");
        // Each stage checks all three pictures, so one left over from an earlier stage fails too.
        // The null test on shown comes first because a std::string can't be compared with a null
        // pointer; where shown is null, each alpha must be 0.
        for (const char* art : {"images/kv_lowpath2_rocket.jpg", "images/kv_lowpath2_bottle1.jpg",
                                "images/kv_lowpath2_bottle2.jpg"})
            EXPECT_EQ(w().alphaOf(art), stage.shown && std::string(art) == stage.shown ? 1 : 0) << art;
    }
    EXPECT_EQ(w().game->userSettings[mapTile], 35);
    w().wait(1600);
    w().tap(160, 250);  // the taken bottle's spot over the way back
    EXPECT_EQ(w().scene(), "kv_lowpath1");

    // Taking back just this slot returns to the stage before, with the rocks broken and the bottle
    // still there. The same point, 160, 250, must now ask for the bottle's close-up instead of
    // letting the tap through to the way back.
    w().set(sodaBottleTaken, false);
    arrive("kv_lowpath2");
    w().tap(160, 250);
    EXPECT_TRUE(asked("kv_closeup_bottle"));
    EXPECT_NE(w().scene(), "kv_lowpath1");
}

TEST_F(PathsTest, TheMetalBarIsTakenOnceAndTheMouthLeadsToTheGrateUntilItIsOpen) {
    arrive("kv_outsideculvert");
    EXPECT_EQ(w().game->userSettings[mapTile], 44);
    EXPECT_TRUE(w().playing("kv_sfx_waterfall"));
    EXPECT_EQ(w().alphaOf("images/kv_outsideculvert_boat_a.jpg"), 0);  // no boat has floated down
    w().tap(772, 178);
    EXPECT_TRUE(w().is(metalBarTaken));
    EXPECT_TRUE(w().holds(metalBar));
    EXPECT_TRUE(w().shows(66));
    EXPECT_EQ(w().alphaOf("images/kv_outsideculvert_bar.jpg"), 0);
    w().game->hud.clearText();
    w().tap(772, 178);
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().game->inv.size(), 1);
    w().tap(480, 220);
    EXPECT_TRUE(asked("kv_closeup_culvertgrate"));

    // The boat at the grate, with the key and without it; then the open grate, no boat, and the way in.
    w().set(boatAtCulvert);
    rebuild("kv_outsideculvert");
    EXPECT_EQ(w().alphaOf("images/kv_outsideculvert_boat_a.jpg"), 1);
    // boatAtCulvert stays set, so the key alone changes the picture from boat_a to boat_b.
    w().set(oldKeyTaken);
    rebuild("kv_lowpath1");
    rebuild("kv_outsideculvert");
    EXPECT_EQ(w().alphaOf("images/kv_outsideculvert_boat_b.jpg"), 1);
    // Both boat slots are still set here, so the open grate has to outrank them for boat_b to be
    // at 0.
    w().set(culvertGrateOpened);
    arrive("kv_outsideculvert");
    EXPECT_EQ(w().alphaOf("images/kv_outsideculvert_boat_b.jpg"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_outsideculvert_grateclosed.jpg"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_outsideculvert_grateopen.jpg"), 1);
    w().tap(480, 220);
    EXPECT_EQ(w().scene(), "kv_insideculvert");
    w().wait(1600);
    EXPECT_EQ(w().game->userSettings[mapTile], 53);
    w().tap(480, 100);
    EXPECT_TRUE(w().shows(192));
}

TEST_F(PathsTest, TheStoneClosetIsEmptiedInAnyOrderAndThenNoLongerOpens) {
    arrive("kv_insideculvert");
    w().tap(100, 300);
    ASSERT_EQ(w().scene(), "kv_closeup_stonecloset");
    w().wait(1100);
    w().tap(437, 414);
    w().tap(618, 137);
    EXPECT_TRUE(w().holds(dynamite) && w().holds(bottleRocket));
    EXPECT_TRUE(w().shows(42));
    EXPECT_EQ(w().game->userSettings[mapTile], 53);

    // With one object left, the closet still opens, and the culvert's own view shows the shard but
    // no longer the rocket.
    arrive("kv_insideculvert");
    EXPECT_EQ(w().alphaOf("images/kv_insideculvert_shard.jpg"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_insideculvert_rocket.jpg"), 0);
    w().tap(100, 300);
    ASSERT_EQ(w().scene(), "kv_closeup_stonecloset");
    w().wait(1100);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_stonecloset_dynamite.jpg"), 0);
    w().tap(437, 414);  // taken already
    EXPECT_EQ(w().text(), std::nullopt);
    w().tap(352, 192);
    EXPECT_TRUE(w().is(vaseShard4Taken));
    EXPECT_TRUE(w().holds(vaseShard4));
    EXPECT_TRUE(w().shows(61));
    // Dynamite, rocket and shard, once each: the repeated tap on the dynamite's place added
    // nothing.
    EXPECT_EQ(w().game->inv.size(), 3);

    arrive("kv_insideculvert");
    w().tap(100, 300);
    EXPECT_EQ(w().scene(), "kv_insideculvert");
    w().tap(480, 610);
    EXPECT_EQ(w().scene(), "kv_outsideculvert");
}

// Seen from outside, what is still in the gazebo stands side by side: vase, boat, porcupine, left to right.
TEST_F(PathsTest, FromOutsideTheGazebosObjectsStandSideBySide) {
    rebuild("kv_outsidegazebo");
    const auto vase = w().find("images/kv_outsidegazebo_vase.png");
    const auto boat = w().find("images/kv_outsidegazebo_boat.png");
    const auto porcupine = w().find("images/kv_outsidegazebo_porcupine.png");
    EXPECT_LT(vase->x, boat->x);
    EXPECT_LT(boat->x, porcupine->x);
    // Equal gaps and equal heights are compared rather than fixed positions, so the row may be
    // moved as a whole without touching this test.
    EXPECT_EQ(boat->x - vase->x, porcupine->x - boat->x);
    EXPECT_EQ(vase->y, boat->y);
    EXPECT_EQ(boat->y, porcupine->y);
}

TEST_F(PathsTest, TheGazebosThreeObjectsAreTakenInAnyOrderAndThenTheGazeboIsShut) {
    rebuild("kv_outsidegazebo");
    EXPECT_EQ(w().game->userSettings[mapTile], 31);
    w().tap(200, 300);
    ASSERT_EQ(w().scene(), "kv_insidegazebo");
    w().wait(1100);
    EXPECT_EQ(w().game->userSettings[mapTile], 30);
    // The middle object goes first and the outer two on a second visit, so the view from outside
    // is also checked while the gazebo is partly emptied.
    w().tap(478, 364);
    EXPECT_TRUE(w().holds(newspaperBoat));
    EXPECT_TRUE(w().shows(38));
    w().game->hud.clearText();
    w().tap(478, 364);  // its place is empty now
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().game->inv.size(), 1);
    w().tap(480, 610);
    ASSERT_EQ(w().scene(), "kv_outsidegazebo");
    w().wait(1100);
    EXPECT_EQ(w().alphaOf("images/kv_outsidegazebo_boat.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_outsidegazebo_vase.png"), 1);
    w().tap(200, 300);
    w().wait(1100);
    w().tap(710, 364);
    w().tap(252, 364);
    EXPECT_TRUE(w().holds(castIronPorcupine) && w().holds(brokenVase));
    EXPECT_TRUE(w().shows(37));
    EXPECT_TRUE(w().is(brokenVaseTaken) && w().is(newspaperBoatTaken) && w().is(porcupineTaken));

    rebuild("kv_outsidegazebo");
    w().tap(200, 300);  // nothing left inside: no way in, no line
    EXPECT_EQ(w().scene(), "kv_outsidegazebo");
    EXPECT_EQ(w().text(), std::nullopt);
    w().tap(700, 300);
    EXPECT_EQ(w().scene(), "kv_woods2");
    w().wait(1300);
    w().tap(480, 610);  // the bottom strip, over the pile's spot
    EXPECT_EQ(w().scene(), "kv_outsidegazebo");
    w().wait(1100);
    w().tap(480, 610);
    EXPECT_EQ(w().scene(), "kv_woods1");
}

// The parameter says whether the dam is already blocked when the bar is used.
class RockPileTest : public CreekTest, public ::testing::WithParamInterface<bool> {};

// Used before the dam the bar stays for it; used after, it is done with.
TEST_P(RockPileTest, TheBarPriesThePileAwayUnderA5350MsHold) {
    const bool damDone = GetParam();
    w().set(damBlocked, damDone);
    w().enter("kv_woods2", "fade");
    EXPECT_GT(w().busy(), 0);
    w().wait(200);  // the layered pile from 1200 ms on
    EXPECT_EQ(w().busy(), 0);
    // The flat picture of the pile is hidden by now and the separate rocks are in the view; the
    // pry moves those rocks.
    EXPECT_EQ(w().alphaOf("images/kv_woods2_bg2.jpg"), 0);
    ASSERT_TRUE(w().find("images/kv_woods2_rocks22.png"));
    EXPECT_EQ(w().game->userSettings[mapTile], 40);
    w().tap(700, 300);
    EXPECT_TRUE(w().shows(68));
    // A wrong item must get the wrong-item line and leave the pile's slot unset, so the bar's turn
    // below starts from an untouched pile.
    w().select(pocketKnife);
    w().tap(700, 300);
    EXPECT_TRUE(wrongLine());
    EXPECT_FALSE(w().is(rockPileCleared));

    w().select(metalBar);
    w().tap(700, 300);
    EXPECT_TRUE(w().is(rockPileCleared));
    EXPECT_EQ(w().game->removedHints[hintClearRockPile], 0);
    EXPECT_EQ(w().holds(metalBar), !damDone);
    // The selection is dropped in both runs, even in the one where the bar stays in the inventory.
    EXPECT_EQ(w().game->currentInv, "");
    EXPECT_TRUE(w().playing("kv_sfx_pryrockpile"));
    // Fetched before the wait so that the same rock can be followed from its flight to where it
    // lands.
    auto rock = w().find("images/kv_woods2_rocks22.png");
    w().wait(2800 + 1050 + 100);
    EXPECT_GT(rock->x, 725);  // the last rock is on its way
    w().tap(700, 300);        // ignored until the last rock has landed
    // 3950 ms have passed since the pry, so this wait ends two frames and 34 ms short of 5350,
    // with input still held. The next one adds three frames and 34 ms, ending one frame past 5350,
    // when the hold must be over. If the hold's length changes, the 5350 here must change with it.
    w().wait(5350 - 3950 - 2 * platform::frameMs - 34);
    EXPECT_GT(w().busy(), 0);
    // The tap made during the hold had no effect, nor was it kept for later.
    EXPECT_EQ(w().scene(), "kv_woods2");
    w().wait(3 * platform::frameMs + 34);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(rock->y, 460);
    EXPECT_EQ(rock->x, 1550);
    EXPECT_EQ(w().view().x, 0);
    EXPECT_EQ(w().view().y, 0);
    EXPECT_EQ(w().text(), std::nullopt);  // the pry says nothing

    // Open from now on: no pile, no hold, the way on.
    rebuild("kv_woods2");
    // Read straight after the rebuild: the first entry, with the pile in place, was holding input
    // at this point.
    EXPECT_EQ(w().busy(), 0);
    EXPECT_FALSE(w().find("images/kv_woods2_bg2.jpg"));
    // Goes past the 1200 ms at which the layered pile would appear, so its absence means
    // something. The pile's pictures must be missing from the scene, not merely transparent.
    w().wait(1300);
    EXPECT_FALSE(w().find("images/kv_woods2_rocks1.png"));
    w().tap(700, 300);
    EXPECT_TRUE(asked("kv_woods5"));
}

// Bool() runs the test with false and then true: the dam still to do, then done.
INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheDam, RockPileTest, ::testing::Bool());

TEST_F(PathsTest, WoodsTwoShowsWhatOtherPlacesDidAndLeadsToTheStation) {
    w().set(tunnelGrate2Opened);
    w().set(stationDoorOpened);
    w().set(fireLit);
    w().set(rockPileCleared);
    rebuild("kv_woods2");
    EXPECT_EQ(w().alphaOf("images/kv_woods2_grateopen.jpg"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_woods2_doorclosed.jpg"), 0);
    // The fire pit's fire burns far off, small and faint; leaving clears it and shows its still instead.
    EXPECT_EQ(w().alphaOf("images/kv_woods2_fire.jpg"), 0);
    w().wait(2000);
    EXPECT_GT(w().engine->particles.particleCount(), 0u);
    // The fire's layer has no name to look up, so it is found among the view's children by the
    // file of its mask.
    const platform::Group* layer = nullptr;
    for (const auto& child : w().view().children()) {
        auto* group = dynamic_cast<platform::Group*>(child.get());
        if (group && group->mask && group->mask->file == "images/kv_firepit_particlegroupmask.jpg") layer = group;
    }
    // The lines below read through the pointer, so a missing layer has to end the test here.
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->xScale, 0.2f);
    EXPECT_FLOAT_EQ(layer->alpha, 0.4f);
    EXPECT_EQ(layer->x, 770);
    EXPECT_EQ(layer->y, -36);
    w().tap(150, 200);
    EXPECT_TRUE(asked("kv_outsiderangerstation"));
    // No wait follows the tap, so the particles must be cleared by the act of leaving and not by a
    // later timer. The still, at 0 on arrival, has to take their place in the same moment.
    EXPECT_EQ(w().engine->particles.particleCount(), 0u);
    EXPECT_NEAR(w().alphaOf("images/kv_woods2_fire.jpg"), 0.8f, 1e-6);  // the scene fading out
}

TEST_F(PathsTest, TheGooseBoxsBoardsComeOffFirstAndTheBirdBoxIsTakenNext) {
    arrive("kv_woods4");
    EXPECT_EQ(w().game->userSettings[mapTile], 42);
    w().select(pocketKnife);
    w().tap(805, 300);
    EXPECT_TRUE(w().is(gooseBoxBoardsRemoved));
    EXPECT_EQ(w().alphaOf("images/kv_woods4_goosebox.jpg"), 1);
    EXPECT_TRUE(w().playing("kv_sfx_removeboards"));
    EXPECT_EQ(w().game->currentInv, std::string(w().game->invnames[pocketKnife]));  // left selected
    // The boards take a little over two seconds: a tap 2050 ms in must not open the close-up yet,
    // and 100 ms later input must be free.
    w().wait(2050);
    w().tap(805, 300);
    EXPECT_EQ(w().scene(), "kv_woods4");
    w().wait(100);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf("images/kv_woods4_board5.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_woods4_shadow.png"), 0);

    arrive("kv_woods4");  // again: the box uncovered, no boards, the shadow back
    EXPECT_EQ(w().alphaOf("images/kv_woods4_board3.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_woods4_shadow.png"), 1);
    w().tap(805, 300);
    ASSERT_EQ(w().scene(), "kv_closeup_buriedbox");
    w().wait(1100);
    w().tap(480, 320);
    EXPECT_TRUE(w().is(birdBoxTaken));
    EXPECT_TRUE(w().holds(birdBox));
    EXPECT_EQ(w().game->removedHints[hintFindHiddenBox], 0);
    EXPECT_TRUE(w().shows(62));
    EXPECT_EQ(w().game->currentInv, "");

    // gooseBoxBoardsRemoved is still set, but birdBoxTaken outranks it: the uncovered box is
    // hidden again and its spot leads nowhere.
    arrive("kv_woods4");
    EXPECT_EQ(w().alphaOf("images/kv_woods4_goosebox.jpg"), 0);
    w().tap(805, 300);
    EXPECT_EQ(w().scene(), "kv_woods4");
    const std::pair<platform::Point, const char*> ways[] = {
        {{100, 300}, "kv_woods3"}, {{405, 300}, "kv_outsidemechanics"}, {{480, 610}, "kv_creek1"}};
    for (const auto& [at, target] : ways) {
        arrive("kv_woods4");
        w().tap(at.x, at.y);
        EXPECT_TRUE(asked(target)) << target;
        w().wait(1600);
    }
}

TEST_F(PathsTest, ThePerfectSkippingStoneIsTakenAtWoodsThree) {
    arrive("kv_woods3");
    EXPECT_EQ(w().game->userSettings[mapTile], 41);
    w().tap(348, 244);
    ASSERT_EQ(w().scene(), "kv_closeup_skippingstone");
    w().wait(1100);
    w().tap(800, 100);
    EXPECT_TRUE(w().is(skippingStoneTaken));
    EXPECT_TRUE(w().holds(skippingStone));
    EXPECT_TRUE(w().shows(14));
    w().game->hud.clearText();
    // This is a different point from the one that took the stone, and it must neither say a line
    // nor add a second stone.
    w().tap(480, 320);
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().game->inv.size(), 1);

    arrive("kv_woods3");
    EXPECT_EQ(w().alphaOf("images/kv_woods3_stone.jpg"), 0);
    w().tap(348, 244);
    EXPECT_EQ(w().scene(), "kv_woods3");
    w().tap(480, 610);
    EXPECT_EQ(w().scene(), "kv_woods4");
}

}  // namespace creek::test
