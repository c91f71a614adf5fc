// The creek's water sources in this part of the creek: each scene's water spot fills the three vessels, takes
// no touch before its water runs, and answers an empty hand and the sealed boat in its own way.
#include "chain_fixture.h"

namespace creek::test {

namespace {

struct Source {
    const char* scene;
    platform::Point water;  // a point of the water spot that no spot above it covers
    double holdMs;          // from the build to the water running
};
// On high path 1 the creek shows above the back strip only at the lower left, where the raised satchel bar
// leaves its far left edge free.
constexpr Source sources[] = {{"kv_creek3", {900, 450}, 1500},
                              {"kv_highpath1", {0, 528}, 1500},
                              {"kv_closeup_keywater", {480, 320}, 1200},
                              {"kv_closeup_dam", {480, 320}, 1200}};

}  // namespace

class ChainWaterTest : public ChainTest {};

TEST_F(ChainWaterTest, EveryWaterSpotFillsEachVesselOnceItsWaterRuns) {
    const std::pair<int, int> fills[] = {{repairedVase, vaseOfWater},
                                         {vaseOfMapleSugar, vaseOfSugarWater},
                                         {emptySodaBottle, sodaBottleOfWater}};
    for (const auto& source : sources) {
        for (const auto& [vessel, full] : fills) {
            SCOPED_TRACE(std::string(source.scene) + " " + std::to_string(vessel));
            enter(source.scene);
            w().select(vessel);
            w().wait(source.holdMs - 100);
            tap(source.water);  // the water is not running yet
            EXPECT_TRUE(w().holds(vessel));
            w().wait(150);
            EXPECT_EQ(w().busy(), 0);
            tap(source.water);
            EXPECT_TRUE(w().holds(full));
            EXPECT_FALSE(w().holds(vessel));
            EXPECT_GT(w().busy(), 0);  // the fill's animation
            EXPECT_GE(untilFree(5000), 0);
            w().game->inv.clear();
            w().enter("test_creek");
        }
    }
    EXPECT_TRUE(w().is(vaseHoldsWater) && w().is(vaseHoldsMapleSugar) && w().is(sodaBottleHoldsWater));
}

TEST_F(ChainWaterTest, TheCreekAndTheHighPathAnswerAnEmptyHandInTurnAndTheSealedBoatAsTheirOwn) {
    std::vector<std::string> lines;
    for (const auto* scene : {"kv_creek3", "kv_highpath1"}) {
        arrive(scene);
        const auto water = scene == std::string("kv_creek3") ? sources[0].water : sources[1].water;
        for (int i = 0; i < 3; ++i) {
            tap(water);
            lines.push_back(w().text().value_or(""));
        }
    }
    // One turn shared by every water spot since the start: 139, 140, 141, 139, ...
    const std::vector<std::string> expected = {w().message(139), w().message(140), w().message(141),
                                               w().message(139), w().message(140), w().message(141)};
    EXPECT_EQ(lines, expected);

    w().select(sealedBoat);
    tap(sources[1].water);
    EXPECT_TRUE(w().shows(137));
    EXPECT_TRUE(w().holds(sealedBoat));
    // A full vessel is a wrong item.
    w().select(vaseOfWater);
    tap(sources[1].water);
    EXPECT_TRUE(w().holds(vaseOfWater));
    EXPECT_FALSE(w().shows(137));
    EXPECT_EQ(w().busy(), 0);
}

TEST_F(ChainWaterTest, TheCloseUpsEmptyHandLineFollowsTheChain) {
    const struct {
        const char* scene;
        std::initializer_list<int> slots;
        int line;
    } stages[] = {{"kv_closeup_keywater", {}, 103},
                  {"kv_closeup_keywater", {boatUnderKey, fishingLineCut, keyDroppedInBoat}, 134},
                  {"kv_closeup_dam", {}, 100},
                  {"kv_closeup_dam", {wagonWheelFitted, wagonRockByDam}, 101}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(std::string(stage.scene) + " " + std::to_string(stage.line));
        set(stage.slots);
        arrive(stage.scene);
        tap({480, 320});
        EXPECT_TRUE(w().shows(stage.line));
        w().enter("test_creek");
    }
}

TEST_F(ChainWaterTest, TheBlockedDamNoLongerAnswersAtAll) {
    set({wagonWheelFitted, wagonRockByDam, damBlocked});
    arrive("kv_closeup_dam");
    tap({480, 320});
    for (int item : {repairedVase, metalBar, sealedBoat}) {
        w().select(item);
        tap({480, 320});
        EXPECT_TRUE(w().holds(item)) << item;
    }
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().busy(), 0);
}

}  // namespace creek::test
