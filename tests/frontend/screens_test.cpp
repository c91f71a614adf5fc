// The language choice, the instruction pages, the credits and the other-games screens.
#include <gtest/gtest.h>

#include "front_fixture.h"
#include "frontend/links.h"
#include "shell/startup.h"
#include "text/text_tables.h"

namespace creek::test {
namespace {

constexpr double frame = platform::frameMs;

// The language must be a code that findLanguage knows, since its result is dereferenced directly.
// The index into the interface words counts from 0.
std::string uiText(const char* language, int index) {
    return std::string(text::findLanguage(language)->ui[static_cast<std::size_t>(index)]);
}

// The language highlights, in the order of their grid (down the columns).
std::vector<platform::Image*> highlights(const FrontGame& t) {
    // These point at the scene's own images, so a test can collect them once and watch the same
    // objects change, as long as that scene stays.
    std::vector<platform::Image*> lights;
    for (const auto& child : t.game->director.currentScene()->view->children())
        if (auto* image = dynamic_cast<platform::Image*>(child.get());
            image && image->file == "images/btn3_over.png")
            lights.push_back(image);
    return lights;
}

TEST(SelectLanguage, MarksTheLanguageInUseAndRedrawsItsWords) {
    FrontGame t;
    t.game->changeLanguage("ja");
    t.goTo("selectlanguage");
    auto lights = highlights(t);
    // A fatal check, because the test indexes into the list further down.
    ASSERT_EQ(lights.size(), 12u);
    for (auto* light : lights) {
        // The highlight is picked by its position, so the loop also proves that the other eleven
        // are dark.
        const bool japanese = light->x == 481 && light->y == 407;
        EXPECT_FLOAT_EQ(light->alpha, japanese ? 0.6f : 0.f) << light->x << "," << light->y;
    }
    ASSERT_NE(t.text(uiText("ja", 7)), nullptr);

    // The choice takes effect on the spot: the setting, the highlights and the words change while
    // the screen stays open, and the images collected before the tap are still the ones shown.
    t.tap({241, 407});  // Deutsch
    EXPECT_EQ(t.game->userSettings[languageCode], "de");
    EXPECT_FLOAT_EQ(lights[3]->alpha, 0.6f);
    EXPECT_FLOAT_EQ(lights[8]->alpha, 0.f);
    auto* heading = t.text(uiText("de", 7));
    ASSERT_NE(heading, nullptr);
    // The font follows the language: the system font for German here, Cochin for English below.
    EXPECT_EQ(heading->font(), systemFont);
    // Without the button's art the caption stays hidden: the placeholder says the new language's word.
    auto* caption = t.text("(" + uiText("de", 5) + ")");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->alpha, 0);
    EXPECT_EQ(t.image("images/options_btn_up.png")->placeholderLabel, uiText("de", 5));

    t.tap({241, 109});  // English: the caption goes, the font is Cochin
    EXPECT_EQ(t.game->userSettings[languageCode], "en");
    EXPECT_EQ(t.text(uiText("en", 7))->font(), cochinFont);
    EXPECT_EQ(t.text("(" + uiText("en", 5) + ")")->alpha, 0);
    // The old words are gone; the twelve names stand in for the art that writes them, absent here.
    EXPECT_EQ(t.texts().size(), 2u + 12u);
    for (const char* name : {"English", "Deutsch", "简体中文", "日本語", "Русский", "Dansk"})
        EXPECT_NE(t.text(name), nullptr) << name;

