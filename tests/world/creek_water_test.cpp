// The water sources of the creek's paths and culvert: each fills the vessels like every water source, answers
// the sealed boat and an empty hand with its own line (the rotating creek lines, or the culvert's), and takes
// nothing before its water runs, 1500 ms after its entry.
#include "creek_fixture.h"

namespace creek::test {

namespace {

struct Source {
    const char* scene;
    platform::Point water;  // a point of its water spot that no spot above it covers
    int emptyHand;          // 139: the rotating lines 139, 140, 141
};
constexpr Source sources[] = {{"kv_creek1", {700, 480}, 139},         {"kv_creek2", {400, 420}, 139},
                              {"kv_lowpath1", {300, 300}, 139},       {"kv_lowpath2", {600, 400}, 139},
                              {"kv_outsideculvert", {300, 420}, 138}, {"kv_insideculvert", {600, 400}, 138}};

}  // namespace

class CreekWaterTest : public CreekTest {};

TEST_F(CreekWaterTest, EachSourceFillsTheVaseAndAnswersWithItsOwnLines) {
    int nextCreekLine = 139;
    for (const auto& source : sources) {
        SCOPED_TRACE(source.scene);
        w().enter(source.scene, "fade");
        const auto tapWater = [&] { w().tap(source.water.x, source.water.y); };
        tapWater();  // the water does not run yet
        EXPECT_EQ(w().text(), std::nullopt);
        w().wait(600);
        EXPECT_EQ(w().busy(), 0);

        for (int n = 0; n < 4; ++n) {
            tapWater();
            if (source.emptyHand == 139) {
                EXPECT_TRUE(w().shows(nextCreekLine));
                nextCreekLine = nextCreekLine == 141 ? 139 : nextCreekLine + 1;
            } else {
                EXPECT_TRUE(w().shows(source.emptyHand));
            }
        }
        w().select(sealedBoat);
        tapWater();
        EXPECT_TRUE(w().shows(137));
        // Only creek 2's water sends the skipping stone at its beacon.
        if (std::string(source.scene) != "kv_creek2") {
            w().select(skippingStone);
            tapWater();
            EXPECT_TRUE(wrongLine());
            EXPECT_TRUE(w().holds(skippingStone));
        }

        w().set(vaseHoldsWater, false);
        w().select(repairedVase);
        tapWater();
        EXPECT_TRUE(w().holds(vaseOfWater));
        EXPECT_FALSE(w().holds(repairedVase));
        EXPECT_TRUE(w().is(vaseHoldsWater));
        EXPECT_GT(w().busy(), 0);
        w().wait(3900);
        EXPECT_TRUE(w().shows(135));
        EXPECT_EQ(w().busy(), 0);
        EXPECT_EQ(w().scene(), source.scene);

        w().game->director.currentScene()->cleanUp();
        w().enter("test_creek");
        w().game->updateInventory(std::string(w().game->invnames[vaseOfWater]), 0);
    }
}

TEST_F(CreekWaterTest, TheBottleAndTheMapleSugarFillAtTheCulvertToo) {
    arrive("kv_insideculvert");
    w().select(emptySodaBottle);
    w().tap(600, 400);
    EXPECT_TRUE(w().holds(sodaBottleOfWater));
    EXPECT_TRUE(w().is(sodaBottleHoldsWater));
    w().wait(4300);
    EXPECT_TRUE(w().shows(136));
    w().select(vaseOfMapleSugar);
    w().tap(600, 400);
    EXPECT_TRUE(w().holds(vaseOfSugarWater));
    w().wait(3900);
    EXPECT_TRUE(w().shows(54));
}

}  // namespace creek::test
