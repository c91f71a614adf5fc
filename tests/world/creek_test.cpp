// Creek 1 with its swan and bottle cap, creek 2 with flood beacon 2 and the skipping stone's throw.
#include "creek_fixture.h"

namespace creek::test {

namespace {
constexpr platform::Point capSpot{427, 480}, swanSpot{100, 150}, beaconSpot{150, 250}, creek2Water{400, 420};
}  // namespace

class Creek1Test : public CreekTest {
  protected:
    platform::Ptr<platform::Sprite> swan() {
        for (const auto& child : w().view().children())
            if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(child)) return sprite;
        return nullptr;
    }
};

// The water's outline may cover the cap: the cap must still be reachable, or bottle cap 2 could never be
// taken for the hermit.
TEST_F(Creek1Test, TheCapIsReachableWhereTheWaterCoversItAndTakenInItsCloseUp) {
    w().enter("kv_creek1", "fade");
    w().tap(capSpot.x, capSpot.y);
    EXPECT_EQ(w().scene(), "kv_creek1");  // nothing before the water runs
    w().wait(600);
    w().select(pocketKnife);
    w().tap(capSpot.x, capSpot.y);
    ASSERT_EQ(w().scene(), "kv_closeup_bottlecap1");
    EXPECT_FALSE(w().is(vaseHoldsWater));
    w().wait(1100);
    w().tap(300, 200);  // any tap: nothing before the close-up's water runs
    EXPECT_FALSE(w().holds(bottleCap2));
    w().wait(500);
    w().tap(300, 200);
    EXPECT_TRUE(w().is(bottleCap2Taken));
    EXPECT_TRUE(w().holds(bottleCap2));
    EXPECT_TRUE(w().shows(17));
    EXPECT_EQ(w().game->currentInv, "");
    EXPECT_EQ(w().alphaOf("images/kv_closeup_bottlecap1_cap.jpg"), 1);
    EXPECT_EQ(w().game->userSettings[lastRoomScene], "kv_creek1");

    arrive("kv_creek1");
    EXPECT_EQ(w().alphaOf("images/kv_creek1_bottlecap.jpg"), 0);
    w().wait(5000);
    EXPECT_EQ(w().alphaOf("images/kv_creek1_glint.png"), 0);  // no glint without the cap
    w().tap(capSpot.x, capSpot.y);                            // now the water's
    EXPECT_EQ(w().scene(), "kv_creek1");
    EXPECT_TRUE(w().shows(139));
}

TEST_F(Creek1Test, AnEmptyHandMakesTheSwanChargeAndSettleBackEachTime) {
    arrive("kv_creek1");
    for (int n = 0; n < 2; ++n) {
        w().tap(swanSpot.x, swanSpot.y);
        EXPECT_TRUE(w().playing("kv_sfx_angryswan"));
        EXPECT_GT(w().busy(), 0);
        w().wait(700);
        EXPECT_NEAR(swan()->x, 195, 1);
        EXPECT_NEAR(swan()->y, 200, 1);
        w().wait(1250);
        EXPECT_GT(w().busy(), 0);
        w().wait(100);
        EXPECT_EQ(w().busy(), 0);
        EXPECT_NEAR(swan()->x, 215, 1e-3);
        EXPECT_EQ(swan()->sheetFrame(), 1);
        // Its leaving line would say the path is clear: the charge says nothing.
        EXPECT_EQ(w().text(), std::nullopt);
        EXPECT_FALSE(w().is(swanChasedOff));
    }
    w().select(pocketKnife);
    w().tap(swanSpot.x, swanSpot.y);
    EXPECT_TRUE(wrongLine());
    EXPECT_EQ(w().game->currentInv, std::string(w().game->invnames[pocketKnife]));
    EXPECT_EQ(w().scene(), "kv_creek1");
}

