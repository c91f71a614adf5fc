// Every scene of the creek's boat-and-key chain, the bottle rocket and the high path entered and left, at
// the start of the game and with every step done, touched all over meanwhile: nothing of a visit outlives
// it (the sanitizer build runs this too).
#include "world_fixture.h"

namespace creek::test {

namespace {
const char* const scenes[] = {"kv_creek3",      "kv_closeup_keywater",     "kv_closeup_fishinglinetree",
                              "kv_closeup_dam", "kv_closeup_culvertgrate", "kv_closeup_bottle",
                              "kv_highpath1",   "kv_closeup_sodacrate",    "kv_highpath2"};
}  // namespace

class ChainVisitsTest : public WorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChainVisitsTest, EveryScenePlaysAndLeavesCleanly) {
    launchWith({.platformName = "Mac OS X"});
    if (GetParam()) {
        for (int slot :
             {wagonWheelFitted, wagonRolledDown, wagonRockByDam, damBlocked, boatUnderKey, boatLaunchedAtKey,
              fishingLineCut, keyDroppedInBoat, boatAtCulvert, boatArrivalPlayed, oldKeyTaken,
              culvertGrateOpened, rocketInBottle, rocketLaunched, bottleRocksBroken, sodaBottleTaken,
              hornetsNestDestroyed, bottleCap1Taken, rockPileCleared})
            w().set(slot);
    }
    visitEach(scenes);
}

class ChainCutScenesTest : public WorldTest {};

// The cut-scenes that the scenes play once on entry, each from the state before it (and on through the
// scenes they lead to).
TEST_F(ChainCutScenesTest, EachEntryCutSceneEndsCleanly) {
    const std::pair<const char*, std::vector<int>> cutScenes[] = {
        {"kv_creek3", {wagonWheelFitted}},
        {"kv_creek3", {boatLaunchedAtKey}},
        {"kv_closeup_keywater", {boatUnderKey, fishingLineCut, wagonRockByDam, damBlocked}},
        {"kv_creek3", {boatAtCulvert, boatArrivalPlayed}},
        {"kv_highpath1", {rocketLaunched}},
    };
    for (const auto& [scene, slots] : cutScenes) {
        SCOPED_TRACE(scene);
        for (int slot : slots) w().set(slot);
        visitEach(std::vector<std::string>{scene});
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndDone, ChainVisitsTest, ::testing::Bool());

}  // namespace creek::test
