// The language change over the real tables of all twelve languages: the satchel goes over item by item
// (codes and copy digits included) and comes back, the hint states stay, and a relaunch reads the satchel
// written in the new language as the same items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/hints.h"
#include "shell/items.h"
#include "shell/save_files.h"
#include "tests/shell/temp_dir.h"

namespace creek {
namespace {

// Coded (" *3$*", " *14$", " *10*"), copy-numbered (" 1", " 2") and plain items, in no particular order.
const std::vector<int> satchelItems = {geocacheCanister, vaseShard1, hatchet,         plasterCast,
                                       bottleCap2,       wagonWheel, caveNecklaceHalf};

OneBasedList<std::string> namesIn(std::string_view code, const std::vector<int>& items) {
    const auto& names = text::findLanguage(code)->invnames;
    OneBasedList<std::string> entries;
    for (int item : items) entries.push_back(std::string(names[static_cast<std::size_t>(item)]));
    return entries;
}

class LanguageChangeTest : public ::testing::Test {
  protected:
    // A launch over the same folder: fresh state, every file loaded as at start.
    void launch() {
        game = std::make_unique<GameState>();
        files = std::make_unique<SaveFiles>(*game, dir.path());
        files->loadAll("en");
    }
    // Playing in `code` with the test satchel, two hints solved, a later one released and a cool-down
    // running, all of it saved.
    void playIn(std::string_view code) {
        launch();
        files->changeLanguage(code);
        game->inv = namesIn(code, satchelItems);
        game->removedHints[hintLureCatFromTree] = 0;
        game->removedHints[hintGetPastSwan] = 0;
        game->hintTimeRemaining = 123000;
        game->currentHint = hintOpenBirdBox;
        files->saveInventory();
        files->saveRemovedHints();
        files->saveHintTimeRemaining();
        files->saveCurrentHint();
    }
    void expectHintsKept() {
        OneBasedList<int> hints;
        hints.assign(hintCount, 1);
        hints[hintLureCatFromTree] = 0;
        hints[hintGetPastSwan] = 0;
        EXPECT_EQ(game->removedHints, hints);
        EXPECT_EQ(game->currentHint, hintOpenBirdBox);
        EXPECT_EQ(game->hintTimeRemaining, 123000);
    }

    test::TempDir dir;
    std::unique_ptr<GameState> game;
    std::unique_ptr<SaveFiles> files;
};

TEST_F(LanguageChangeTest, FromEachLanguageToEachOtherAndBack) {
    for (const auto from : text::supportedLanguages) {
        playIn(from);
        for (const auto to : text::supportedLanguages) {
            if (from == to) continue;
            SCOPED_TRACE(std::string(from) + " -> " + std::string(to));
            const auto* tables = text::findLanguage(to);
            files->changeLanguage(to);
            const auto carried = namesIn(to, satchelItems);
            EXPECT_EQ(game->inv, carried);
            EXPECT_TRUE(game->inv[1].ends_with(" *3$*"));
            EXPECT_EQ(game->gametext.get(), &tables->game);
            EXPECT_EQ(game->hintstext.get(), &tables->hints);
            EXPECT_EQ(game->uitext.get(), &tables->ui);
            expectHintsKept();

            launch();  // the files hold the new language's satchel, read back as the same items
            EXPECT_EQ(game->userSettings[languageCode].text(), to);
            EXPECT_EQ(game->inv, carried);
            expectHintsKept();

            files->changeLanguage(from);
            EXPECT_EQ(game->inv, namesIn(from, satchelItems));
            expectHintsKept();
        }
    }
}

TEST_F(LanguageChangeTest, ToTheLanguageInUseChangesNothing) {
    for (const auto code : text::supportedLanguages) {
        SCOPED_TRACE(std::string(code));
        playIn(code);
        const auto satchel = game->inv;
        const auto* tables = text::findLanguage(code);
        const std::string inventoryFile = dir.read(SaveFiles::inventoryFile),
                          settingsFile = dir.read(SaveFiles::userSettingsFile);

        files->changeLanguage(code);
        EXPECT_EQ(game->inv, satchel);
        EXPECT_EQ(game->invnames.get(), &tables->invnames);
        EXPECT_EQ(game->gametext.get(), &tables->game);
        EXPECT_EQ(dir.read(SaveFiles::inventoryFile), inventoryFile);
        EXPECT_EQ(dir.read(SaveFiles::userSettingsFile), settingsFile);
        expectHintsKept();
    }
}

// A satchel saved under an item name the game has since changed loads as the same item, under its new
// name; an old name is no current name in any language, so it cannot be taken for another item.
TEST_F(LanguageChangeTest, SatchelsSavedUnderFormerItemNamesLoadAsTheSameItems) {
    ASSERT_FALSE(text::formerItemNames().empty());
    for (const auto& former : text::formerItemNames()) {
        SCOPED_TRACE(std::string(former.entry));
        for (const auto code : text::supportedLanguages)
            for (std::size_t i = 1; i <= itemCount; ++i)
                EXPECT_NE(text::findLanguage(code)->invnames[i], former.entry) << code << " item " << i;
        playIn(former.language);
        dir.write(SaveFiles::inventoryFile,
                  std::string(text::findLanguage(former.language)->invnames[hatchet]) + "\n" +
                      std::string(former.entry) + "\n");
        launch();
        EXPECT_EQ(game->inv, namesIn(former.language, {hatchet, former.item}));
    }
}

}  // namespace
}  // namespace creek
