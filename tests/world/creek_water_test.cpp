// The water sources of the creek's paths and culvert: each fills the vessels like every water source, answers
// the sealed boat and an empty hand with its own line (the rotating creek lines, or the culvert's), and takes
// nothing before its water runs, 1500 ms after its entry.
#include <functional>

#include "../platform/engine_fixture.h"
#include "creek_fixture.h"

namespace creek::test {

namespace {

struct Source {
    const char* scene;
    platform::Point water;  // a point of its water spot that no other spot covers
    int emptyHand;          // 139: the rotating lines 139, 140, 141
};
constexpr Source sources[] = {{"kv_creek1", {700, 480}, 139},         {"kv_creek2", {400, 420}, 139},
                              {"kv_lowpath1", {140, 300}, 139},       {"kv_lowpath2", {600, 400}, 139},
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

// Without art every water spot's hit mask is missing and its rectangle reaches over the spots beside it; a
// tap there goes to those spots. With the mask file present the mask decides: the headless game reads no
// mask pixels, so the water takes its whole rectangle, as it always has.
struct BesideTheWater {
    const char* scene;
    platform::Point at;
    const char* mask;
    const char* spot;
    // What the spot does: the scene it leads to, its line or its sound.
    const char* leadsTo = nullptr;
    int line = 0;
    const char* sound = nullptr;
    int waterLine = 139;  // 139: one of the rotating creek lines
    friend void PrintTo(const BesideTheWater& place, std::ostream* out) { *out << place.spot; }
};

class BesideTheWaterTest : public CreekTest, public ::testing::WithParamInterface<BesideTheWater> {
  protected:
    bool spotAnswered(const BesideTheWater& place) const {
        if (place.leadsTo) return asked(place.leadsTo);
        if (place.sound) return world->playing(place.sound);
        return world->shows(place.line);
    }
    bool waterAnswered(int line) const {
        if (line != 139) return world->shows(line);
        return world->shows(139) || world->shows(140) || world->shows(141);
    }
    TempDir assets;
};

TEST_P(BesideTheWaterTest, ATapBesideTheWaterGoesToItsSpotUnlessTheMaskIsThere) {
    const auto& place = GetParam();
    for (const bool maskThere : {false, true}) {
        SCOPED_TRACE(maskThere ? "with the mask" : "without the mask");
        if (maskThere) platform::testing::writePng(assets / place.mask, 32, 16);
        launchWith({.assets = assets.path()});
        arrive(place.scene);
        w().wait(1000);
        ASSERT_EQ(w().busy(), 0);
        w().tap(place.at.x, place.at.y);
        EXPECT_EQ(spotAnswered(place), !maskThere);
        EXPECT_EQ(waterAnswered(place.waterLine), maskThere);
    }
}

constexpr const char* creekMask = "images/kv_creek1_creektriggermask.jpg";
constexpr const char* culvertMask = "images/kv_insideculvert_creektriggermask.jpg";

INSTANTIATE_TEST_SUITE_P(CreekAndCulvert, BesideTheWaterTest,
                         ::testing::Values(BesideTheWater{.scene = "kv_creek1",
                                                          .at = {650, 340},
                                                          .mask = creekMask,
                                                          .spot = "the middle way on",
                                                          .leadsTo = "kv_creek2"},
                                           BesideTheWater{.scene = "kv_creek1",
                                                          .at = {100, 350},
                                                          .mask = creekMask,
                                                          .spot = "the swan",
                                                          .sound = "kv_sfx_angryswan"},
                                           BesideTheWater{.scene = "kv_insideculvert",
                                                          .at = {480, 350},
                                                          .mask = culvertMask,
                                                          .spot = "the dark passage",
                                                          .line = 192,
                                                          .waterLine = 138},
                                           BesideTheWater{.scene = "kv_insideculvert",
                                                          .at = {300, 300},
                                                          .mask = culvertMask,
                                                          .spot = "the stone closet",
                                                          .leadsTo = "kv_closeup_stonecloset",
                                                          .waterLine = 138}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace creek::test
