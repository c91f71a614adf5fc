// Every scene of home, the gate and the stairs, the intro, Geneva's house and conversations, the tunnels, the
// woods and the island entered and left, at the start of the game and with its steps done, touched all over
// meanwhile: nothing of a visit outlives it (the sanitizer build runs this too).
#include "world_fixture.h"

namespace creek::test {

namespace {
const char* const scenes[] = {"kv_bedroom",
                              "kv_frontofhouse",
                              "kv_closeup_catintree",
                              "kv_outsidegate",
                              "kv_closeup_forestgate",
                              "kv_stairs",
                              "kv_closeup_floodbeacon1",
                              "kv_intro",
                              "kv_closeup_geneva1",
                              "kv_outsidegenevas",
                              "kv_closeup_lostcatsign",
                              "kv_genevasporch",
                              "kv_closeup_canopener",
                              "kv_genevasporch2",
                              "kv_closeup_lunchboxtable",
                              "kv_closeup_genevashands1",
                              "kv_closeup_geneva2",
                              "kv_closeup_genevashands2",
                              "kv_closeup_geneva3",
                              "kv_tunnelsystem",
                              "kv_closeup_pieceofwood",
                              "kv_closeup_tunnelaccess1",
                              "kv_woods1",
                              "kv_secretisland",
                              "kv_closeup_quill"};
}  // namespace

class VisitsTest : public AreaVisitsTest {};

TEST_P(VisitsTest, EveryScenePlaysAndLeavesCleanly) {
    launchForVisits({catLuredDown,        forestGateUnlocked, gateOpenPlayed,     floodBeaconHit,
                     beaconPanelOpened,   wagonWheelTaken,    catFoodTaken,       superItemTutorialDone,
                     canOpenerTaken,      catGivenToGeneva,   gateKeyTaken,       lunchboxGiven,
                     cookieTaken,         loveLettersGiven,   tableNecklaceTaken, swanChasedOff,
                     tunnelSystemVisited, pieceOfWoodTaken,   tunnelGrate1Opened, tunnelGrate3Opened,
                     quillTaken});
    visitEach(scenes);
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndDone, VisitsTest, ::testing::Bool());

}  // namespace creek::test
