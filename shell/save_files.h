// The eight save files in the documents directory, their loads, and the two operations that rewrite most of
// them at once (a new game, a language change).
//
// Files are plain text, one value per line (see GameState for what each holds). Every save rewrites its whole
// file through a temporary file and a rename, so a crash or a full disk leaves the old file whole; a save
// that fails leaves the game going on with its state in memory.
//
// A load never crashes on a damaged file and never lets a value of the wrong kind through:
// - a missing file is written from the values in memory (the defaults at launch);
// - a file that exists but cannot be read is left alone, and memory keeps its defaults, so one bad read
//   never overwrites a saved game;
// - a line that is not a value of its slot's kind (or is out of a numbered slot's range) keeps the value in
//   memory, and missing lines do the same;
// - the language code must name a language whose tables are built in, else "en"; the resume scene must be a
//   scene the game knows (isKnownScene), else "kv_frontofhouse"; satchel entries must be item names.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/game_state.h"
#include "shell/save_writer.h"
#include "text/text_tables.h"

namespace creek {

// The supported language code for a system locale whose language matches one: "fr-CA" gives "fr",
// "en_US.UTF-8" "en", any Chinese "zh_Hans", Norwegian ("no", "nb", "nn") "nb". nullopt for any other
// language ("pt") or an empty string.
std::optional<std::string_view> supportedLanguageForLocale(std::string_view locale);

class SaveFiles {
  public:
    using LanguageLookup = std::function<const text::LanguageTables*(std::string_view)>;

    static constexpr const char* userSettingsFile = "userdata.txt";
    static constexpr const char* gameDataFile = "gamedata.txt";
    static constexpr const char* inventoryFile = "inventory.txt";
    static constexpr const char* journalPagesFile = "journalpages.txt";
    static constexpr const char* mapLocationsFile = "maplocations.txt";
    static constexpr const char* removedHintsFile = "removedhints.txt";
    static constexpr const char* hintTimeRemainingFile = "hinttimeremaining.txt";
    static constexpr const char* currentHintFile = "currenthint.txt";

    // `findLanguage` gives the tables of a code (the built-in ones unless a test brings its own).
    SaveFiles(GameState& game, std::filesystem::path documentsDirectory,
              LanguageLookup findLanguage = text::findLanguage);

    // Set by the heads-up display: starts the hint countdown when a load finds a cool-down running.
    std::function<void()> decrementHint;
    // Set by the heads-up display: rebuilds the satchel icons after a language change.
    std::function<void()> setInventoryItems;
    // Set by the scene manager: whether a saved resume scene names a scene the game has. Unset, any name
    // passes.
    std::function<bool(const std::string&)> isKnownScene;

    // From now on saves are written by a writer thread and never wait on the disk (the game's loops turn
    // this on; by default a save is on the disk when it returns). Loads wait for the writes first.
    void writeInBackground();
    // Waits until every save made so far is on the disk; false when one could not be written since the
    // last flush.
    bool flush();

    // Each writes its whole file from the state; false when the file could not be written (written in the
    // background, a failure is known only at the next flush).
    bool saveUserSettings();
    bool saveGameData();
    bool saveInventory();
    bool saveUnlockedJournalPages();
    bool saveUnlockedMapLocations();
    bool saveHintTimeRemaining();
    bool saveCurrentHint();
    // Writes the hint states; then, while no cool-down runs, makes the first open hint current and saves it.
    bool saveRemovedHints();
    // Records the tile of the room being entered (once) and makes it the map tile.
    void saveMapLocation(int tile);

    // The loads of the start-up, each once, in this order: settings, the four tables, then the saved state.
    void loadUserSettings(std::string_view systemLanguage);
    void loadUIText();
    void loadHintsText();  // also marks every hint open
    void loadGameText();
    void loadInventoryNames();
    void loadInventory();
    void loadGameData();
    void loadUnlockedJournalPages();
    void loadUnlockedMapLocations();
    void loadRemovedHints();
    void loadHintTimeRemaining();  // resumes a running cool-down
    void loadCurrentHint();
    // All of the above in the start-up's order.
    void loadAll(std::string_view systemLanguage);

    // A new game: progress back to its start, volumes, language and finished tutorials kept; all files
    // written.
    void resetGame();
    // Switches the texts to another language and carries the satchel over item by item. A code without tables
    // changes nothing. The text font is the caller's to follow.
    void changeLanguage(std::string_view code);

    const std::filesystem::path& directory() const { return directory_; }

  private:
    bool write(const char* file, const std::string& contents);
    // Reads a file and applies its lines; a missing file runs whenMissing (or writes it from memory).
    template <typename Apply, typename WhenMissing>
    void loadOrElse(const char* file, WhenMissing whenMissing, Apply apply);
    template <typename Apply>
    void load(const char* file, bool (SaveFiles::*save)(), Apply apply);
    bool fitsSetting(int setting, const Value& value) const;
    bool hasTables(std::string_view code) const;
    const text::LanguageTables* chosenLanguage() const;
    std::optional<int> itemIndexInAnyLanguage(const std::string& entry) const;

    GameState& game_;
    std::filesystem::path directory_;
    LanguageLookup findLanguage_;
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace creek
