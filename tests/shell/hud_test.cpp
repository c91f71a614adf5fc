// The heads-up display's layout, its modes and its buttons.
#include "shell/hud.h"

#include "hud_fixture.h"

namespace creek::test {
namespace {

using platform::Bounds;

// A phone with side and bottom insets: "@4x" art, multiplier 4.
class InsetScreen : public HudTest {
  protected:
    InsetScreen()
        : HudTest({.size = {2436, 1125}, .insets = {.left = 132, .top = 0, .right = 132, .bottom = 63}}) {}
};

TEST_F(InsetScreen, ControlsStandFromTheEdgesAndInsets) {
    ASSERT_EQ(game().scaleFactor, "@4x");
    play();
    const auto bounds = [](const platform::DisplayObject& o) { return o.contentBounds(); };
    EXPECT_FLOAT_EQ(bounds(*hud().backButton).xMin, 144);   // L + 3 rm, bottom-left
    EXPECT_FLOAT_EQ(bounds(*hud().backButton).yMax, 782);   // H - B - 70 rm
    EXPECT_FLOAT_EQ(bounds(*hud().menuButton).xMax, 2304);  // W - R, bottom-right
    EXPECT_FLOAT_EQ(bounds(*hud().menuButton).yMax, 1062);  // H - B
    EXPECT_FLOAT_EQ(bounds(*hud().mapButton).xMin, 144);
    EXPECT_FLOAT_EQ(bounds(*hud().mapButton).yMax, 1010);  // tucked: H - B - 13 rm
    EXPECT_FLOAT_EQ(hud().hintTimer().button->x, 164);     // L + 8 rm
    EXPECT_FLOAT_EQ(hud().hintTimer().button->y, 990);     // tucked: H - B - 18 rm
    EXPECT_FLOAT_EQ(bounds(*satchel().button).xMin, 132);
    EXPECT_FLOAT_EQ(bounds(*satchel().button).yMax, 1062);
    EXPECT_FLOAT_EQ(hud().closeButton->y, -200);
    EXPECT_FLOAT_EQ(hud().prevPageButton->x, -200);
    EXPECT_FLOAT_EQ(hud().nextPageButton->x, 2636);
    EXPECT_EQ(hud().menuButton->file, "images/menu_btn_up@4x.png");
    EXPECT_FLOAT_EQ(hud().menuButton->width, 64 * 4);

    // The open bar sits on the bottom inset; the icon row and the name label above it.
    give({paraffinWax});
    advance(500);
    EXPECT_FLOAT_EQ(bounds(*satchel().background).yMax, 1062);
    EXPECT_GE(bounds(*satchel().insetFill).yMax, 1125);  // the flipped fill covers the inset
    const auto iconCentre = icon(1).hitArea().localToContent({0, 0});
    EXPECT_FLOAT_EQ(iconCentre.x, 738);                   // W/2 - 120 rm
    EXPECT_FLOAT_EQ(iconCentre.y, 966);                   // H - 24 rm - B
    EXPECT_FLOAT_EQ(bounds(*hud().mapButton).yMax, 822);  // raised: H - B - 60 rm
    EXPECT_FLOAT_EQ(hud().hintTimer().button->y, 602);    // raised: H - B - 115 rm
    tap(icon(1).hitArea());
    EXPECT_FLOAT_EQ(centreOf(*satchel().nameLabel).y, 822);  // H - 60 rm - B

    hud().changeHUDfromGameToJournal();
    advance(1000);
    EXPECT_FLOAT_EQ(hud().prevPageButton->x, 276);   // L + 36 rm
    EXPECT_FLOAT_EQ(hud().nextPageButton->x, 2164);  // W - R - 35 rm
    EXPECT_FLOAT_EQ(hud().prevPageButton->y, 562.5f);
    EXPECT_FLOAT_EQ(hud().closeButton->x, 2160);  // W - R - 36 rm
    EXPECT_FLOAT_EQ(hud().closeButton->y, 156);   // T + 39 rm
}

// A mid-sized screen with a top inset: "@3x" art with the multiplier 2.3.
class TopInsetScreen : public HudTest {
  protected:
    TopInsetScreen() : HudTest({.size = {1334, 750}, .insets = {.top = 20}}) {}
};

TEST_F(TopInsetScreen, ThePopUpPlaceOfTheCloseButtonIgnoresTheTopInset) {
    ASSERT_FLOAT_EQ(game().retinaMultiplier, 2.3f);
    play();
    EXPECT_EQ(hud().closeButton->file, "images/journal_xbutton_up@3x.png");
    EXPECT_FLOAT_EQ(hud().closeButton->width, 60 * 2.3f);
    hud().changeHUDfromGameToMap();
    advance(1000);
    EXPECT_FLOAT_EQ(hud().closeButton->y, 20 + 39 * 2.3f);
    hud().changeHUDtoGame();
    hud().changeHUDfromGameToInventoryPopUp();
    advance(1000);
    EXPECT_FLOAT_EQ(hud().closeButton->y, 39 * 2.3f);
}

TEST(HudLayoutRules, SmallestScaleAndTheHintFill) {
    const HudLayout l({.width = 480, .height = 320, .rm = 1, .scaleFactor = ""});
    EXPECT_EQ(hudArt(l.screen, "images/backbutton", "_mask.jpg"), "images/backbutton_mask.jpg");
    EXPECT_EQ(hudArt({.scaleFactor = "@2x"}, "images/backbutton", "_mask.jpg"),
              "images/backbutton@2x_mask.jpg");
    EXPECT_FLOAT_EQ(l.iconX(1), 120);
    EXPECT_FLOAT_EQ(l.iconX(7), 408);  // page 1 stands one page width to the right
    EXPECT_TRUE(l.inWindow(240 - 137) && l.inWindow(240 + 123));
    EXPECT_FALSE(l.inWindow(240 + 124));
    EXPECT_DOUBLE_EQ(l.barMoveMs, 200);
    EXPECT_DOUBLE_EQ(HudLayout({.rm = 2.3f, .scaleFactor = "@3x"}).barMoveMs, 150 + 50 * 2.3f);
    EXPECT_FLOAT_EQ(l.hintMaskOffset(1), 20);
    EXPECT_FLOAT_EQ(l.hintMaskOffset(0), -22);
    EXPECT_FLOAT_EQ(l.hintMaskOffsetBuilt, -23);
}

// ---- Modes ----

class HudModes : public HudTest {};

TEST_F(HudModes, EveryModeMovesItsControls) {
    const auto& l = layout();
    struct Expect {
        const char* mode;
        void (Hud::*operation)();
        float menuY, satchelX, mapX, hintX, prevX, nextX, closeY;
    };
    const Expect cases[] = {
        {"game", &Hud::changeHUDtoGame, l.menuY.in, l.satchelX.in, l.mapX.in, l.hintX.in, l.prevArrowX.out,
         l.nextArrowX.out, l.closeYOut},
        {"menu", &Hud::changeHUDfromGameToMenu, l.menuY.out, l.satchelX.out, l.mapX.out, l.hintX.out,
         l.prevArrowX.out, l.nextArrowX.out, l.closeYOut},
        {"journal", &Hud::changeHUDfromGameToJournal, l.menuY.out, l.satchelX.out, l.mapX.out, l.hintX.out,
         l.prevArrowX.in, l.nextArrowX.in, l.closeYScreen},
        {"map", &Hud::changeHUDfromGameToMap, l.menuY.out, l.satchelX.out, l.mapX.out, l.hintX.out,
         l.prevArrowX.out, l.nextArrowX.out, l.closeYScreen},
        {"pop-up", &Hud::changeHUDfromGameToInventoryPopUp, l.menuY.in, l.satchelX.in, l.mapX.in, l.hintX.in,
         l.prevArrowX.out, l.nextArrowX.out, l.closeYPopUp},
        {"tutorial", &Hud::changeHUDtoSuperItemTutorial, l.menuY.out, l.satchelX.in, l.mapX.in, l.hintX.in,
         l.prevArrowX.out, l.nextArrowX.out, l.closeYOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        play();
        (hud().*c.operation)();
        advance(1000);
        EXPECT_FLOAT_EQ(hud().menuButton->y, c.menuY);
        EXPECT_FLOAT_EQ(satchel().button->x, c.satchelX);
        EXPECT_FLOAT_EQ(hud().mapButton->x, c.mapX);
        EXPECT_FLOAT_EQ(hud().hintTimer().button->x, c.hintX);
        EXPECT_FLOAT_EQ(hud().prevPageButton->x, c.prevX);
        EXPECT_FLOAT_EQ(hud().nextPageButton->x, c.nextX);
        EXPECT_FLOAT_EQ(hud().closeButton->y, c.closeY);
    }
}

TEST_F(HudModes, TimingsAndWhatEachModeDoesToTheBar) {
    const auto& l = layout();
    // Built: everything out, the back button invisible; start-up's menu mode then moves it further out.
    EXPECT_FLOAT_EQ(hud().backButton->alpha, 0);
    EXPECT_FLOAT_EQ(satchel().button->x, l.satchelXBuilt);
    EXPECT_FLOAT_EQ(hud().mapButton->x, l.mapXBuilt);
    EXPECT_FLOAT_EQ(hud().mapButton->y, l.mapYTucked);
    advance(340);
    EXPECT_FLOAT_EQ(satchel().button->x, l.satchelX.out);

    hud().changeHUDtoGame();
    advance(250);  // the moves in wait 300 ms
    EXPECT_FLOAT_EQ(hud().menuButton->y, l.menuY.out);
    advance(500);
    EXPECT_FLOAT_EQ(hud().menuButton->y, l.menuY.in);

    hud().changeHUDfromGameToMenu();
    advance(340);  // 200 and 320 ms, no delay
    EXPECT_FLOAT_EQ(satchel().button->x, l.satchelX.out);
    EXPECT_FLOAT_EQ(hud().mapButton->x, l.mapX.out);

    // Pop-up mode and collapseSatchelItems leave the bar open and tuck the map and hint buttons.
    play();
    give({hatchet});
    advance(400);
    ASSERT_TRUE(satchel().isOpen());
    ASSERT_TRUE(satchel().hintButtonRaised());
    hud().collapseSatchelItems();
    advance(400);
    EXPECT_TRUE(satchel().isOpen());
    EXPECT_FLOAT_EQ(hud().mapButton->y, l.mapYTucked);
    EXPECT_FALSE(satchel().hintButtonRaised());

    // Every other mode closes the bar.
    hud().changeHUDtoGame();
    advance(1000);
    EXPECT_FALSE(satchel().isOpen());
    EXPECT_FLOAT_EQ(satchel().inventoryGroup->y, l.barYLowered);

    hud().showBackButton();
    advance(400);
    EXPECT_GT(hud().backButton->alpha, 0.4f);
    EXPECT_LT(hud().backButton->alpha, 0.6f);
    advance(420);
    EXPECT_FLOAT_EQ(hud().backButton->alpha, 1);
}

// ---- Buttons ----

class HudButtons : public HudTest {
  protected:
    void openBar() {
        tap(*satchel().button);
        advance(400);
    }
    // A super item's icon tapped on the open bar, its pop-up zoomed in.
    void openPopUp(int item) {
        give({item});
        advance(layout().barMoveMs);  // the bar is up on screen
        tap(satchel().icons().back()->hitArea());
        advance(1600);
    }
};

TEST_F(HudButtons, MenuButtonLeavesForTheMainMenu) {
    play();
    tap(*hud().menuButton);
    EXPECT_EQ(count(log(), "cleanUp kv_room"), 1);
    EXPECT_EQ(t.director().sceneName(), "mainmenu");
    advance(1300);
    EXPECT_FLOAT_EQ(hud().menuButton->y, layout().menuY.out);
    EXPECT_EQ(game().busy, 0);
}

TEST_F(HudButtons, MenuButtonClosesAPopUpAndHoldsInputUntilItsChange) {
    play();
    openPopUp(geocacheCanister);
    ASSERT_EQ(game().currentInventoryPop, "inventorypop_3");
    tap(*hud().menuButton);
    EXPECT_EQ(count(log(), "cleanUp inventorypop_3"), 1);
    EXPECT_EQ(game().currentInventoryPop, "");
    EXPECT_EQ(t.director().sceneName(), "kv_room");
    advance(400);  // the pop-up's fade is over, the wait is not
    EXPECT_GT(game().busy, 0);
    t.director().changeScene("kv_room2", "fade");  // a scene exit in the gap is refused
    advance(100);
    EXPECT_EQ(t.director().sceneName(), "mainmenu");
    EXPECT_EQ(count(log(), "cleanUp kv_room"), 1);
    EXPECT_EQ(count(log(), "build kv_room2"), 0);
}

TEST_F(HudButtons, MapAndHintButtonsWorkOnlyRaisedAndAlwaysTakeTheTouch) {
    play();
    const auto& l = layout();
    // Tucked: the map button lies behind the satchel; the hint button takes the tap and does nothing.
    const platform::Point hintTop{hud().hintTimer().button->x + 10,
                                  l.hintYTucked - 50 * game().retinaMultiplier};
    EXPECT_TRUE(t.engine->input.dispatchTouch(platform::TouchPhase::began, hintTop.x, hintTop.y));
    advance(100);
    EXPECT_EQ(t.director().sceneName(), "kv_room");

    openBar();
    tap(*hud().mapButton);
    EXPECT_EQ(t.director().sceneName(), "map");
    EXPECT_EQ(count(log(), "cleanUp kv_room"), 1);
    advance(1500);
    EXPECT_FALSE(satchel().isOpen());
    EXPECT_FLOAT_EQ(hud().closeButton->y, l.closeYScreen);
    tap(*hud().closeButton);  // back to where the player was
    advance(1100);
    EXPECT_EQ(t.director().sceneName(), "kv_room");
    EXPECT_FLOAT_EQ(hud().menuButton->y, l.menuY.in);

    openBar();
    tap(*hud().hintTimer().base);
    EXPECT_EQ(t.director().sceneName(), "hints");
}

// Controls out of play take no touches: hidden ones let them through to the scene, parked ones lie where
// no touch can reach.
TEST_F(HudButtons, HiddenAndParkedControlsTakeNoTouches) {
    play("kv_closeup_thing");
    int sceneTaps = 0;
    auto spot = t.engine->display.newRect(t.director().currentScene()->view.get(), 480, 320, 1440, 726);
    spot->isVisible = false;
    spot->isHitTestable = true;
    spot->setTouchListener([&](const platform::TouchEvent& e) {
        sceneTaps += e.phase == platform::TouchPhase::began;
        return true;
    });
    openBar();  // in a close-up the map and hint buttons hide, tucked behind the satchel
    ASSERT_FLOAT_EQ(hud().hintTimer().button->alpha, 0);
    const float rm = game().retinaMultiplier;
    tapAt({hud().hintTimer().button->x + 10, layout().hintYTucked - 50 * rm});
    EXPECT_EQ(sceneTaps, 1);

    // Menu mode parks the satchel left of the screen, where a window's bar may show.
    hud().changeHUDfromGameToMenu();
    advance(400);
    ASSERT_LT(satchel().button->contentBounds().xMin, 0);
    tapAt(centreOf(*satchel().button));
    EXPECT_FALSE(satchel().isOpen());
}

TEST_F(HudButtons, MapButtonClosesTheFieldGuidesCoverSoItsCloseButtonReturns) {
    play();
    openPopUp(fieldGuide);  // the cover opens without the pop-up mode: map and hint stay raised
    ASSERT_EQ(game().currentInventoryPop, "inventorypop_1");
    EXPECT_TRUE(satchel().hintButtonRaised());
    EXPECT_FLOAT_EQ(hud().closeButton->y, layout().closeYOut);

    tap(*hud().mapButton);
    EXPECT_EQ(t.director().sceneName(), "map");
    EXPECT_EQ(game().currentInventoryPop, "");
    EXPECT_EQ(count(log(), "cleanUp inventorypop_1"), 1);
    advance(1500);
    tap(*hud().closeButton);
    advance(1100);
    EXPECT_EQ(t.director().sceneName(), "kv_room");
    EXPECT_EQ(game().busy, 0);
}

TEST_F(HudButtons, BackButtonActsOnlyWhenFullyShown) {
    play();
    t.goTo("kv_closeup_thing", "fade", 1100);
    ASSERT_TRUE(game().isCloseUp);
    // The fade-in is over by now; a fresh fade (as after a pop-up closes) blocks taps until it ends.
    hud().hideBackButton();
    advance(900);
    hud().showBackButton();
    advance(400);
    tap(*hud().backButton);
    EXPECT_EQ(t.director().sceneName(), "kv_closeup_thing");
    advance(500);
    tap(*hud().backButton);
    EXPECT_EQ(count(log(), "cleanUp kv_closeup_thing"), 1);
    EXPECT_EQ(t.director().sceneName(), "kv_room");  // userSettings[4], the last room
}

TEST_F(HudButtons, CloseButtonPaths) {
    play();
    openPopUp(geocacheCanister);
    ASSERT_FLOAT_EQ(hud().closeButton->y, layout().closeYPopUp);
    tap(*hud().closeButton);
    EXPECT_EQ(count(log(), "cleanUp inventorypop_3"), 1);
    EXPECT_EQ(game().currentInventoryPop, "");
    EXPECT_EQ(t.director().sceneName(), "kv_room");
    advance(1000);
    EXPECT_FLOAT_EQ(hud().closeButton->y, layout().closeYOut);

    game().isInstructions = true;
    hud().changeHUDfromGameToJournal();
    advance(800);
    tap(*hud().closeButton);
    EXPECT_FALSE(game().isInstructions);
    EXPECT_EQ(t.director().sceneName(), "mainmenu");
    advance(1300);

    game().isOtherGames2 = true;
    hud().changeHUDfromGameToMap();
    advance(800);
    tap(*hud().closeButton);
    EXPECT_FALSE(game().isOtherGames2);
    EXPECT_EQ(t.director().sceneName(), "credits2");
}

// A pop-up opened over a journal page gives the journal its arrows back when it closes.
TEST_F(HudButtons, ClosingAPopUpOverTheJournalReturnsToTheJournalMode) {
    t.goTo("journal_page2");
    hud().changeHUDfromGameToJournal();
    advance(800);
    openPopUp(geocacheCanister);
    tap(*hud().closeButton);
    advance(1000);
    EXPECT_EQ(game().currentInventoryPop, "");
    EXPECT_FLOAT_EQ(hud().prevPageButton->x, layout().prevArrowX.in);
    EXPECT_FLOAT_EQ(hud().nextPageButton->x, layout().nextArrowX.in);
    EXPECT_FLOAT_EQ(hud().closeButton->y, layout().closeYScreen);
}

TEST_F(HudButtons, PageArrowsTurnJournalAndInstructionPages) {
    t.goTo("journal_page1");
    hud().changeHUDfromGameToJournal();
    advance(800);
    EXPECT_FLOAT_EQ(hud().prevPageButton->alpha, 0.5f);  // page 1 of 11
    EXPECT_FLOAT_EQ(hud().nextPageButton->alpha, 1);
    tap(*hud().prevPageButton);  // dimmed: nothing
    EXPECT_EQ(game().userSettings[journalPageIndex], 1);
    tap(*hud().nextPageButton);
    EXPECT_EQ(game().userSettings[journalPageIndex], 2);
    EXPECT_NE(savedFile("userdata.txt").find("en\n2\n"), std::string::npos);  // line 6, saved at once
    EXPECT_EQ(count(log(), "next page2"), 1);
    EXPECT_FLOAT_EQ(hud().prevPageButton->alpha, 1);

    // A journal of one page dims both.
    game().unlockedJournalPages = OneBasedList<std::string>{"page1"};
    game().userSettings[journalPageIndex] = 1;
    hud().changeHUDfromGameToJournal();
    EXPECT_FLOAT_EQ(hud().prevPageButton->alpha, 0.5f);
    EXPECT_FLOAT_EQ(hud().nextPageButton->alpha, 0.5f);

    game().isInstructions = true;
    game().currentInstructionsPage = 1;
    hud().changeHUDfromGameToJournal();
    advance(800);
    tap(*hud().nextPageButton);
    EXPECT_EQ(game().currentInstructionsPage, 2);
    EXPECT_EQ(t.director().sceneName(), "instructions_page2");
}

}  // namespace
}  // namespace creek::test