    t.tap({480, 590});
    EXPECT_EQ(t.scene(), "options");
}

TEST(SelectLanguage, HoverLightsOtherLanguagesOnDesktop) {
    FrontGame t({.platformName = "Mac OS X"});
    t.goTo("selectlanguage");
    auto lights = highlights(t);
    // Hovering lights a language at 0.3, half the 0.6 that marks the one in use.
    t.mouse({241, 207});
    EXPECT_FLOAT_EQ(lights[1]->alpha, 0.3f);
    // Moving on puts out the highlight just left, and the hover's 0.3 must not replace the
    // stronger mark.
    t.mouse({241, 109});  // the marked language keeps its mark
    EXPECT_FLOAT_EQ(lights[0]->alpha, 0.6f);
    EXPECT_FLOAT_EQ(lights[1]->alpha, 0.f);
}

TEST(Instructions, ArrowsPageThroughSevenPagesAndDimAtTheEnds) {
    FrontGame t;
    t.game->fromHQG = false;
    t.goTo("mainmenu");
    t.tap({60, 250});
    EXPECT_EQ(t.scene(), "instructions_page1");
    EXPECT_TRUE(t.game->isInstructions);
    // The page needs time to settle before the arrows have their resting alpha and take taps.
    t.advance(1200);
    // The buttons belong to the game's hud and not to a page, so this reference serves for the
    // whole walk through the pages.
    auto& hud = t.game->hud;
    EXPECT_FLOAT_EQ(hud.prevPageButton->alpha, 0.5f);
    EXPECT_FLOAT_EQ(hud.nextPageButton->alpha, 1.f);
    t.tapObject(*hud.prevPageButton);  // dimmed: nothing
    t.advance(1200);
    EXPECT_EQ(t.scene(), "instructions_page1");

    // The scene changes with the tap itself; the wait afterwards lets the change finish before the
    // next arrow is tapped.
    for (int page = 2; page <= 7; ++page) {
        t.tapObject(*hud.nextPageButton);
        EXPECT_EQ(t.scene(), "instructions_page" + std::to_string(page));
        t.advance(1100);
    }
    // The seventh page shows picture 8, because the picture numbers skip 6.
    EXPECT_NE(t.image("images/instructions_page8.jpg"), nullptr);
    EXPECT_FLOAT_EQ(hud.nextPageButton->alpha, 0.5f);
    t.tapObject(*hud.nextPageButton);
    EXPECT_EQ(t.scene(), "instructions_page7");

    t.tapObject(*hud.closeButton);
    EXPECT_EQ(t.scene(), "mainmenu");
    EXPECT_FALSE(t.game->isInstructions);
    t.advance(1500);
    EXPECT_EQ(t.image("images/start_btn_up.png")->y, 130);  // at rest
}

TEST(Instructions, PagesShowTheirPictureAndTheCaptionOfTheBuild) {
    // The captions are indexes into the interface words, one for touch builds and one for desktop
    // builds.
    struct Page {
        int picture, touchCaption, mouseCaption;
    };
    // The entry at i belongs to page i + 1. The captions skip along with the pictures: touch is
    // the picture number plus 31 and mouse is plus 40, so picture 7 has 38 and 47.
    const std::vector<Page> pages = {{1, 32, 41}, {2, 33, 42}, {3, 34, 43}, {4, 35, 44},
                                     {5, 36, 45}, {7, 38, 47}, {8, 39, 48}};
    for (const char* platformName : {"Android", "Mac OS X"}) {
        FrontGame t({.platformName = platformName});
        const bool desktop = platformName == std::string("Mac OS X");
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(std::string(platformName) + " page " + std::to_string(i + 1));
            t.goTo("instructions_page" + std::to_string(i + 1));
            EXPECT_NE(t.image("images/instructions_page" + std::to_string(pages[i].picture) + ".jpg"),
                      nullptr);
            const auto texts = t.texts();
            // Exactly one text also proves that the caption of the page before is gone, since one
            // game walks through the pages.
            ASSERT_EQ(texts.size(), 1u);
            const auto* caption = texts.front();
            EXPECT_EQ(caption->text(), uiText("en", desktop ? pages[i].mouseCaption : pages[i].touchCaption));
            // The band behind it is 20 taller than the caption, however many lines it wraps to.
            const auto& band = *caption->parent()->child(0);
            EXPECT_FLOAT_EQ(band.height, caption->height + 20);
            EXPECT_FLOAT_EQ(band.y, 34);
        }
    }
}