TEST_F(Creek1Test, TheBugleSendsTheSwanMidCreekAndOpensThePath) {
    arrive("kv_creek1");
    w().select(bugle);
    w().tap(swanSpot.x, swanSpot.y);
    // Used up, solved and saved before the swan moves.
    EXPECT_FALSE(w().holds(bugle));
    EXPECT_EQ(w().game->removedHints[hintGetPastSwan], 0);
    EXPECT_TRUE(w().is(swanChasedOff));
    EXPECT_TRUE(w().playing("kv_sfx_playbugle"));
    w().wait(1700);  // the scene shakes from 1500 to 2000 ms
    bool shook = false;
    for (int n = 0; n < 12; ++n, w().wait(platform::frameMs))
        shook = shook || w().view().x != 0 || w().view().y != 0;
    EXPECT_TRUE(shook);
    w().wait(200);
    EXPECT_EQ(w().view().x, 0);
    EXPECT_EQ(w().view().y, 0);
    w().wait(950);  // 3050 ms
    EXPECT_GT(w().busy(), 0);
    EXPECT_EQ(w().text(), std::nullopt);
    w().wait(100);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_TRUE(w().shows(55));
    EXPECT_NEAR(swan()->y, 250, 1e-3);
    EXPECT_NEAR(swan()->xScale, 0.8f, 1e-3);

    w().select(pocketKnife);
    w().tap(swanSpot.x, swanSpot.y);
    EXPECT_TRUE(asked("kv_woods4"));
}

TEST_F(Creek1Test, OnceChasedOffTheSwanDriftsAndItsReflectionWobbles) {
    w().set(swanChasedOff);
    w().enter("kv_creek1");
    EXPECT_EQ(w().alphaOf("images/kv_creek1_swanshadow.png"), 0);
    auto reflection = w().find("images/kv_creek1_swanreflection.png");
    EXPECT_NEAR(reflection->alpha, 0.3f, 1e-6);
    EXPECT_EQ(reflection->filter.kind, platform::FilterKind::wobble);
    EXPECT_EQ(reflection->filter.amplitude, 8);
    EXPECT_NEAR(swan()->xScale, 0.8f, 1e-6);
    float least = 1e9, most = -1e9;
    for (int n = 0; n < 600; ++n, w().wait(platform::frameMs)) {
        least = std::min(least, swan()->x);
        most = std::max(most, swan()->x);
    }
    EXPECT_GE(least, 472 - 1e-3);
    EXPECT_LE(most, 488 + 1e-3);
    EXPECT_GT(most - least, 0);
}

// The glint and the drift run until the scene is left: its cleanUp() ends both.
TEST_F(Creek1Test, CleanUpStopsTheGlintAndTheDrift) {
    w().set(swanChasedOff);
    arrive("kv_creek1");
    w().wait(2000);
    w().game->director.currentScene()->cleanUp();
    auto glint = w().find("images/kv_creek1_glint.png");
    const float swanX = swan()->x, swanTurn = swan()->rotation, glintTurn = glint->rotation;
    const float glintAlpha = glint->alpha;
    w().wait(8000);
    EXPECT_EQ(swan()->x, swanX);
    EXPECT_EQ(swan()->rotation, swanTurn);
    EXPECT_EQ(glint->rotation, glintTurn);
    EXPECT_EQ(glint->alpha, glintAlpha);
}

// Leaving while the glint flashes puts it back at rest: it does not stay lit through the fade.
TEST_F(Creek1Test, AGlintCaughtMidFlashIsPutOutOnLeaving) {
    arrive("kv_creek1");
    auto glint = w().find("images/kv_creek1_glint.png");
    for (int frames = 0; frames < 600 && glint->alpha < 0.4f; ++frames) w().wait(platform::frameMs);
    ASSERT_GE(glint->alpha, 0.4f);
    w().tap(480, 610);  // back to the woods
    ASSERT_EQ(w().scene(), "kv_woods1");
    w().wait(500);  // mid-fade
    EXPECT_EQ(glint->alpha, 0);
}

TEST_F(Creek1Test, TheWaysLeadOnAndBack) {
    const std::pair<platform::Point, const char*> ways[] = {
        {{700, 150}, "kv_creek2"}, {{900, 440}, "kv_lowpath1"}, {{480, 610}, "kv_woods1"}};
    for (const auto& [at, target] : ways) {
        arrive("kv_creek1");
        w().tap(at.x, at.y);
        EXPECT_EQ(w().scene(), target) << at.x << "," << at.y;
        w().wait(1600);
    }
    EXPECT_EQ(w().game->userSettings[mapTile], 23);
}

