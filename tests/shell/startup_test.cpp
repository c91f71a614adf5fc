/*
 * Checks what a game sets up when it is built and what start() adds. Building alone already picks
 * the art scale and the icon sheet from the screen size and insets, so those tests read the game
 * without starting it. start() writes the save files, picks the language and font, makes the
 * cursor on a desktop build and requests the first scene, which arrives on the next frame.
 * Platform name, language and screen come in through GameOptions, which has to be filled before
 * the game is built.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "test_scenes.h"

namespace creek::test {
namespace {

TEST(ScaleChoice, FollowsTheTableAtItsBoundaries) {
    struct Case {
        float width, height, left, right;
        const char* scaleFactor;
        float retinaMultiplier;
    };
    // The rows sit on both sides of the boundaries, and the insets are taken off the width first:
    // 1920 gives @4x, 1920 - 1 = 1919 gives @3x, and 2436 - 88 = 2348 is still @4x.
    for (const Case& c : {Case{1920, 1080, 0, 0, "@4x", 4}, Case{1920, 1080, 1, 0, "@3x", 3},
                          Case{2436, 1125, 44, 44, "@4x", 4}, Case{1249, 800, 0, 0, "@3x", 2.3f},
                          Case{1248, 800, 0, 0, "@2x", 2}, Case{721, 480, 0, 0, "@2x", 2},
                          Case{720, 480, 0, 0, "", 1}, Case{480, 320, 0, 0, "", 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + " insets " + std::to_string(c.left));
        TestGame t({.size = {c.width, c.height}, .insets = {c.left, 0, c.right, 0}});
        EXPECT_EQ(t.game->scaleFactor, c.scaleFactor);
        EXPECT_FLOAT_EQ(t.game->retinaMultiplier, c.retinaMultiplier);
        // The ratio uses the full width, insets included: the row with an inset of 1 has scale @3x
        // but a ratio of 1920 / 480 = 4.
        EXPECT_DOUBLE_EQ(t.game->scaleFactorRatio, c.width / 480.0);
    }
}

TEST(ScaleChoice, IconSheetOfEachScale) {
    struct Case {
        const char* scaleFactor;
        float rm;
        int frameWidth, frameHeight, sheetWidth, sheetHeight;
    };
    // The 110 frames stand in 11 columns and 10 rows, with 2 pixels more per cell than the frame:
    // (44 + 2) * 11 = 506 and (46 + 2) * 10 = 480. Both @3x rows expect the same sheet, whatever
    // the multiplier.
    for (const Case& c : {Case{"", 1, 44, 46, 506, 480}, Case{"@2x", 2, 90, 94, 1012, 960},
                          Case{"@3x", 2.3f, 104, 108, 1166, 1100}, Case{"@3x", 3, 104, 108, 1166, 1100},
                          Case{"@4x", 4, 182, 190, 2024, 1920}}) {
        const auto data = iconSheetData(c.scaleFactor, c.rm);
        EXPECT_EQ(data.frameWidth, c.frameWidth) << c.scaleFactor << c.rm;
        EXPECT_EQ(data.frameHeight, c.frameHeight);
        EXPECT_EQ(data.sheetContentWidth, c.sheetWidth);
        EXPECT_EQ(data.sheetContentHeight, c.sheetHeight);
        EXPECT_EQ(data.numFrames, 110);
    }
    // 1249 is the narrowest width in the scale table above that still gets @3x.
    TestGame t({.size = {1249, 800}});
    EXPECT_EQ(t.game->inv_sheet->file, "images/imagesheet_inv@3x.png");
    EXPECT_EQ(t.game->inv_sheet->frameWidth, 104);
    EXPECT_EQ(t.game->inv_sheet->columns, 11);
    ASSERT_EQ(t.game->inv_sequenceData.size(), 1u);
    EXPECT_EQ(t.game->inv_sequenceData[0].name, "normal");
    EXPECT_EQ(t.game->inv_sequenceData[0].count, 110);
}

TEST(StartUp, FirstLaunchWritesTheFilesAndCutsToTheSplash) {
    TestGame t;
    t.game->start();
    for (const char* file :
         {"userdata.txt", "gamedata.txt", "inventory.txt", "journalpages.txt", "maplocations.txt",
          "removedhints.txt", "hinttimeremaining.txt", "currenthint.txt"})
        EXPECT_TRUE(t.dir.exists(file)) << file;
    // The director already gives the new name while the cut is pending; currentScene() is checked
    // only after the frame that lands it.
    EXPECT_EQ(t.director().sceneName(), "hqg");
    EXPECT_EQ(t.game->busy, 1);  // the cut lands on the next frame
    t.advance(platform::frameMs);
    EXPECT_EQ(t.director().currentScene()->moduleName(), "hqg");
    EXPECT_EQ(t.game->busy, 0);
    // The splash is not a resume scene.
    EXPECT_EQ(t.game->userSettings[lastRoomScene].text(), "kv_frontofhouse");

    const auto& stage = *t.engine->stage;
    // An assertion rather than an expectation, because the children are indexed right below.
    ASSERT_EQ(stage.numChildren(), 2u);  // not a desktop build: no drawn cursor
    EXPECT_EQ(stage.child(0)->name, "directorView");
    EXPECT_EQ(stage.child(1)->name, "localGroup");
    EXPECT_FLOAT_EQ(t.engine->audio.volume(1), 0.5f);
    // Music plays on channel 1 and effects from channel 3 up, so the first and the last effect
    // channel stand for the range.
    EXPECT_FLOAT_EQ(t.engine->audio.volume(3), 0.1f);
    EXPECT_FLOAT_EQ(t.engine->audio.volume(platform::Audio::channelCount), 0.1f);
    EXPECT_EQ(t.game->myFont, "Cochin");
    EXPECT_EQ(t.game->myAppStore, "none");
    EXPECT_FALSE(t.game->isDesktop());
}

TEST(StartUp, TheLanguagePicksTheFont) {
    for (auto [language, code, font] :
         {std::tuple{"de", "de", systemFont}, std::tuple{"pt", "en", cochinFont}}) {
        TestGame t({.language = language});
        t.game->start();
        EXPECT_EQ(t.game->userSettings[languageCode].text(), code);
        EXPECT_EQ(t.game->myFont, font);
        // Switches each game to the other font: the German one goes to English, the one that fell
        // back to English goes to French. The std::string makes this compare text, not pointers.
        t.game->changeLanguage(std::string(code) == "en" ? "fr" : "en");
        EXPECT_EQ(t.game->myFont, std::string(code) == "en" ? systemFont : cochinFont);
    }
}

TEST(StartUp, ADesktopBuildDrawsTheCursor) {
    for (auto [platformName, desktop] : {std::pair{"Mac OS X", true}, std::pair{"Win", true},
                                         std::pair{"Linux", true}, std::pair{"iPhone OS", false},
                                         std::pair{"Android", false}}) {
        SCOPED_TRACE(platformName);
        TestGame t({.size = {1920, 1080}, .platformName = platformName});
        t.game->start();
        EXPECT_EQ(t.game->isDesktop(), desktop);
        EXPECT_EQ(t.system.cursorHidden, desktop);
        EXPECT_EQ(t.game->cursor != nullptr, desktop);
        // Without a desktop build the cursor is null, so the checks below would dereference
        // nothing.
        if (!desktop) continue;
        // The last child of the stage is drawn on top, which keeps the cursor above the scenes.
        EXPECT_EQ(t.engine->stage->children().back(), t.game->cursor);
        EXPECT_EQ(t.game->cursor->file, "images/cursorosx.png");
        EXPECT_FLOAT_EQ(t.game->cursor->x, 960);
        EXPECT_FLOAT_EQ(t.game->cursor->y, 980);
        // At 1920 pixels wide the multiplier is 4, so the width is 64.
        EXPECT_FLOAT_EQ(t.game->cursor->width, 16 * t.game->retinaMultiplier);  // its art is absent here
        t.engine->queueMouseMove(300, 200);
        t.advance(platform::frameMs);
        // The queued move takes effect during the frame, in device pixels, without the scene's
        // scaling.
        EXPECT_FLOAT_EQ(t.game->cursor->x, 300);
        EXPECT_FLOAT_EQ(t.game->cursor->y, 200);
    }
    TestGame simulator({.platformName = "Mac OS X"});
    // Set after the game is built, so isDesktop() has to consult the environment when asked; the
    // same platform name counts as desktop above.
    simulator.system.environment = "simulator";
    EXPECT_FALSE(simulator.game->isDesktop());
}

TEST(GameContext, RunStateLastsTheRunAndKeepsItsType) {
    TestGame t;
    // runState returns a reference to a value kept under its name, so it can be assigned; asking
    // for that name as another type throws instead of converting.
    t.game->runState<int>("inventorypop_12.turns") = 4;
    EXPECT_EQ(t.game->runState<int>("inventorypop_12.turns"), 4);
    EXPECT_THROW(t.game->runState<double>("inventorypop_12.turns"), std::logic_error);
}

}  // namespace
}  // namespace creek::test
