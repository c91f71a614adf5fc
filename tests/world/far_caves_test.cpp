// The end of the game: the cave's mouth, the outer cave with its desk, heart lock and sliding panel, the
// inner cave's note and the finale, whose last tap starts a new game and shows the other titles.
#include "world_fixture.h"

namespace creek::test {

class CavesTest : public WorldTest {
  protected:
    // In a scene, its entry effect over.
    void into(const std::string& scene) { w().enter(scene, "fade"); }
    // A scene change asked for by a tap, let run to its end.
    void settle() { w().wait(1100); }
    bool onScreen(const platform::DisplayObject& control) {
        const auto bounds = control.contentBounds();
        return bounds.yMax > 0 && bounds.yMin < w().game->deviceHeight && bounds.xMax > 0 &&
               bounds.xMin < w().game->deviceWidth;
    }
};

TEST_F(CavesTest, TheCaveMouthIsDarkUntilTheLanternIsLitAndTheFirstEntrySolvesItsHint) {
    into("kv_outsidecave");
    EXPECT_EQ(w().game->userSettings[mapTile], 76);
    w().select(litLantern);
    w().tap(320, 300);
    EXPECT_TRUE(w().shows(12));  // the lantern in hand is not enough
    settle();
    EXPECT_EQ(w().scene(), "kv_outsidecave");

    w().set(lanternLit);  // in the lantern's pop-up; it need not even be in the satchel
    w().game->currentInv = "";
    w().tap(320, 300);
    EXPECT_EQ(w().game->removedHints[hintEnterCave], 0);
    settle();
    EXPECT_EQ(w().scene(), "kv_cave1");
    EXPECT_EQ(w().game->userSettings[mapTile], 85);
}

TEST_F(CavesTest, TheNookEmptiesItemByItemAndThenLetsTouchesThrough) {
    into("kv_closeup_outsidecavenook");
    w().tap(348, 388);
    EXPECT_TRUE(w().holds(bottleCap3));
    EXPECT_TRUE(w().shows(17));
    w().tap(617, 330);
    EXPECT_TRUE(w().holds(vaseShard2));
    EXPECT_TRUE(w().shows(61));
    into("kv_outsidecave");
    EXPECT_EQ(w().alphaOf("images/kv_outsidecave_cap.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_outsidecave_shard.png"), 0);
    w().tap(700, 260);  // the nook's area, over the path to the gnawed tree
    settle();
    EXPECT_EQ(w().scene(), "kv_beavertree");
}

TEST_F(CavesTest, TheDesksTwoTakesAreSplitAlongTheSlantAndTheDeskGoesInertWhenEmpty) {
    into("kv_closeup_cavedesk");
    w().tap(200, 450);  // left of the slant, low down: the necklace half
    EXPECT_TRUE(w().is(caveNecklaceTaken));
    EXPECT_FALSE(w().is(loveLettersTaken));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_cavedesk_necklace.png"), 0);
    w().tap(200, 60);  // high up at the same x: right of the slant, the letters
    EXPECT_TRUE(w().holds(loveLetters));
    EXPECT_TRUE(w().shows(133));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_cavedesk_loveletters.jpg"), 1);
    EXPECT_TRUE(w().holds(caveNecklaceHalf));

    into("kv_cave1");
    EXPECT_EQ(w().alphaOf("images/kv_cave1_loveletters.jpg"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_cave1_leftheart.png"), 0);
    w().tap(630, 330);
    settle();
    EXPECT_EQ(w().scene(), "kv_cave1");
}

TEST_F(CavesTest, OnlyTheCompleteNecklaceOpensTheLockAndThePanelSlidesOnTheNextEntryOnce) {
    into("kv_closeup_heartlock");
    w().tap(480, 320);
    EXPECT_TRUE(w().shows(160));
    for (int item : {caveNecklaceHalf, tableNecklaceHalf, loveLetters}) {
        w().select(item);
        w().tap(480, 320);
        EXPECT_NE(w().text(), w().message(160));
        EXPECT_FALSE(w().is(heartLockOpened));
    }
    w().select(heartNecklace);
    w().tap(480, 320);
    EXPECT_TRUE(w().is(heartLockOpened));
    EXPECT_FALSE(w().holds(heartNecklace));
    EXPECT_EQ(w().game->removedHints[hintOpenHiddenRoom], 0);
    EXPECT_EQ(w().busy(), 1);
    w().wait(700);
    EXPECT_NE(w().view().x, 0.f);  // shaking ever harder
    w().wait(700);
    EXPECT_EQ(w().scene(), "kv_closeup_heartlock");
    w().wait(150);
    ASSERT_EQ(w().scene(), "kv_cave1");    // fading in
    EXPECT_TRUE(w().is(cavePanelPlayed));  // saved before it plays
    auto panel = w().findBuilt("images/kv_cave1_panel.png");
    EXPECT_EQ(panel->y, 135);
    w().wait(1000);
    EXPECT_GT(w().busy(), 0);
    w().wait(1500 + 100);
    EXPECT_EQ(panel->y, 380);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().view().x, 0.f);
    EXPECT_EQ(w().view().y, 0.f);

    relaunch();
    into("kv_cave1");
    EXPECT_EQ(w().find("images/kv_cave1_panel.png")->y, 380);
    EXPECT_EQ(w().busy(), 0);
    w().tap(670, 120);
    settle();
    EXPECT_EQ(w().scene(), "kv_cave2");
    EXPECT_EQ(w().game->userSettings[mapTile], 93);
}

TEST_F(CavesTest, TheWallsRemarkAndLetTheTouchOnToTheLock) {
    into("kv_cave1");
    for (auto [x, y, line] : {std::tuple{840.f, 300.f, 151}, {300, 380, 152}, {140, 200, 153}}) {
        w().tap(x, y);
        EXPECT_TRUE(w().shows(line)) << x;
        EXPECT_EQ(w().scene(), "kv_cave1");
    }
    w().tap(740, 180);  // where the remark overlaps the heart lock: its line, cleared by the change at once
    settle();
    EXPECT_EQ(w().scene(), "kv_closeup_heartlock");
    EXPECT_EQ(w().text(), std::nullopt);
}

TEST_F(CavesTest, TheNoteLeadsIntoTheFinaleWithTheHeadsUpDisplayPutAway) {
    w().game->hud.changeHUDtoGame();
    into("kv_cave2");
    w().wait(1000);
    auto& menu = *w().game->hud.menuButton;
    ASSERT_TRUE(onScreen(menu));
    w().tap(700, 200);
    EXPECT_TRUE(w().shows(191));
    w().tap(300, 290);
    EXPECT_EQ(w().game->removedHints[hintReadGangNote], 0);
    settle();
    EXPECT_EQ(w().scene(), "kv_finale");
    EXPECT_EQ(w().game->userSettings[lastRoomScene], "kv_finale");
    EXPECT_FALSE(onScreen(menu));
    EXPECT_FALSE(w().game->isCloseUp);
}

class FinaleTest : public CavesTest {
  protected:
    platform::DisplayObject& button() { return *w().find("images/continue_btn_up.png"); }
    void tapButton() { w().tap(button().x, button().y); }
    bool pressed() { return w().alphaOf("images/continue_btn_over.png") > 0.9f; }
    std::string caption() {
        for (const auto& child : w().view().children())
            if (auto* text = dynamic_cast<platform::Text*>(child.get()); text && text->alpha > 0)
                return text->text();
        return "";
    }
    // Waits `ms`, then taps; true when the tap was taken.
    bool tapAfter(double ms) {
        w().wait(ms);
        tapButton();
        return pressed();
    }
};

TEST_F(FinaleTest, SevenCaptionsOverFourPicturesPacedByTheButtonAlone) {
    w().set(loveLettersGiven);
    w().set(superItemTutorialDone);
    w().game->hud.changeHUDfromGameToMenu();
    into("kv_finale");
    EXPECT_FALSE(tapAfter(2500));  // still hidden: nothing
    w().wait(2000);
    EXPECT_EQ(caption(), w().message(202));
    // Each step's button comes back later than the one before; a tap before then is not taken.
    const std::vector<double> back = {3500, 3500, 3500, 5500, 6500, 3500, 3500, 6500};
    EXPECT_TRUE(tapAfter(0));
    for (std::size_t tap = 1; tap <= back.size(); ++tap) {
        EXPECT_EQ(w().busy(), 0);
        // Between the taps, just before the button is back: what the step shows by then.
        EXPECT_FALSE(tapAfter(back[tap - 1] + 300)) << "tap " << tap + 1 << " while faint";
        if (tap == 3) {
            EXPECT_EQ(w().alphaOf("images/kv_finale_bg2.jpg"), 1);
        }
        if (tap >= 3 && tap <= 4) {
            EXPECT_EQ(caption(), "");  // no caption on screen
        }
        if (tap == 5) {
            EXPECT_EQ(caption(), w().message(205));
        }
        if (tap == 6) {
            EXPECT_EQ(caption(), w().message(206));
        }
        if (tap == 8) break;
        ASSERT_TRUE(tapAfter(150)) << "tap " << tap + 1;
    }
    // Eight taps taken: caption 208 over the fourth picture, settled at its own size.
    w().wait(3000);
    EXPECT_EQ(caption(), w().message(208));
    EXPECT_NEAR(w().find("images/kv_finale_bg4.jpg")->xScale, 1, 0.01);
    EXPECT_EQ(w().find("images/kv_finale_bg3.jpg")->y, 300);

    ASSERT_TRUE(tapAfter(0));  // the ninth: the end
    EXPECT_TRUE(w().game->isOtherGames2);
    EXPECT_FALSE(w().is(loveLettersGiven));      // a new game ...
    EXPECT_TRUE(w().is(superItemTutorialDone));  // ... that keeps the tutorials
    EXPECT_EQ(w().game->userSettings[lastRoomScene], "kv_frontofhouse");
    EXPECT_EQ(w().game->userSettings[continueAvailable], false);
    w().wait(1300);
    EXPECT_EQ(w().scene(), "othergames2");
    EXPECT_EQ(w().game->userSettings[lastRoomScene], "kv_frontofhouse");
    auto& close = *w().game->hud.closeButton;
    EXPECT_TRUE(onScreen(close));
    EXPECT_FALSE(onScreen(*w().game->hud.menuButton));
    w().wait(1000);
    const auto at = close.contentBounds();
    w().run("tap-px " + std::to_string((at.xMin + at.xMax) / 2) + " " +
            std::to_string((at.yMin + at.yMax) / 2));
    w().wait(1300);
    EXPECT_EQ(w().scene(), "credits2");
    EXPECT_FALSE(w().game->isOtherGames2);
}

TEST_F(FinaleTest, ContinueIntoASavedFinaleKeepsTheHeadsUpDisplayPutAway) {
    w().game->hud.changeHUDfromGameToMenu();
    w().game->userSettings[continueAvailable] = true;  // as Start does
    w().game->saveUserSettings();
    into("kv_finale");
    relaunch();
    ASSERT_EQ(w().game->userSettings[lastRoomScene], "kv_finale");
    w().enter("mainmenu");
    w().wait(6000);
    w().run("tap-image images/continue_btn_up.png");
    w().wait(2500);
    ASSERT_EQ(w().scene(), "kv_finale");
    EXPECT_FALSE(onScreen(*w().game->hud.menuButton));
}

}  // namespace creek::test
