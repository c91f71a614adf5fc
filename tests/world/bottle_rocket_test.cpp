// The bottle among the rocks at low path 2: the rocket stood in it, its fuse lit through the magnifying
// glass (which stays in the satchel), the rocks broken away with the hammer and the empty bottle taken, each
// step open only after the one before.
#include "chain_fixture.h"

namespace creek::test {

namespace {
constexpr platform::Point bottle{480, 320}, remark{740, 440};
}  // namespace

class BottleRocketTest : public ChainTest {
  protected:
    const platform::DisplayObject& rocket() {
        return *w().find("images/kv_closeup_bottle_rocket.png")->parent();
    }
};

TEST_F(BottleRocketTest, EachStepAnswersAnEmptyHandAndWrongItemsUntilItsTurn) {
    const struct {
        std::initializer_list<int> done;
        int emptyHandLine;
        std::initializer_list<int> wrong;
    } steps[] = {{{}, 58, {magnifyingGlass, rockHammer}},
                 {{rocketInBottle}, 59, {bottleRocket, rockHammer}},
                 {{rocketInBottle, rocketLaunched}, 58, {magnifyingGlass, bottleRocket}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.emptyHandLine);
        set(step.done);
        arrive("kv_closeup_bottle");
        tap(bottle);
        EXPECT_TRUE(w().shows(step.emptyHandLine));
        for (int item : step.wrong) {
            w().select(item);
            tap(bottle);
            EXPECT_FALSE(w().shows(step.emptyHandLine)) << item;
            EXPECT_EQ(w().game->currentInv, std::string(w().game->invnames[item]));  // kept, still selected
            EXPECT_EQ(w().busy(), 0);
        }
        tap(remark);
        EXPECT_TRUE(w().shows(214));
        away();
    }
    EXPECT_FALSE(w().is(bottleRocksBroken));
}

TEST_F(BottleRocketTest, TheRocketIsStoodInTheBottleLitAndFliesOffToTheHighPath) {
    arrive("kv_closeup_bottle");
    w().select(bottleRocket);
    tap(bottle);
    EXPECT_TRUE(w().is(rocketInBottle));
    EXPECT_FALSE(w().holds(bottleRocket));
    EXPECT_NEAR(untilFree(1300), 1200, 40);
    EXPECT_EQ(rocket().x, 600);
    EXPECT_EQ(rocket().y, 220);

    w().select(magnifyingGlass);
    tap(bottle);
    EXPECT_TRUE(w().is(rocketLaunched));
    EXPECT_EQ(w().game->removedHints[hintRemoveHornetsNest], 0);
    EXPECT_TRUE(w().holds(magnifyingGlass));
    EXPECT_EQ(w().game->currentInv, "");
    EXPECT_TRUE(w().playing("kv_sfx_lightbottlerocket"));
    w().wait(5000);
    EXPECT_GT(w().find("images/kv_closeup_bottle_fuse.png")->mask->x, -58);  // burning down
    EXPECT_NEAR(untilHeadedFor("kv_highpath1", 3000), 2700, 40);
    EXPECT_FALSE(w().is(hornetsNestDestroyed));  // that is for high path 2

    // Back between the launch and the hammer (high path 2 has brought the nest down meanwhile): the bottle
    // among its rocks, no rocket.
    w().set(hornetsNestDestroyed);
    away();
    arrive("kv_closeup_bottle");
    EXPECT_EQ(rocket().alpha, 0);
}

TEST_F(BottleRocketTest, TheHammerBreaksTheRocksAwayAndTheBottleIsTakenWhateverIsSelected) {
    set({rocketInBottle, rocketLaunched});
    arrive("kv_closeup_bottle");
    w().select(rockHammer);
    tap(bottle);
    EXPECT_TRUE(w().is(bottleRocksBroken));
    EXPECT_FALSE(w().holds(rockHammer));
    EXPECT_NEAR(untilFree(4000), 3800, 40);
    for (int rock = 1; rock <= 4; ++rock) {
        const auto& art = *w().find("images/kv_closeup_bottle_rock" + std::to_string(rock) + ".png");
        EXPECT_EQ(art.y, 600) << rock;
    }

    w().select(magnifyingGlass);
    tap(bottle);
    EXPECT_TRUE(w().is(sodaBottleTaken));
    EXPECT_TRUE(w().holds(emptySodaBottle));
    EXPECT_EQ(w().game->currentInv, "");
    EXPECT_TRUE(w().shows(90));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_bottle_bottletaken.jpg"), 1);
    w().wait(5500);

    tap(bottle);  // nothing is left to do
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().game->inv.size(), 2);
    tap(remark);
    EXPECT_TRUE(w().shows(214));

    away();  // rebuilt from the slots: the rocks lie where they fell
    arrive("kv_closeup_bottle");
    const auto& rock = *w().find("images/kv_closeup_bottle_rock1.png");
    EXPECT_EQ(rock.y, 600);
    EXPECT_EQ(rock.rotation, 30);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_bottle_bottletaken.jpg"), 1);
}

}  // namespace creek::test
