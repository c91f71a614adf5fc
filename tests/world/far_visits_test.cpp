// Every scene of the far woods, the caves and the finale entered and left, at the start of the game and with
// their steps done, touched all over meanwhile: nothing of a visit outlives it (no particles, no loops, no
// input held), and the sanitizer build runs this too.
#include "world_fixture.h"

namespace creek::test {

namespace {
const char* const farScenes[] = {"kv_abovecreek1",
                                 "kv_closeup_geocache",
                                 "kv_closeup_wagon",
                                 "kv_firepit",
                                 "kv_closeup_firepit",
                                 "kv_woods8",
                                 "kv_biketree",
                                 "kv_closeup_saddlebag",
                                 "kv_lookout",
                                 "kv_closeup_lookoutrock",
                                 "kv_closeup_codestone",
                                 "kv_highpath3",
                                 "kv_closeup_buriedwing",
                                 "kv_highpath4",
                                 "kv_outsidecave",
                                 "kv_closeup_outsidecavenook",
                                 "kv_cave1",
                                 "kv_closeup_cavedesk",
                                 "kv_closeup_heartlock",
                                 "kv_cave2",
                                 "kv_beavertree",
                                 "kv_closeup_beavertree",
                                 "kv_acrossgorge",
                                 "kv_closeup_gorgenook",
                                 "kv_cliff",
                                 "kv_closeup_lunchbox",
                                 "kv_closeup_rope",
                                 "kv_cliffface",
                                 "kv_closeup_cliffnook",
                                 "kv_finale"};
}  // namespace

class FarVisitsTest : public AreaVisitsTest {};

TEST_P(FarVisitsTest, EveryScenePlaysAndLeavesCleanly) {
    launchForVisits({geocacheLocated,    geocacheLeavesCleared, geocacheDugUp,     trackerTaken,
                     wagonWheelFitted,   wagonRolledDown,       fireLit,           waxPotOnFire,
                     waxBrushTaken,      harnessBuckleTaken,    saddlebagOpened,   handCrankTaken,
                     paperOnCodeStone,   pliersTaken,           stonePanelOpened,  goldenWingTaken,
                     beaverTreeChopped,  beaverTreeFallPlayed,  lanternLit,        bottleCap3Taken,
                     vaseShard2Taken,    loveLettersTaken,      caveNecklaceTaken, heartLockOpened,
                     cavePanelPlayed,    gearHandleTaken,       lunchboxTaken,     ropeRigged,
                     cliffMushroomTaken, safeBlownOpen});
    visitEach(farScenes);
}

// The first entries that play what a step elsewhere started: each plays once, and a visit cut short by the
// suite leaves no input held.
TEST_F(FarVisitsTest, FirstEntriesPlayOnceAndLeaveCleanly) {
    for (int slot : {wagonWheelFitted, fireLit, waxPotOnFire, beaverTreeChopped, heartLockOpened})
        w().set(slot);
    visitEach(std::vector<std::string>{"kv_abovecreek1", "kv_beavertree", "kv_cave1", "kv_firepit"});
    EXPECT_TRUE(w().is(wagonRolledDown));
    EXPECT_TRUE(w().is(beaverTreeFallPlayed));
    EXPECT_TRUE(w().is(cavePanelPlayed));
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndDone, FarVisitsTest, ::testing::Bool());

}  // namespace creek::test
