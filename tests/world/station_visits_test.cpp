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

class StationVisitsTest : public WorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StationVisitsTest, EveryScenePlaysAndLeavesCleanly) {
    launchWith({.platformName = "Mac OS X"});  // with the desktop's pointer listeners
    if (GetParam()) {
        for (int slot :
             {crankOnGenerator, generatorRunning, garageLightsOn, truckDoorOpened, paraffinWaxTaken,
              sodaMachineOpened, bottleInSodaMachine, freezerPanelOpened, freezerFilmTaken, brassKeyTaken,
              toolchestTaken, epoxyTaken, tunnelGrate2Opened, fireLit, waxPotOnFire, waterlineLeverDown})
            w().set(slot);
    }
    visitEach(scenes);
    EXPECT_EQ(w().engine->particles.particleCount(), 0u);
    EXPECT_FALSE(w().engine->particles.isUpdating());
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndDone, StationVisitsTest, ::testing::Bool());

}  // namespace creek::test
