// The stump where the toy soldiers stand and the bugle's box, the crossroads by the creek, and the maple tree
// with its tap and bucket.
#include "world_fixture.h"

namespace creek::test {

namespace {
constexpr platform::Point stump{780, 310};
constexpr platform::Point tree{200, 260};
constexpr platform::Point anywhere{480, 320};
constexpr platform::Point bugleArt{448, 302};
}  // namespace

class StumpAndMapleTest : public WorldTest {
  protected:
    void tapAt(platform::Point p) { w().tap(p.x, p.y); }
};

TEST_F(StumpAndMapleTest, TheSoldiersStandOnTheStumpAndTheBugleBoxFallsOpenOnce) {
    w().enter("kv_woods6", "fade");
    EXPECT_EQ(w().game->userSettings[mapTile], 57);
    w().touch("began", 480, 480);  // a touch that begins beside every spot...
    w().touch("moved", 780, 310);  // ...and slides onto the stump opens it
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_toysoldiers");
    tapAt(anywhere);
    EXPECT_TRUE(w().shows(29));
    w().select(bugle);
    tapAt(anywhere);
    EXPECT_FALSE(w().is(toySoldiersOnStump));
    w().select(toySoldiers);
    tapAt(anywhere);
    EXPECT_FALSE(w().holds(toySoldiers));
    EXPECT_TRUE(w().is(toySoldiersOnStump));
    EXPECT_EQ(w().game->removedHints[hintPlaceToySoldiers], 0);
    w().wait(1200);
    ASSERT_EQ(w().scene(), "kv_closeup_bugle");  // sliding down to the box
    EXPECT_TRUE(w().is(bugleBoxOpened));         // saved at entry, before the lid moves
    w().wait(1500 + 1400 - 100);
    EXPECT_GT(w().busy(), 0);
    w().wait(200);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_bugle_lid1.jpg"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_bugle_lid2.jpg"), 1);

    // Back at the stump: it now opens the box, which lies open and does not fall again.
    w().enter("kv_woods6", "fade");
    EXPECT_EQ(w().alphaOf("images/kv_woods6_toysoldiers.jpg"), 1);
    tapAt(stump);
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_bugle");
    EXPECT_EQ(w().busy(), 0);
    tapAt(bugleArt);
    EXPECT_TRUE(w().holds(bugle));
    EXPECT_TRUE(w().is(bugleTaken));
    EXPECT_TRUE(w().shows(28));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_bugle_bugle.jpg"), 0);
    w().enter("kv_woods6", "fade");
    EXPECT_EQ(w().alphaOf("images/kv_woods6_bugle2.jpg"), 1);
    tapAt(stump);  // nothing left there
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_woods6");
}

TEST_F(StumpAndMapleTest, TheCreekByTheCrossroadsFillsTheVase) {
    w().enter("kv_woods7", "fade");
    EXPECT_TRUE(w().playing("kv_sfx_creek"));
    w().select(repairedVase);
    w().tap(550, 400);  // still held: the water has not started
    EXPECT_TRUE(w().holds(repairedVase));
    w().wait(500);
    w().tap(550, 400);  // between the two paths
    EXPECT_TRUE(w().holds(vaseOfWater));
    EXPECT_TRUE(w().is(vaseHoldsWater));
    EXPECT_EQ(w().game->userSettings[mapTile], 56);
}

TEST_F(StumpAndMapleTest, TheTapGoesIntoTheTreeAndTheBucketOpensUntilTheFeederIsFilled) {
    w().enter("kv_mapletree", "fade");
    EXPECT_EQ(w().game->userSettings[mapTile], 66);
    tapAt(tree);
    EXPECT_TRUE(w().shows(175));
    w().select(repairedVase);
    tapAt(tree);
    EXPECT_TRUE(w().holds(repairedVase));
    EXPECT_FALSE(w().shows(175));
    w().select(mapleTap);
    tapAt(tree);
    EXPECT_FALSE(w().holds(mapleTap));
    EXPECT_TRUE(w().is(mapleTapInserted));
    EXPECT_EQ(w().game->removedHints[hintTapMapleTree], 0);
    EXPECT_EQ(w().alphaOf("images/kv_mapletree_tap.jpg"), 1);
    EXPECT_EQ(w().busy(), 0);  // nothing holds input
    w().wait(850);
    EXPECT_EQ(w().alphaOf("images/kv_mapletree_drip2.png"), 1);  // the first drop falls

    tapAt(tree);
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_maplebucket");
    w().set(feederFilled, true);
    w().wait(300);
    w().game->director.currentScene()->cleanUp();
    w().enter("kv_mapletree", "fade");
    tapAt(tree);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_mapletree");
}

TEST_F(StumpAndMapleTest, TheBucketFillsTheVaseAndSaysWhatItNowHolds) {
    struct Case {
        const char* what;
        int vase, becomes;
        bool water, madeBefore;  // slot 76, and slot 78 as an earlier fill left it
        int line;
    };
    for (const auto& [what, vase, becomes, water, madeBefore, line] :
         {Case{"the empty vase", repairedVase, vaseOfMapleSugar, false, false, 53},
          Case{"a vase of creek water", vaseOfWater, vaseOfSugarWater, true, false, 54},
          // As the fire pit's douse leaves things after earlier sugar water: the vase empty again.
          Case{"the vase after the douse", repairedVase, vaseOfMapleSugar, false, true, 53},
          Case{"water after earlier sugar water", vaseOfWater, vaseOfSugarWater, true, true, 54}}) {
        w().wait(7000);
        w().game->resetGame();
        w().set(mapleTapInserted, true);
        w().set(vaseHoldsWater, water);
        w().set(sugarWaterMadeAtTree, madeBefore);
        w().enter("kv_closeup_maplebucket", "fade");
        w().wait(300);
        ASSERT_EQ(w().busy(), 0) << what;
        tapAt(anywhere);
        EXPECT_TRUE(w().shows(52)) << what;
        w().select(vase);
        tapAt(anywhere);
        EXPECT_TRUE(w().holds(becomes)) << what;
        EXPECT_TRUE(w().is(vaseHoldsMapleSugar)) << what;
        EXPECT_EQ(w().is(sugarWaterMadeAtTree), water) << what;
        w().wait(6350);
        EXPECT_GT(w().busy(), 0) << what;
        w().wait(100);
        EXPECT_EQ(w().busy(), 0) << what;
        EXPECT_TRUE(w().shows(line)) << what;
        w().game->director.currentScene()->cleanUp();
        w().enter("kv_woods6", "fade");
    }
    // With the sugar in the vase the bucket takes nothing more.
    w().enter("kv_closeup_maplebucket", "fade");
    w().wait(300);
    w().select(repairedVase);
    tapAt(anywhere);
    EXPECT_EQ(w().text(), std::nullopt);
}

TEST_F(StumpAndMapleTest, TheDripSoundsDeeperWhileTheVaseStandsUnderTheTap) {
    w().set(mapleTapInserted, true);
    w().enter("kv_closeup_maplebucket", "fade");  // 1000 ms in: the first drop lands at 2000 ms
    w().wait(1050);
    EXPECT_TRUE(w().playing("kv_sfx_maplesugar_drip"));
    w().wait(1000);
    w().select(repairedVase);
    tapAt(anywhere);
    w().wait(1000);  // the next drop lands at 4000 ms, into the vase
    EXPECT_TRUE(w().playing("kv_sfx_maplesugar_drip2"));
}

}  // namespace creek::test
