// The eight save files in the documents directory, their loads, and the two operations that rewrite most of
// them at once (a new game, a language change).
//
// Files are plain text, one value per line (see GameState for what each holds). Every save rewrites its whole
// file. In play (writeInBackground) the saves of one moment, an event's handler, a timer, a script line, wait
// until commit() and are then written together, so that a crash at any moment leaves the files of one moment
// of the game, never a mix of two; a save that fails waits to be written with the next one, and the game goes
// on with its state in memory. Start-up finishes or drops a commit that a crash cut short and removes the
// temporary files it left behind.
//
// A load never crashes on a damaged file and never lets a value through that its slot or setting cannot
// hold:
// - a missing file is written from the values in memory (the defaults at launch);
// - a file that exists but cannot be read is moved aside (to "<file>.unreadable") so that no later save
//   overwrites the saved game in it, and memory keeps its defaults; a folder in a file's place is left alone
//   and that file is not saved for the rest of the run. Both are logged;
// - each file is read up to maxFileBytes, each line up to maxLineBytes, each list up to the number of
//   entries it can have (the satchel by the item table, the journal by its eleven pages, the map by its
//   tiles, the hints by the hint table); the rest is dropped and logged. No real save comes near these;
// - a byte-order mark at the start of a file is skipped, and bytes that are not UTF-8 become U+FFFD;
// - a line that is not a value of its slot's kind, or lies outside what its slot or setting can hold (map
//   tiles on the map's grid, the mushroom display's ten positions a permutation, hint numbers in the hint
//   table, volumes from 0 to 1), keeps the value in memory, and missing lines do the same;
// - the language code must name a language whose tables are built in, else "en"; the resume scene must be a
//   scene the game knows (isKnownScene), else "kv_frontofhouse"; satchel entries must be item names;
// - a file read in part (cut short or mid-line, bytes that are not text, values its lines cannot hold, lines
//   too many or too long) is copied as it was to "<file>.damaged" before any save overwrites it, and the log
//   says what was not read.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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
    static constexpr const char* files[] = {userSettingsFile,     gameDataFile,    inventoryFile,
                                            journalPagesFile,     mapLocationsFile, removedHintsFile,
                                            hintTimeRemainingFile, currentHintFile};

    // Far beyond any real save (the largest, a full satchel, is a few kilobytes), so a load stays cheap
    // whatever lies in the folder.
    static constexpr std::size_t maxFileBytes = 256 * 1024;
    static constexpr std::size_t maxLineBytes = 1024;
    // The name an unreadable file is moved to.
    static constexpr const char* unreadableSuffix = ".unreadable";
    // The name a copy of a damaged file, read in part, is kept under.
    static constexpr const char* damagedSuffix = ".damaged";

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
    // Where the loads report what they could not take (the system's log). Unset, nothing is reported.
    std::function<void(const std::string&)> log;

    // Commits what is waiting.
    ~SaveFiles();

    // From now on saves wait for commit() and are then written together by a writer thread, never waiting on
    // the disk (the game's loops turn this on; by default a save is on the disk when it returns). Loads wait
    // for the writes first. `durable` false skips the flushes to the disk (scripted play on request).
    void writeInBackground(bool durable = true);
    // The end of a moment of play: the files saved since the last commit go to the disk together.
    void commit();
    // Commits, then waits until every save made so far is on the disk; false when one could not be written
    // since the last flush (it waits to be written with the next save).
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
    // Finishes a commit that a crash cut short once it was complete, else drops it, and removes the temporary
    // files of saves that were cut short; the first step of loadAll.
    void finishInterruptedSaves();
    // All of the above in the start-up's order.
    void loadAll(std::string_view systemLanguage);

    // A new game: progress back to its start, volumes, language and finished tutorials kept; all files
    // written.
    void resetGame();
    // Switches the texts to another language and carries the satchel over item by item. A code without tables
    // changes nothing. The text font is the caller's to follow.
    void changeLanguage(std::string_view code);

    const std::filesystem::path& directory() const { return directory_; }

    // A file's lines as a load reads them: nullopt for a line too long to be a value.
    using Lines = std::vector<std::optional<std::string>>;

  private:
    bool write(const char* file, const std::string& contents);
    // Reads a file and applies its first `maxLines` lines; a missing file runs whenMissing (or writes it from
    // memory); an unreadable one is put out of harm's way, and a copy of a damaged one kept (a file of fewer
    // than `expectedLines` lines, when given, is damaged too).
    template <typename Apply, typename WhenMissing>
    void loadOrElse(const char* file, std::size_t maxLines, std::size_t expectedLines,
                    WhenMissing whenMissing, Apply apply);
    template <typename Apply>
    void load(const char* file, bool (SaveFiles::*save)(), std::size_t maxLines, std::size_t expectedLines,
              Apply apply);
    Lines linesOf(const char* file, std::string contents, bool cut, std::size_t maxLines);
    // A load's apply calls this for each line it could not take.
    void unread();
    template <typename Values, typename Fits>
    void takeValues(Values& values, const Values& defaults, const Lines& lines, Fits fits);
    void keepUnreadable(const char* file);
    void keepDamaged(const char* file, const std::string& contents);
    static std::filesystem::path freeNameBeside(const std::filesystem::path& path, const char* suffix);
    void note(const std::string& message) const;
    bool fitsSetting(int setting, const Value& value) const;
    bool hasTables(std::string_view code) const;
    const text::LanguageTables* chosenLanguage() const;
    std::optional<int> itemIndexInAnyLanguage(const std::string& entry) const;

    GameState& game_;
    std::filesystem::path directory_;
    LanguageLookup findLanguage_;
    std::unique_ptr<SaveWriter> writer_;
    platform::FileSet pending_;  // saved since the last commit
    // What the load under way found wrong with its file.
    std::vector<std::string> damage_;
    int unreadValues_ = 0;
    std::set<std::string> leftAlone_;  // files that stand unreadable in place: never written over
};

}  // namespace creek
