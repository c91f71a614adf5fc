// The scenes of the far side of the creek (the slope with the detonator, the clearing and its trap, the
// safe, the explosion, the waterfall, the cave behind it, the waterline) entered and left at each stage of
// their chain, touched all over meanwhile: nothing of a visit outlives it (the sanitizer build runs this
// too).
#include "world_fixture.h"

namespace creek::test {

namespace {
const char* const scenes[] = {"kv_abovecreek2",
                              "kv_closeup_detonator",
                              "kv_clearing",
                              "kv_closeup_boxtrap",
                              "kv_safe1",
                              "kv_closeup_safewires",
                              "kv_safe2",
                              "kv_closeup_safe",
                              "kv_explosion",
                              "kv_waterfall",
                              "kv_closeup_bridgecontrols",
                              "kv_behindwaterfall",
                              "kv_closeup_batterybox",
                              "kv_waterline"};

enum class Stage { start, baited, caught, done };
}  // namespace

class CreekFarVisits : public WorldTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(CreekFarVisits, EveryScenePlaysAndLeavesCleanly) {
    launchWith({.platformName = "Mac OS X"});
    const Stage stage = GetParam();
    if (stage != Stage::start) {
        w().set(cookieTaken);
        w().set(boxTrapDown, false);
        w().set(trapBaited);
        w().set(gearHandleFitted);
        w().set(waterfallToolboxOpened);
    }
    if (stage == Stage::caught || stage == Stage::done) {
        w().set(boxTrapDown, true);
        w().set(squirrelCaught);
        w().set(dynamiteOnSafe);
        w().set(bridgeRaised);  // the waterfall plays the bridge's raising
    }
    if (stage == Stage::done) {
        for (int slot : {safeBlownOpen, cameraTaken, oldPhotoTaken, bridgeRaisePlayed, lanternBatteryTaken,
                         waterlineLeverDown})
            w().set(slot);
    }
    w().select(cookie);
    visitEach(scenes);
}

INSTANTIATE_TEST_SUITE_P(AlongTheChain, CreekFarVisits,
                         ::testing::Values(Stage::start, Stage::baited, Stage::caught, Stage::done));

}  // namespace creek::test
