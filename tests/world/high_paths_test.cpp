// The high path: the soda crate and its bottle cap, the rocket's flight at the nest, and the hornet swarm
// of high path 2, whose step rule is tried with the random draws given, and the nest blown away.
#include <deque>

#include "chain_fixture.h"
#include "world/creek/hornet_swarm.h"

namespace creek::test {

namespace {

constexpr platform::Point crate{835, 390}, wayOn{840, 140}, creekUnderStrip{100, 600}, whole{480, 300},
    strip{480, 620};

// Draws the numbers given, in turn, and the lowest of the range once they run out.
struct Draws {
    std::deque<int> next;
    HornetSwarm::Draw draw() {
        return [this](int lo, int hi) {
            if (next.empty()) return lo;
            const int n = next.front();
            next.pop_front();
            EXPECT_GE(n, lo);
            EXPECT_LE(n, hi);
            return n;
        };
    }
};

}  // namespace

// ---- The swarm's rule

TEST(HornetSwarmRule, TheTargetHangsBelowAndLeftOfTheNestAndSways) {
    const auto at0 = HornetSwarm::targetAt(0, {600, 128});
    EXPECT_FLOAT_EQ(at0.x, 570);
    EXPECT_FLOAT_EQ(at0.y, 165);
    const auto later = HornetSwarm::targetAt(400 * 3.14159265 / 2, {600, 128});  // a quarter of its sway
    EXPECT_NEAR(later.x, 575, 1e-3);
    EXPECT_NEAR(later.y, 165, 1e-3);
    const auto falling = HornetSwarm::targetAt(0, {1000, 800});  // it follows the nest
    EXPECT_FLOAT_EQ(falling.x, 970);
    EXPECT_FLOAT_EQ(falling.y, 837);
}

TEST(HornetSwarmRule, EachFrameAHornetClosesATwentiethOfItsWayFlooredAndRedrawsItsOffsetByTheTargetsMove) {
    Draws draws;
    draws.next = {100, 100};  // offset (0, 0)
    HornetSwarm swarm(draws.draw(), 1);
    auto& h = swarm.hornets[0];
    EXPECT_EQ(h.x, 570);
    EXPECT_EQ(h.y, 165);

    // First frame: the last place is still (0, 0), so the step is a twentieth of the target itself.
    draws.next = {0};
    swarm.step({570, 165});
    EXPECT_EQ(h.x, 598);     // 570 + 570 / 20, floored
    EXPECT_EQ(h.y, 173);     // 165 + 8.25
    EXPECT_EQ(h.xScale, 1);  // not left of the target

    // The target stands still: only r = 10 redraws, narrowly (-20 to 80), and counts from the next frame.
    draws.next = {10, 100, 0};
    swarm.step({570, 165});
    EXPECT_EQ(h.flockX, 80);
    EXPECT_EQ(h.flockY, -20);
    EXPECT_EQ(h.x, 596);  // 598 - 28 / 20 = 596.6
    EXPECT_EQ(h.y, 172);  // 173 - 8 / 20
    EXPECT_EQ(h.xScale, 1);
    draws.next = {9};  // standing still, 9 is not enough
    swarm.step({570, 165});
    EXPECT_EQ(h.flockX, 80);
    EXPECT_EQ(h.x, 598);  // 596 + (570 + 80 - 596) / 20 = 598.7
    EXPECT_EQ(h.y, 170);  // 172 + (165 - 20 - 172) / 20 = 170.65
}

TEST(HornetSwarmRule, AMovingTargetRedrawsWidelyOnNineOrTen) {
    for (const auto& [r, redraws] : {std::pair{8, false}, {9, true}, {10, true}}) {
        Draws draws;
        draws.next = {100, 100};
        HornetSwarm swarm(draws.draw(), 1);
        draws.next = {0};
        swarm.step({570, 165});
        draws.next = {r, 0, 150};
        swarm.step({571, 165});  // moved
        const auto& h = swarm.hornets[0];
        EXPECT_EQ(h.flockX, redraws ? -75 : 0) << r;
        EXPECT_EQ(h.flockY, redraws ? 75 : 0) << r;
    }
}

TEST(HornetSwarmRule, AHornetRestsAcrossWhileItsGoalIsLessThan20PxRightOfItAndFacesTheTarget) {
    const struct {
        double x;
        float targetX;
        double expectedX;
        float xScale;
    } cases[] = {
        {600, 619, 600, -1}, {600, 620, 601, -1}, {600, 600, 600, 1}, {600, 599, 599, 1}, {600, 560, 598, 1}};
    for (const auto& c : cases) {
        Draws draws;
        draws.next = {100, 100};
        HornetSwarm swarm(draws.draw(), 1);
        auto& h = swarm.hornets[0];
        h.x = h.shapeX = int(c.x);
        h.y = h.shapeY = 165;
        h.oldTargetX = c.targetX;
        swarm.step({c.targetX, 165});
        EXPECT_EQ(h.x, c.expectedX) << c.targetX;
        EXPECT_EQ(h.y, 165) << c.targetX;
        EXPECT_EQ(h.xScale, c.xScale) << c.targetX;
    }
}

// ---- The scenes

class HighPathsTest : public ChainTest {};

TEST_F(HighPathsTest, HighPathOneTakesNoTapUntilItsWaterRunsAndItsStripLiesOverTheCreek) {
    enter("kv_highpath1");
    EXPECT_EQ(w().game->userSettings[mapTile].integer(), 45);
    w().wait(1400);
    tap(wayOn);
    EXPECT_FALSE(headedFor("kv_highpath2"));
    w().wait(150);
    tap(creekUnderStrip);
    EXPECT_TRUE(headedFor("kv_lowpath2"));
    EXPECT_EQ(w().text(), std::nullopt);
}

TEST_F(HighPathsTest, TheSodaCrateHoldsBottleCapOneOnce) {
    arrive("kv_highpath1");
    tap(crate);
    EXPECT_TRUE(headedFor("kv_closeup_sodacrate"));
    EXPECT_GE(untilFree(1100), 0);
    tap({480, 320});
    EXPECT_TRUE(w().is(bottleCap1Taken));
    EXPECT_TRUE(w().holds(bottleCap1));
    EXPECT_TRUE(w().shows(17));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_sodacrate_cap.jpg"), 1);
    w().wait(5500);
    tap({480, 320});
    EXPECT_EQ(w().game->inv.size(), 1);
    EXPECT_EQ(w().text(), std::nullopt);

    away();
    arrive("kv_highpath1");
    tap(crate);  // nothing more in it
    EXPECT_EQ(w().scene(), "kv_highpath1");
    tap(wayOn);  // open, nest or no nest
    EXPECT_TRUE(headedFor("kv_highpath2"));
}

TEST_F(HighPathsTest, OnceTheRocketIsLitEveryEntryWhileTheNestHangsShowsItsFlight) {
    w().set(rocketLaunched);
    for (int entry = 0; entry < 2; ++entry) {
        enter("kv_highpath1");
        w().wait(1850);
        EXPECT_TRUE(w().playing("kv_sfx_lightbottlerocket2"));
        EXPECT_NEAR(untilHeadedFor("kv_highpath2", 2000), 1250, 40);
        w().wait(50);
        w().game->director.currentScene()->cleanUp();  // not there yet: the nest still hangs
        w().set(hornetsNestDestroyed, false);
        untilFree(3000);
        away();
    }
    w().set(hornetsNestDestroyed);
    arrive("kv_highpath1");
    EXPECT_EQ(w().alphaOf("images/kv_highpath1_nest.jpg"), 0);
    w().wait(3000);
    EXPECT_EQ(w().scene(), "kv_highpath1");
}

TEST_F(HighPathsTest, TheSwarmBarsTheWayOnWhateverIsSelected) {
    enter("kv_highpath2");
    EXPECT_EQ(w().game->userSettings[mapTile].integer(), 54);
    EXPECT_TRUE(w().playing("kv_sfx_hornets"));
    tap(whole);
    EXPECT_TRUE(w().shows(60));
    w().select(magnifyingGlass);
    tap(whole);
    EXPECT_TRUE(w().shows(60));
    EXPECT_EQ(w().scene(), "kv_highpath2");
    // The hornets keep to the nest.
    w().wait(5000);
    int near = 0;
    for (const auto& child : w().find("images/kv_highpath2_hornet.png")->parent()->children())
        near += std::abs(child->x - 580) < 150 && std::abs(child->y - 175) < 150;
    EXPECT_EQ(near, 20);

    w().game->hud.lowerInventory();  // out of the way of the strip
    w().wait(1000);
    const auto listeners = w().engine->frames.count();
    tap(strip);
    EXPECT_TRUE(headedFor("kv_highpath1"));
    EXPECT_EQ(w().engine->frames.count(), listeners - 1);
    w().wait(1500);
    EXPECT_FALSE(w().playing("kv_sfx_hornets"));
}

TEST_F(HighPathsTest, TheRocketBlowsTheNestDownOnceAndThePathLiesOpen) {
    w().set(rocketLaunched);
    enter("kv_highpath2");
    EXPECT_TRUE(w().is(hornetsNestDestroyed));  // saved at once
    w().wait(1700);
    EXPECT_TRUE(w().playing("kv_sfx_lightbottlerocket3"));
    w().wait(1500);
    EXPECT_FALSE(w().playing("kv_sfx_hornets"));
    EXPECT_GT(w().find("images/kv_highpath2_nest.png")->y, 300);  // falling, the hornets after it
    const auto listeners = w().engine->frames.count();
    EXPECT_NEAR(untilHeadedFor("kv_lowpath2", 1000), 600, 40);
    EXPECT_EQ(w().engine->frames.count(), listeners - 1);
    EXPECT_GE(untilFree(4000), 0);  // nothing of the nest's scene holds input on the way on

    away();
    enter("kv_highpath2");
    EXPECT_EQ(w().find("images/kv_highpath2_hornet.png"), nullptr);
    EXPECT_EQ(w().alphaOf("images/kv_highpath2_nest.png"), 0);
    EXPECT_FALSE(w().playing("kv_sfx_hornets"));
    tap(whole);
    EXPECT_TRUE(headedFor("kv_highpath3"));
}

}  // namespace creek::test