class Creek2Test : public CreekTest {};

TEST_F(Creek2Test, TheBeaconAnswersUntilTheAlarmAndThenOnlySaysItIsOn) {
    arrive("kv_creek2");
    EXPECT_EQ(w().game->userSettings[mapTile], 43);
    w().tap(beaconSpot.x, beaconSpot.y);
    EXPECT_TRUE(w().shows(63));
    w().select(pocketKnife);
    w().tap(beaconSpot.x, beaconSpot.y);
    EXPECT_TRUE(wrongLine());
    w().set(floodBeaconHit);
    for (bool withItem : {false, true}) {
        w().game->currentInv = withItem ? std::string(w().game->invnames[pocketKnife]) : "";
        w().tap(beaconSpot.x, beaconSpot.y);
        EXPECT_TRUE(w().shows(189));
    }
}

// The stone's mirror image is drawn over the running water, inside the water's mask.
TEST_F(Creek2Test, TheStonesReflectionLiesOverTheRunningWater) {
    arrive("kv_creek2");
    auto* clip = dynamic_cast<Clip*>(w().find("images/kv_creek2water1_01.jpg")->parent());
    ASSERT_TRUE(clip);
    auto* layer = clip->parent();
    ASSERT_EQ(layer->numChildren(), 2u);  // the clip over its still
    EXPECT_EQ(layer->child(1).get(), clip);
    auto* water = layer->parent();
    ASSERT_TRUE(water->mask);
    auto stone = w().find("images/kv_creek2_stone.png")->parent();  // the topmost: the stone itself
    EXPECT_NE(stone->parent(), water);
    const auto& inWater = water->children();
    ASSERT_EQ(inWater.size(), 2u);
    EXPECT_EQ(inWater[0].get(), layer);
    EXPECT_NEAR(inWater[1]->alpha, 0.3f, 1e-6);  // the reflection's group, above the water
}

class ThrowTest : public Creek2Test, public ::testing::WithParamInterface<platform::Point> {};

// Thrown at the beacon or onto the water: the same skips, the same saved state, the same cut-scene.
TEST_P(ThrowTest, TheStoneSkipsTwiceAndStrikesTheBeacon) {
    arrive("kv_creek2");
    EXPECT_TRUE(w().find("images/kv_creek2water1_01.jpg"));
    w().select(skippingStone);
    w().tap(GetParam().x, GetParam().y);
    EXPECT_FALSE(w().holds(skippingStone));
    EXPECT_EQ(w().game->removedHints[hintTriggerFloodAlarm], 0);
    EXPECT_TRUE(w().is(floodBeaconHit));
    EXPECT_FALSE(w().is(vaseHoldsWater));
    auto stone = w().find("images/kv_creek2_stone.png")->parent();
    w().wait(700);
    EXPECT_TRUE(w().playing("kv_sfx_maplesugar_drip"));
    EXPECT_NEAR(stone->yScale, 0.05f, 1e-6);  // flat on the water at the first touch
    w().wait(1000);
    EXPECT_EQ(w().scene(), "kv_creek2");
    w().tap(beaconSpot.x, beaconSpot.y);
    EXPECT_EQ(w().text(), std::nullopt);
    w().wait(100);
    ASSERT_EQ(w().scene(), "kv_floodbeacon2hit");
    EXPECT_EQ(w().game->userSettings[lastRoomScene], "kv_floodbeacon2hit");

    w().wait(1000);
    EXPECT_TRUE(w().playing("kv_sfx_hitbeacon"));
    EXPECT_GT(w().busy(), 0);
    w().wait(3100);
    ASSERT_EQ(w().scene(), "kv_creek2");
    w().wait(1100);
    EXPECT_EQ(w().alphaOf("images/kv_creek2_lighton.jpg"), 1);
    EXPECT_TRUE(w().find("images/kv_creek2water2_01.jpg"));
    EXPECT_FALSE(w().find("images/kv_creek2water1_01.jpg"));
    EXPECT_EQ(w().busy(), 0);
}

INSTANTIATE_TEST_SUITE_P(FromTheBeaconAndTheWater, ThrowTest, ::testing::Values(beaconSpot, creek2Water));

}  // namespace creek::test