TEST(Credits, ScrollsInEndlessPassesAfterASecond) {
    FrontGame t;
    const double built = t.goTo("credits2");
    auto* picture = t.image("images/credits.jpg");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(t.game->sound.currentSongList(), std::vector<int>{3});
    // Advances to a moment counted from when the screen was built, whatever time has already gone
    // by. Time cannot run back, so the calls must be in rising order.
    const auto at = [&](double ms) {
        t.advance(ms - (t.now() - built));
        return picture->y;
    };
    EXPECT_FLOAT_EQ(at(990), 40);
    // The first pass takes 24000 ms from y 40 to -1232, at an even speed, so halfway it stands at
    // -596. The tolerance of 2 is about 38 ms of travel.
    EXPECT_NEAR(at(1000 + 12000), (40 - 1232) / 2.f, 2);
    EXPECT_NEAR(at(1000 + 24000 + 100), -1232, 0.01);
    EXPECT_NEAR(at(1000 + 26000 - 50), -1232, 0.01);  // standing still, its bottom edge at 332
    // After a rest of 2000 ms the picture moves another 372 up in 6200 ms; 3100 ms into that it
    // has done 186.
    EXPECT_NEAR(at(1000 + 26000 + 3100), -1232 - 372 / 2.f, 2);
    // The second pass comes in from low on the screen and takes as long to the rest.
    EXPECT_NEAR(at(1000 + 32200 + 12000), (520 - 1232) / 2.f, 3);
    EXPECT_NEAR(at(1000 + 32200 + 24000 + 100), -1232, 0.01);
}

TEST(Credits, LeavingWithinTheFirstSecondNeverStartsTheScroll) {
    FrontGame t;
    t.goTo("credits2");
    auto* picture = t.image("images/credits.jpg");
    t.advance(400);
    t.tap({480, 580});
    EXPECT_EQ(t.scene(), "options");
    // Together with the 400 ms before the tap this passes the 1000 ms at which the scroll would
    // have begun.
    t.advance(1000);
    EXPECT_FLOAT_EQ(picture->y, 40);
    t.advance(1000);
    t.goTo("mainmenu");
    EXPECT_EQ(t.game->sound.currentSongList(), std::vector<int>{2});  // the menu's music again
}

TEST(OtherGames, TilesOpenTheStorePageOnlyForTheThreeStores) {
    // Clockwise from the upper left. The order matters, as a tile's place plus 1 is the game
    // number given to storeLink.
    const std::vector<platform::Point> tiles = {{240, 235}, {720, 235}, {720, 425}, {240, 425}};
    for (const char* screen : {"othergames", "othergames2"}) {
        for (const char* store : {"apple", "amazon", "google", "none", "steam"}) {
            SCOPED_TRACE(std::string(screen) + " " + store);
            FrontGame t({.store = store});
            t.goTo(screen);
            std::vector<std::string> expected;
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                t.tap(tiles[i]);
                if (const auto link = frontend::storeLink(static_cast<int>(i) + 1, store))
                    expected.emplace_back(*link);
            }
            // The whole list is compared after four taps, so a link that is missing, doubled or
            // out of order fails.
            EXPECT_EQ(t.system.openedURLs, expected);
            // The expected links come from storeLink itself, so their number is checked apart:
            // four for a store with pages, none for the others.
            EXPECT_EQ(expected.size(),
                      std::string(store) == "none" || std::string(store) == "steam" ? 0u : 4u);
            // The button sound goes with an opened page; a tile without a link stays silent.
            EXPECT_EQ(t.soundPlaying("sfx_button"), !expected.empty());
            EXPECT_EQ(t.scene(), screen);  // a tile never leaves the screen
        }
    }
}

TEST(OtherGames, HeadingsAndTheWayBack) {
    FrontGame t;
    t.goTo("othergames");
    EXPECT_NE(t.text(uiText("en", 18)), nullptr);
    t.tap({480, 590});
    EXPECT_EQ(t.scene(), "mainmenu");

    t.advance(1500);
    t.goTo("othergames2");
    ASSERT_NE(t.text(uiText("en", 23) + "\n" + uiText("en", 18)), nullptr);
    // No caption on the end-of-game screen: the heading, and the four tiles numbered in place of the art.
    EXPECT_EQ(t.texts().size(), 1u + 4u);
    EXPECT_NE(t.text("Game 4"), nullptr);
    // The same tap led back to the menu from the first screen; here it must do nothing.
    t.tap({480, 590});
    EXPECT_EQ(t.scene(), "othergames2");
}

}  // namespace
}  // namespace creek::test
