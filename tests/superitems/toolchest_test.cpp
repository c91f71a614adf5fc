// The toolchest: its pegs on the back, its keys and their tune on the front, and what the open chest holds.
#include "popup_fixture.h"

namespace creek::test {
namespace {

using Side = superitems::FlipView::Side;

constexpr float pegX[] = {-300, -160, -20, 120};
constexpr float keyX[] = {-270, -150, -30, 90};

class ToolchestTest : public PopUpTest {
  protected:
    ToolchestTest() { set(flipTutorialDone); }

    // The tap areas lie in the art group, scaled 0.9 and raised by 40.
    void tapPeg(int peg) {
        tap({0.9f * pegX[peg - 1], -40});
        wait(300);
    }
    void pressKey(int key) {
        tap({0.9f * keyX[key - 1], -40});
        wait(750);
    }
    void play(std::initializer_list<int> keys) {
        for (int key : keys) pressKey(key);
    }
    void flipOver() {
        tap({260, 80});
        wait(1100);
    }
    std::vector<int> rows() const {
        std::vector<int> r;
        for (int peg = 1; peg <= toolchestWireCount; ++peg)
            r.push_back(game->gameData[toolchestWire(peg)].integer());
        return r;
    }
    void setRightRows() {
        const int right[] = {1, 3, 2, 3};
        for (int peg = 1; peg <= 4; ++peg) set(toolchestWire(peg), right[peg - 1]);
    }
    void openWith(bool paperOnStone) {
        set(paperOnCodeStone, paperOnStone);
        give({pieceOfWood, toolchest});
        open(toolchest);
    }
};

TEST_F(ToolchestTest, PegsStepThroughTheRowsAndTheRightRowsSolveTheirHint) {
    give({toolchest});
    open(toolchest);
    flipOver();
    tapPeg(2);
    tapPeg(2);
    tapPeg(3);
    tapPeg(4);
    EXPECT_EQ(rows(), (std::vector<int>{1, 3, 2, 2}));
    EXPECT_FALSE(solved(hintSetToolchestWires));
    tap({0.9f * pegX[3], -40});
    EXPECT_FALSE(solved(hintSetToolchestWires));  // only once the move has ended
    wait(300);
    EXPECT_EQ(rows(), (std::vector<int>{1, 3, 2, 3}));
    EXPECT_TRUE(solved(hintSetToolchestWires));
    EXPECT_EQ(savedLine("gamedata.txt", toolchestWire(2)), "3");
    EXPECT_EQ(busy(), 0);
    EXPECT_TRUE(flip().snapshot(Side::back)->isVisible);  // drawn through its picture again

    // Pegs turn back at the top and bottom rows; a peg in the middle row at opening goes down first.
    tapPeg(2);
    tapPeg(2);
    tapPeg(2);
    EXPECT_EQ(rows()[1], 2);
    closePopUp();
    open(toolchest);
    flipOver();
    tapPeg(2);
    EXPECT_EQ(rows()[1], 3);
    tapPeg(1);
    tapPeg(1);
    tapPeg(1);
    EXPECT_EQ(rows()[0], 2);  // 1, 2, 3, 2
    // The key areas lie over the pegs but play nothing while the back is in view.
    EXPECT_FALSE(playing("kv_sfx_pianokey1a"));
}

TEST_F(ToolchestTest, WrongPegsPlayTheFirstTonesAndTheTuneOpensNothing) {
    openWith(true);
    pressKey(3);
    EXPECT_TRUE(shows(198));
    play({1, 2, 4, 2});
    pressKey(4);
    EXPECT_TRUE(playing("kv_sfx_pianokey4a"));
    EXPECT_FALSE(is(toolchestOpened));
}

TEST_F(ToolchestTest, RightPegsWithoutThePaperPlayInTuneButNeverOpen) {
    setRightRows();
    openWith(false);
    play({3, 1, 2, 4, 2});
    pressKey(4);
    EXPECT_TRUE(playing("kv_sfx_pianokey4b"));
    EXPECT_FALSE(text());
    EXPECT_FALSE(is(toolchestOpened));
}

TEST_F(ToolchestTest, TheTuneStartsOverAtAWrongKeyAndOpensTheChest) {
    setRightRows();
    openWith(true);
    // 3, 1, 1 misses at the second 1, which empties the list; then a second 3 that fails starts it anew.
    play({3, 1, 1, 2, 4, 2, 4});
    EXPECT_FALSE(is(toolchestOpened));
    play({3, 1, 2, 3, 1, 2, 4, 2});
    EXPECT_FALSE(is(toolchestOpened));
    tap({0.9f * keyX[3], -40});
    EXPECT_TRUE(is(toolchestOpened));
    EXPECT_TRUE(solved(hintPlayToolchestTune));
    EXPECT_TRUE(holds(pieceOfWood));  // the opening art comes 720 ms later
    wait(690);
    EXPECT_TRUE(holds(pieceOfWood));
    wait(50);
    EXPECT_FALSE(holds(pieceOfWood));
    EXPECT_GT(busy(), 0);
    wait(190);
    EXPECT_EQ(busy(), 0);  // held from the press until the open chest is in (920 ms)
    EXPECT_FALSE(flip().button()->touchListener());

    // The open chest: the shard, then the hammer in the toolchest's place, then nothing.
    const int chestPlace = place(toolchest);
    tap({0.9f * keyX[0], -40});
    EXPECT_TRUE(holds(vaseShard3));
    EXPECT_TRUE(is(vaseShard3Taken));
    EXPECT_TRUE(shows(61));
    EXPECT_EQ(busy(), 0);
    tap({0.9f * keyX[2], -40});
    EXPECT_TRUE(is(rockHammerTaken));
    EXPECT_EQ(place(rockHammer), chestPlace);
    EXPECT_FALSE(holds(toolchest));
    EXPECT_TRUE(shows(93));
    clearText();
    const auto before = satchelText();
    tap({0.9f * keyX[1], -40});
    EXPECT_EQ(satchelText(), before);
    EXPECT_FALSE(text());
}

TEST_F(ToolchestTest, WithoutThePieceOfWoodTheOpeningLeavesTheBarOnItsPage) {
    setRightRows();
    set(paperOnCodeStone);
    give({hatchet, bugle, toySoldiers, cookie, gateKey, pocketKnife, toolchest});  // the chest on page 2
    open(toolchest);
    play({3, 1, 2, 4, 2, 4});
    wait(300);
    ASSERT_TRUE(is(toolchestOpened));
    const auto& icons = game->hud.satchel().icons();
    ASSERT_EQ(icons.size(), 7u);
    EXPECT_TRUE(game->hud.layout().inWindow(icons.back()->group->x));
    EXPECT_FALSE(game->hud.layout().inWindow(icons.front()->group->x));
}

TEST_F(ToolchestTest, KeysPlayedBeforeThePegsAreRightCountOnceTheyAre) {
    openWith(true);
    play({3, 1, 2});
    flipOver();
    for (int peg : {2, 2, 3, 4, 4}) tapPeg(peg);
    flipOver();
    play({4, 2});
    EXPECT_FALSE(is(toolchestOpened));
    pressKey(4);
    EXPECT_TRUE(is(toolchestOpened));
}

}  // namespace
}  // namespace creek::test
