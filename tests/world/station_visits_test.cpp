// The garage, its yard, the soda machine and the crossroads at tunnel grate 2 entered and left, at the start
// of the game and with every step done, touched all over meanwhile: nothing of a visit outlives it (the
// sanitizer build runs this too).
#include "world_fixture.h"

namespace creek::test {

namespace {
const char* const scenes[] = {"kv_outsidemechanics",     "kv_closeup_generator",   "kv_closeup_wantedposter",
                              "kv_insidemechanics",      "kv_closeup_insidetruck", "kv_closeup_workbench",
                              "kv_closeup_sodamachine",  "kv_closeup_freezer",     "kv_woods5",
                              "kv_closeup_tunnelaccess2"};
}  // namespace

class StationVisitsTest : public AreaVisitsTest {};

TEST_P(StationVisitsTest, EveryScenePlaysAndLeavesCleanly) {
    launchForVisits({crankOnGenerator, generatorRunning, garageLightsOn, truckDoorOpened, paraffinWaxTaken,
                     sodaMachineOpened, bottleInSodaMachine, freezerPanelOpened, freezerFilmTaken,
                     brassKeyTaken, toolchestTaken, epoxyTaken, tunnelGrate2Opened, fireLit, waxPotOnFire,
                     waterlineLeverDown});
    visitEach(scenes);
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndDone, StationVisitsTest, ::testing::Bool());

}  // namespace creek::test
