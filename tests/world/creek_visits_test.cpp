// Every scene of the creek's paths, the culvert, the gazebo and the woods beyond entered and left, at the
// start of the game and with their steps done, touched all over meanwhile: nothing of a visit outlives it
// (the sanitizer build runs this too).
#include "world_fixture.h"

namespace creek::test {

namespace {
const char* const scenes[] = {"kv_lowpath2",
                              "kv_creek1",
                              "kv_closeup_bottlecap1",
                              "kv_creek2",
                              "kv_floodbeacon2hit",
                              "kv_lowpath1",
                              "kv_closeup_vaseshard1",
                              "kv_outsideculvert",
                              "kv_insideculvert",
                              "kv_closeup_stonecloset",
                              "kv_outsidegazebo",
                              "kv_insidegazebo",
                              "kv_woods2",
                              "kv_woods4",
                              "kv_closeup_buriedbox",
                              "kv_woods3",
                              "kv_closeup_skippingstone"};
}  // namespace

class CreekVisitsTest : public WorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CreekVisitsTest, EveryScenePlaysAndLeavesCleanly) {
    launchWith({.platformName = "Mac OS X"});  // with the desktop's pointer listeners
    if (GetParam()) {
        for (int slot : {rocketInBottle,        rocketLaunched,     bottleRocksBroken, sodaBottleTaken,
                         bottleCap2Taken,       swanChasedOff,      floodBeaconHit,    vaseShard1Taken,
                         dynamiteTaken,         bottleRocketTaken,  vaseShard4Taken,   metalBarTaken,
                         oldKeyTaken,           culvertGrateOpened, boatAtCulvert,     brokenVaseTaken,
                         newspaperBoatTaken,    porcupineTaken,     rockPileCleared,   damBlocked,
                         tunnelGrate2Opened,    stationDoorOpened,  fireLit,           skippingStoneTaken,
                         gooseBoxBoardsRemoved, birdBoxTaken})
            w().set(slot);
    }
    visitEach(scenes);
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndDone, CreekVisitsTest, ::testing::Bool());

}  // namespace creek::test
