// Home: the bedroom, the front of the house and the cat in the tree.
#include "world_fixture.h"

namespace creek::test {

namespace {

bool anyMeow(const WorldGame& w) {
    for (int n = 1; n <= 5; ++n)
        if (w.playing("kv_sfx_meow" + std::to_string(n))) return true;
    return false;
}

// The time from now to the first meow, sampled frame by frame, up to `limit` ms; -1 when none plays.
double untilMeow(WorldGame& w, double limit) {
    for (double t = 0; t <= limit; t += platform::frameMs) {
        if (anyMeow(w)) return t;
        w.wait(platform::frameMs);
    }
    return -1;
}

float meowVolume(const WorldGame& w) {
    for (int n = 1; n <= 5; ++n)
        if (float v = w.volumeOf("kv_sfx_meow" + std::to_string(n)); v >= 0) return v;
    return -1;
}

}  // namespace

class HomeTest : public WorldTest {};

TEST_F(HomeTest, TheCatMeowsFromTheTreeInBothRoomsAtAFifthOfTheEffectsVolume) {
    for (const auto& [room, tile] : {std::pair{"kv_bedroom", 3}, std::pair{"kv_frontofhouse", 4}}) {
        w().enter(room);
        EXPECT_EQ(w().game->userSettings[mapTile], tile);
        const double first = untilMeow(w(), 3100);
        EXPECT_GE(first, 2000 - 2 * platform::frameMs) << room;
        EXPECT_LE(first, 3000 + platform::frameMs) << room;
        EXPECT_NEAR(meowVolume(w()), 0.1f * 0.2f, 1e-4) << room;
        w().enter("kv_stairs");  // between rooms
        w().wait(1500);
    }
}

TEST_F(HomeTest, NoMeowAfterTheRoomIsLeftDuringItsWait) {
    w().enter("kv_bedroom");
    w().wait(1000);
    w().tap(900, 320);  // the stairs down
    EXPECT_EQ(w().scene(), "kv_frontofhouse");
    // The bedroom's meow was due 1000 to 2000 ms from here; the front of the house's own comes 2000 ms at the
    // earliest.
    EXPECT_EQ(untilMeow(w(), 1950), -1);
}

TEST_F(HomeTest, TheCatIsQuietOnceLuredDown) {
    w().set(catLuredDown);
    w().enter("kv_frontofhouse");
    EXPECT_EQ(w().alphaOf("images/kv_frontofhouse_cat.jpg"), 0);
    EXPECT_EQ(untilMeow(w(), 3500), -1);
    w().tap(54, 123);  // the cat spot does nothing now
    EXPECT_EQ(w().scene(), "kv_frontofhouse");
    EXPECT_EQ(w().text(), std::nullopt);
}

TEST_F(HomeTest, BedroomWindowShowsItsLineAtEveryTouchEventWhileTheCatIsUp) {
    w().enter("kv_bedroom");
    w().touch("began", 100, 320);
    EXPECT_TRUE(w().shows(155));
    w().wait(3500);
    w().touch("moved", 120, 320);  // shown anew: still there past the first showing's end
    w().wait(3500);
    EXPECT_TRUE(w().shows(155));
    w().touch("ended", 120, 320);
    w().wait(3500);
    EXPECT_TRUE(w().shows(155));

    w().set(catLuredDown);
    w().enter("kv_frontofhouse");
    w().enter("kv_bedroom");
    w().wait(6000);
    w().tap(100, 320);
    EXPECT_EQ(w().text(), std::nullopt);
}

TEST_F(HomeTest, CatSpotByStoryStage) {
    w().enter("kv_frontofhouse");
    w().tap(54, 123);
    EXPECT_EQ(w().scene(), "kv_closeup_catintree");
    w().wait(1100);

    // Back up the tree after the swan has gone: a line, and no close-up.
    w().set(catLuredDown);
    w().set(swanChasedOff);
    w().enter("kv_frontofhouse");
    EXPECT_EQ(w().alphaOf("images/kv_frontofhouse_cat.jpg"), 1);
    w().tap(54, 123);
    EXPECT_TRUE(w().shows(181));
    EXPECT_EQ(w().scene(), "kv_frontofhouse");
    EXPECT_EQ(w().alphaOf("images/kv_frontofhouse_gateclosed.jpg"), 1);
}

TEST_F(HomeTest, TheCatAnswersEmptyHandsAndWrongItemsAndTheUnopenedCanIsWrong) {
    w().enter("kv_closeup_catintree");
    w().tap(480, 320);
    EXPECT_TRUE(w().shows(131));
    w().select(catFood);
    w().tap(480, 320);
    ASSERT_TRUE(w().text());
    EXPECT_FALSE(w().shows(131));
    EXPECT_TRUE(w().holds(catFood));
    EXPECT_FALSE(w().is(catLuredDown));
}

TEST_F(HomeTest, TheLureTurnsTheCanIntoTheCatAndHoldsInputForTheLeap) {
    w().game->updateInventory(canOpener);
    w().enter("kv_closeup_catintree");
    w().select(openedCatFood);
    w().tap(480, 320);
    EXPECT_TRUE(w().is(catLuredDown));
    EXPECT_EQ(w().game->removedHints[hintLureCatFromTree], 0);
    EXPECT_EQ(w().place(tabbyCat), 2);  // in the opened can's place
    EXPECT_FALSE(w().holds(openedCatFood));
    w().wait(2900);
    EXPECT_GT(w().busy(), 0);
    w().wait(100);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_catintree_block.jpg"), 1);
    w().wait(6000);
    w().tap(480, 320);  // the close-up has nothing more
    EXPECT_EQ(w().text(), std::nullopt);
}

TEST_F(HomeTest, QuitDuringTheLeapLeavesTheCatDown) {
    w().enter("kv_closeup_catintree");
    w().select(openedCatFood);
    w().tap(480, 320);
    w().wait(1000);
    relaunch();
    EXPECT_TRUE(w().holds(tabbyCat));
    w().enter("kv_frontofhouse");
    EXPECT_EQ(w().alphaOf("images/kv_frontofhouse_cat.jpg"), 0);
    EXPECT_EQ(untilMeow(w(), 3500), -1);
    w().enter("kv_closeup_catintree");
    EXPECT_EQ(w().alphaOf("images/kv_closeup_catintree_block.jpg"), 1);
    EXPECT_EQ(w().busy(), 0);
}

}  // namespace creek::test
