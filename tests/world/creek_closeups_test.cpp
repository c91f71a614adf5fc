// The dam and the culvert grate: the dam before and after the wagon's rock has come, with the rock pile of
// the woods cleared or not; the grate's three states, and the boat jostling at it.
#include "chain_fixture.h"

namespace creek::test {

namespace {
constexpr platform::Point whole{480, 320};
}  // namespace

class CreekCloseupsTest : public ChainTest {};

TEST_F(CreekCloseupsTest, TheBarIsAWrongItemAtTheDamUntilTheRockHasCome) {
    arrive("kv_closeup_dam");
    w().select(metalBar);
    tap(whole);
    EXPECT_FALSE(w().is(damBlocked));
    EXPECT_TRUE(w().holds(metalBar));
    EXPECT_EQ(w().game->currentInv, std::string(w().game->invnames[metalBar]));  // still selected
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_dam_rock.png"), 0);
}

class DamPryTest : public ChainTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DamPryTest, TheBarPriesTheRockInAndIsUsedUpOnlyIfTheRockPileIsCleared) {
    {
        const bool pileCleared = GetParam();
        set({wagonWheelFitted, wagonRockByDam});
        if (pileCleared) w().set(rockPileCleared);
        arrive("kv_closeup_dam");
        EXPECT_EQ(w().alphaOf("images/kv_closeup_dam_rock.png"), 1);
        w().select(metalBar);
        tap(whole);
        EXPECT_TRUE(w().is(damBlocked));
        EXPECT_EQ(w().game->removedHints[hintRaiseWaterLevel], 0);
        EXPECT_EQ(w().holds(metalBar), !pileCleared);
        EXPECT_EQ(w().game->currentInv, "");
        EXPECT_EQ(w().text(), std::nullopt);  // no line for the pry
        w().wait(3700);
        const auto& rock = *w().find("images/kv_closeup_dam_rock.png");
        EXPECT_EQ(rock.x, 720);
        EXPECT_EQ(rock.y, 360);
        EXPECT_EQ(rock.rotation, -20);
        EXPECT_NEAR(w().find("images/kv_damwater_01.jpg")->parent()->yScale, 2.21f, 1e-3);  // the clip
        EXPECT_TRUE(untilHeadedFor("kv_creek3", 200) >= 0);
    }
}
INSTANTIATE_TEST_SUITE_P(RockPileClearedOrNot, DamPryTest, ::testing::Bool());

TEST_F(CreekCloseupsTest, BeforeTheBoatComesEveryTapRattlesTheGrate) {
    arrive("kv_closeup_culvertgrate");
    for (int item : {0, oldKey, metalBar}) {
        if (item) w().select(item);
        tap(whole);
        EXPECT_GT(w().busy(), 0);
        w().wait(50);
        EXPECT_GT(w().find("images/kv_closeup_culvertgrate_grate1.png")->path.x3, 0);
        EXPECT_EQ(w().text(), std::nullopt);
        EXPECT_NEAR(untilFree(1200), 1050, 40);
        EXPECT_TRUE(w().shows(89));
        EXPECT_FALSE(w().find("images/kv_closeup_culvertgrate_grate1.png")->path.any());
        w().wait(5500);  // the line has gone
    }
    EXPECT_FALSE(w().is(oldKeyTaken));
    EXPECT_EQ(w().find("images/kv_closeup_culvertgrate_boat1.png"), nullptr);
}

TEST_F(CreekCloseupsTest, TheFirstVisitAfterTheBoatLeftPlaysItsArrivalWithTheBackButtonHidden) {
    set({boatUnderKey, fishingLineCut, keyDroppedInBoat, damBlocked, boatAtCulvert});
    arrive("kv_outsideculvert");
    enter("kv_closeup_culvertgrate");
    w().wait(1000);
    EXPECT_LT(w().game->hud.backButton->alpha, 0.5f);
    EXPECT_EQ(w().find("images/kv_closeup_culvertgrate_boat1.png")->parent()->alpha, 0);
    EXPECT_NEAR(untilHeadedFor("kv_outsideculvert", 6000), 4000, 50);  // back where the player came from
}

TEST_F(CreekCloseupsTest, WithTheBoatAtTheGrateTheKeyIsTakenAndThenOpensIt) {
    set({boatUnderKey, fishingLineCut, keyDroppedInBoat, damBlocked, boatAtCulvert, boatArrivalPlayed});
    arrive("kv_closeup_culvertgrate");
    tap(whole);
    EXPECT_TRUE(w().is(oldKeyTaken));
    EXPECT_TRUE(w().shows(88));
    EXPECT_TRUE(w().playing("sfx_takeitem"));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_culvertgrate_boat1.png"), 0);
    w().wait(5000);
    tap(whole);
    EXPECT_TRUE(w().shows(89));
    w().select(metalBar);
    tap(whole);
    EXPECT_FALSE(w().shows(89));
    EXPECT_TRUE(w().holds(metalBar));
    EXPECT_EQ(w().game->inv.size(), 2);  // one old key, the bar

    w().select(oldKey);
    tap(whole);
    EXPECT_TRUE(w().is(culvertGrateOpened));
    EXPECT_FALSE(w().holds(oldKey));
    w().wait(2000 + 1100);
    const auto& open = *w().find("images/kv_closeup_culvertgrate_grate2.png");
    EXPECT_EQ(open.alpha, 1);
    EXPECT_EQ(open.parent(), &w().view());  // out of its masked group
    EXPECT_LT(open.xScale, -0.89f);
    EXPECT_NEAR(untilHeadedFor("kv_outsideculvert", 2000), 1000, 50);

    // Opened, the close-up takes no tap (it is not opened again).
    untilFree(4000);
    w().enter("test_creek");
    arrive("kv_closeup_culvertgrate");
    tap(whole);
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().busy(), 0);
}

// Jostling cycles are 0 or 100 ms long, and each starts a 2000 ms return: kept one at a time, no more than
// a move and a return are running, and the boat stays within a degree and 3 px of its place, below it.
TEST_F(CreekCloseupsTest, TheBoatJostlesAtTheGrateWithOneReturnAtATime) {
    set({boatUnderKey, fishingLineCut, keyDroppedInBoat, damBlocked, boatAtCulvert, boatArrivalPlayed});
    arrive("kv_closeup_culvertgrate");
    w().wait(1100);  // the water's fade-in is over
    const auto& boat = *w().find("images/kv_closeup_culvertgrate_boat1.png")->parent();
    std::size_t most = 0;
    float lowest = 1e9f, highest = -1e9f, widest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        w().wait(platform::frameMs);
        most = std::max(most, w().engine->motion.count());
        lowest = std::min(lowest, boat.y);
        highest = std::max(highest, boat.y);
        widest = std::max(widest, std::abs(boat.rotation));
    }
    EXPECT_LE(most, 2u);
    EXPECT_GE(lowest, 438);  // an elastic return overshoots a little
    EXPECT_LE(highest, 443.5f);
    EXPECT_LE(widest, 1.5f);
    EXPECT_EQ(boat.x, 440);
}

}  // namespace creek::test
