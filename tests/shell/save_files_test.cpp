/*
 * Exercises the loading and saving of the game's eight text files against a real temporary folder.
 * A fixture holds one game object and one save object over that folder; a test plays a launch by
 * replacing both and loading, changes the game in memory, saves, and compares either the file
 * texts or the state after a further launch. Disk trouble is played through a hook into the write
 * steps, which can fail the writes of a named file or stop writes at a chosen step. Saves are
 * written at once until a test turns on background writing; from then on a flush, a load or the
 * end of the save object brings them to disk. Counters and log lines gather over the launches of
 * one test, so a test that wants only the latest ones clears them.
 */
#include "shell/save_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "platform/system/files.h"
#include "shell/hints.h"
#include "shell/items.h"
#include "tests/shell/temp_dir.h"

namespace creek {
namespace {

// A second language for the language-change tests: the English tables with "de:" before every item name
// (codes and copy digits stay at the end, as in every real translation).
struct TestGerman {
    std::array<std::string, 77> storage;
    text::ItemNameTable names{};
    std::unique_ptr<text::LanguageTables> tables;

    // Item numbers start at 1 and the storage at 0, so item 1 goes to storage[0] and item 77 to
    // storage[76]. Game texts, hints and interface texts stay English: only item names show which
    // language is active.
    explicit TestGerman(const text::LanguageTables& english) {
        for (std::size_t i = 0; i < storage.size(); ++i) {
            storage[i] = "de:" + std::string(english.invnames[i + 1]);
            names.t[i] = storage[i];
        }
        tables.reset(new text::LanguageTables{"de", english.game, english.hints, names, english.ui});
    }
};

// Ends every value with a newline, the last one too, as the list files are written: {"3", "33"}
// gives "3\n33\n", and an empty list gives an empty file.
std::string lines(const std::vector<std::string>& values) {
    std::string contents;
    for (const auto& value : values) contents += value + "\n";
    return contents;
}

std::vector<std::string> fileLines(const std::string& contents) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < contents.size()) {
        const auto end = contents.find('\n', start);
        // Without a further newline, end is npos and the count is far too large; substr cuts it to
        // what is left, so an unfinished last line is returned too.
        result.push_back(contents.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

// The game and its SaveFiles are replaced together at each launch, while the folder, the German
// tables, the counters, the log and the hook state live for the whole test. The save object holds
// lambdas that point back into this fixture, so it must not outlive it.
class SaveFilesTest : public ::testing::Test {
  protected:
    // The hook is installed before start(), so no SaveFiles of the test ever writes without it. It
    // captures this, which is why the destructor has to take it out again.
    SaveFilesTest() : german(*text::findLanguage("en")) {
        platform::setWriteInterruption([this](const std::filesystem::path& path, platform::WriteStep step) {
            std::lock_guard lock(hookMutex);
            // The hook is asked with the path of the final file, not of its temporary, so the
            // blocked set holds plain names such as "inventory.txt". Failing at this first step
            // leaves the old file untouched.
            if (step == platform::WriteStep::writingTemporary && blocked.contains(path.filename().string()))
                return platform::StepOutcome::fail;
            // An empty stopAt equals no step, so writes go through unless a test has set one.
            return step == stopAt ? platform::StepOutcome::stop : platform::StepOutcome::proceed;
        });
        start();
    }
    // The save object goes first: a write still under way, or one made at its end, calls the hook,
    // which reads the mutex, the blocked set and stopAt of this fixture.
    ~SaveFilesTest() override {
        files.reset();  // its writer may still be at work
        platform::setWriteInterruption({});
    }

    // A fresh game object over the same folder, as at a launch, before any load.
    void start() {
        game = std::make_unique<GameState>();
        // Only English and the test German have tables here, whatever other languages the game gains.
        files = std::make_unique<SaveFiles>(*game, dir.path(), [this](std::string_view code) {
            // Any other code gets no tables, even one the game knows, such as "ja". That lets the
            // tests tell a language that is recognised from one that can really be used.
            return code == "de" ? german.tables.get() : code == "en" ? text::findLanguage("en") : nullptr;
        });
        // Stands in for the countdown itself: the tests need to know only whether a load asked for
        // it, and how often.
        files->decrementHint = [this] { ++countdownsStarted; };
        files->setInventoryItems = [this] { ++satchelRebuilds; };
        files->isKnownScene = [](const std::string& name) {
            // "journal_page" has 12 characters, so the limit of 14 leaves room for a number of two
            // digits, as in "journal_page11". A path such as "../../../etc/passwd" matches neither
            // form and is refused as a room to return to.
            return name.starts_with("kv_") || (name.starts_with("journal_page") && name.size() <= 14);
        };
        files->log = [this](const std::string& line) { logged.push_back(line); };
    }
    // Searches for part of a line among everything logged since the test began or last cleared the
    // list, so a match may come from an earlier launch.
    bool wasLogged(const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // The system language matters only while no language has been saved; once userdata.txt exists,
    // the language in it is used.
    void launch(std::string_view systemLanguage = "en-US") {
        // This has to come before the load: it ends the previous save object, and a save that was
        // still on its way is then on disk for loadAll to find.
        start();
        files->loadAll(systemLanguage);
    }
    std::string en(int item) const { return std::string(text::findLanguage("en")->invnames[item]); }
    std::string de(int item) const { return "de:" + en(item); }
    // Every save of the file fails, as on a full disk, until unblocked.
    void blockWrites(const char* file) {
        std::lock_guard lock(hookMutex);
        blocked.insert(file);
    }
    void unblockWrites(const char* file) {
        std::lock_guard lock(hookMutex);
        blocked.erase(file);
    }
    // Every write stops dead at this step, as at a kill, until cleared.
    void stopWritesAt(std::optional<platform::WriteStep> step) {
        std::lock_guard lock(hookMutex);
        stopAt = step;
    }

    // Declared first, so it is destroyed last, after the members that use the folder.
    test::TempDir dir;
    // Declared before files because the language lookup hands out a pointer to the tables it owns.
    TestGerman german;
    std::unique_ptr<GameState> game;
    std::unique_ptr<SaveFiles> files;
    int countdownsStarted = 0;
    int satchelRebuilds = 0;
    std::vector<std::string> logged;
    // Guards blocked and stopAt, which the test changes while the writer thread may be reading
    // them in the hook.
    std::mutex hookMutex;
    std::set<std::string> blocked;
    std::optional<platform::WriteStep> stopAt;
};

// The text of gamedata.txt for a new game, one line for each of the 254 slots. It is spelled out
// here instead of being made from GameState, so that a changed default or a changed number format
// shows up as a difference.
std::vector<std::string> defaultGameDataLines() {
    std::vector<std::string> slots(254, "false");
    const char* mushrooms[] = {"3", "7", "5", "8", "1", "9", "10", "4", "2", "6"};
    // Indexes are one below the slot numbers: slots 20 to 29 hold the positions of mushrooms 1 to
    // 10. The ten values are the numbers 1 to 10 in mixed order, without a repeat, which the load
    // insists on.
    for (int i = 0; i < 10; ++i) slots[19 + i] = mushrooms[i];
    slots[150] = "1";
    for (int i = 152; i <= 155; ++i) slots[i] = "2";
    for (int i = 178; i <= 181; ++i) slots[i] = "1";
    // Slot 198 is the one flag that starts as true.
    slots[197] = "true";
    for (int i : {204, 205, 206, 210}) slots[i] = "0";
    return slots;
}

TEST_F(SaveFilesTest, FirstLaunchWritesAllEightFilesFromTheDefaults) {
    launch("de-DE");
    // Nine lines in the order of the settings. The fifth is the language, taken from the system's
    // "de-DE"; a volume is written in its shortest form, as 0.5.
    EXPECT_EQ(dir.read("userdata.txt"), "false\n0.5\n0.1\nkv_frontofhouse\nde\n1\n1\n5\nnil\n");
    EXPECT_EQ(dir.read("gamedata.txt"), lines(defaultGameDataLines()));
    EXPECT_TRUE(dir.exists("inventory.txt"));
    EXPECT_EQ(dir.read("inventory.txt"), "");
    EXPECT_EQ(dir.read("journalpages.txt"),
              "page1\npage2\npage3\npage4\npage5\npage6\npage7\npage8\npage9\npage10\npage11\n");
    EXPECT_EQ(dir.read("maplocations.txt"), "3\n");
    EXPECT_EQ(dir.read("removedhints.txt"), lines(std::vector<std::string>(44, "1")));
    // The two files with a single number are written without a newline, unlike the list files.
    EXPECT_EQ(dir.read("hinttimeremaining.txt"), "0");
    EXPECT_EQ(dir.read("currenthint.txt"), "1");
    // A remaining time of 0 means no cool-down is running, so no countdown is asked for.
    EXPECT_EQ(countdownsStarted, 0);
    EXPECT_EQ(game->currentHint, 1);
    EXPECT_EQ(game->gametext[1].text, text::findLanguage("en")->game[1].text);  // the test German's texts
    EXPECT_EQ(game->invnames[catFood], de(catFood));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 8);  // no temporaries left
}

// The part before the first "-", "_" or "." decides, whatever its case, and it must match as a
// whole: "FR" is French, but "english" is nothing. Every Chinese locale goes to zh_Hans,
// Traditional ones included, and "no" and "nn" go to "nb". Having a code here does not mean that
// tables exist for it; that is checked later, at the launch.
TEST(SystemLanguage, LocaleMapsToASupportedCodeByItsLanguage) {
    const struct {
        const char* locale;
        std::optional<std::string_view> code;
    } cases[] = {
        {"en", "en"},
        {"en-US", "en"},
        {"en_GB.UTF-8", "en"},
        {"fr-CA", "fr"},
        {"FR", "fr"},
        {"de_AT", "de"},
        {"zh-CN", "zh_Hans"},
        {"zh-Hans", "zh_Hans"},
        {"zh_Hans", "zh_Hans"},
        {"zh-TW", "zh_Hans"},
        {"zh-Hant-HK", "zh_Hans"},
        {"no", "nb"},
        {"nb-NO", "nb"},
        {"nn", "nb"},
        {"ja-JP", "ja"},
        {"da", "da"},
        {"pt", std::nullopt},
        {"pt-BR", std::nullopt},
        {"C", std::nullopt},
        {"", std::nullopt},
        {"english", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(supportedLanguageForLocale(c.locale), c.code) << c.locale;
}

TEST_F(SaveFilesTest, FirstLaunchInALanguageWithoutTablesIsEnglish) {
    for (const char* system : {"pt-BR", "ja-JP", ""}) {  // no match; a match without tables
        // Without this the second round would read the "en" saved by the first and never look at
        // the system language. In the first round there is no file yet, and remove simply returns
        // false.
        std::filesystem::remove(dir / "userdata.txt");
        launch(system);
        EXPECT_EQ(game->userSettings[languageCode], "en") << system;
        EXPECT_EQ(fileLines(dir.read("userdata.txt"))[4], "en");
    }
}

TEST_F(SaveFilesTest, RelaunchReadsBackEveryValueAsItsKind) {
    launch();
    game->userSettings[continueAvailable] = true;
    game->userSettings[musicVolume] = 200.0 / 464.0;
    game->userSettings[lastRoomScene] = "kv_creek1";
    game->userSettings[journalPageIndex] = 4;
    game->gameData[fireLit] = true;
    // The positions must stay a set without repeats. Mushroom 3 starts at 5 and mushroom 7 at 10;
    // changing only one of them would put two in the same place, and the load would set the whole
    // display back to its defaults.
    game->gameData[mushroomPosition(3)] = 10;  // swapped with mushroom 7
    game->gameData[mushroomPosition(7)] = 5;
    game->gameData[castImprint2Angle] = -17;
    game->gameData[reservedSlot254] = true;
    game->inv.push_back(en(geocacheCanister));
    game->inv.push_back(en(vaseShard1));
    game->removedHints[hintLureCatFromTree] = 0;
    // With no cool-down running, saveRemovedHints below also moves the current hint to the lowest
    // one still open. Hint 1 has just been removed, hence the 2 expected after the relaunch.
    game->hintTimeRemaining = 0;
    files->saveUserSettings();
    files->saveGameData();
    files->saveInventory();
    files->saveRemovedHints();
    // Writes two files: the tile becomes the map setting in userdata.txt, and 17 joins the list in
    // maplocations.txt.
    files->saveMapLocation(17);
    // 200 / 464 is 0.431034482758620689..., written here with 14 digits. The value read back is
    // therefore not the same double, and the check after the relaunch allows a difference of
    // 1e-13.
    EXPECT_EQ(fileLines(dir.read("userdata.txt"))[1], "0.43103448275862");
    // Copied now, because launch() destroys the game object it would be compared with.
    const GameState saved = *game;

    launch();
    EXPECT_TRUE(game->userSettings[continueAvailable] == true);
    EXPECT_NEAR(game->userSettings[musicVolume].number(), 200.0 / 464.0, 1e-13);
    EXPECT_TRUE(game->userSettings[journalPageIndex] == 4);
    EXPECT_TRUE(game->userSettings[mapTile] == 17);  // a number again, not the text "17"
    EXPECT_EQ(game->userSettings[lastRoomScene], "kv_creek1");
    EXPECT_EQ(game->gameData, saved.gameData);
    EXPECT_EQ(game->inv, saved.inv);
    EXPECT_EQ(game->unlockedMapLocations, (OneBasedList<int>{3, 17}));
    EXPECT_EQ(game->removedHints, saved.removedHints);
    EXPECT_EQ(game->currentHint, 2);
    EXPECT_EQ(game->unlockedJournalPages, saved.unlockedJournalPages);
}

TEST_F(SaveFilesTest, RunningCoolDownResumesAtLaunch) {
    // This first launch only creates a full set of files, one of which is then replaced; the
    // second launch is the one under test. It adds nothing to the countdown count, as its
    // remaining time is 0.
    launch();
    dir.write("hinttimeremaining.txt", "412000");
    launch();
    EXPECT_EQ(game->hintTimeRemaining, 412000);
    EXPECT_TRUE(game->hintIsDecrementing);
    EXPECT_EQ(countdownsStarted, 1);
}

TEST_F(SaveFilesTest, DamagedFilesLoadWithoutCrashAndKeepDefaults) {
    launch();
    // Seven lines instead of nine, and only the third, 0.3, is a value its setting can hold. The
    // two missing lines leave their settings at the defaults.
    dir.write("userdata.txt", lines({"yes", "loud", "0.3", "../../../etc/passwd", "xx_evil", "99", "1.5"}));
    // The first five slots are flags. Only the exact words count, so "TRUE" is refused just as "7"
    // and the empty line are.
    std::vector<std::string> slots = {"true", "7", "garbage", "", "TRUE"};
    // Fills up to slot 19, so that the next line added is slot 20, the first mushroom position.
    slots.resize(19, "false");
    slots.push_back("true");   // 20: a number slot
    slots.push_back("2.5");    // 21: not whole
    slots.push_back("11");     // 22: beyond the ten positions
    slots.push_back(" 4 \r");  // 23: a position, but the one mushroom 8 holds
    // The file stops after slot 23. Slot 23, trimmed, reads as 4, and mushroom 8, whose line is
    // missing, keeps its default of 4. The repeat is thus between a value that was read and a
    // default, and it still resets all ten positions.
    dir.write("gamedata.txt", lines(slots));
    dir.write("inventory.txt", lines({en(hatchet), "nonsense *99*", "", en(hatchet) + " ", en(catFood)}));
    // Journal pages are taken as a whole or not at all: one bad entry brings back the default
    // list, whereas the map and the satchel drop just the entries they cannot use.
    dir.write("journalpages.txt", lines({"page1", "../../x"}));
    dir.write("maplocations.txt", lines({"3", "foo", "12", "4.5"}));
    // A hint state is 0 or 1, and a bad line still keeps its place: lines two and three fall back
    // to 1, and the 0 on line four belongs to hint 4.
    dir.write("removedhints.txt", lines({"0", "x", "7", "0"}));
    dir.write("hinttimeremaining.txt", "soon");
    dir.write("currenthint.txt", "99");
    launch();

    const auto defaults = GameState::defaultUserSettings();
    EXPECT_EQ(game->userSettings[continueAvailable], false);
    EXPECT_EQ(game->userSettings[musicVolume], 0.5);
    EXPECT_EQ(game->userSettings[soundVolume], 0.3);
    EXPECT_EQ(game->userSettings[lastRoomScene], "kv_frontofhouse");
    EXPECT_EQ(game->userSettings[languageCode], "en");
    EXPECT_EQ(game->userSettings[journalPageIndex], 1);
    EXPECT_EQ(game->userSettings[continueHudGuard], 1);
    EXPECT_EQ(game->userSettings[mapTile], defaults[mapTile]);
    EXPECT_EQ(game->userSettings[spareSetting9], "nil");
    // Refusing the saved language must not leave the game without texts; the English item names
    // are bound instead.
    EXPECT_TRUE(game->invnames.isBound());

    EXPECT_EQ(game->gameData[fireLit], true);
    for (int slot : {2, 3, 4, 5}) EXPECT_EQ(game->gameData[slot], false) << slot;
    // Two mushrooms in position 4: the display starts over.
    for (int i = 1; i <= mushroomPositionCount; ++i)
        EXPECT_EQ(game->gameData[mushroomPosition(i)], GameState::defaultGameData()[mushroomPosition(i)]);
    EXPECT_EQ(game->gameData[boxTrapDown], true);  // beyond the short file

    EXPECT_EQ(game->inv, (OneBasedList<std::string>{en(hatchet), en(catFood)}));
    EXPECT_EQ(game->unlockedJournalPages, GameState::defaultJournalPages());
    EXPECT_EQ(game->unlockedMapLocations, (OneBasedList<int>{3, 12}));
    // An assertion, not an expectation, because the checks below index into the list.
    ASSERT_EQ(game->removedHints.size(), 44);
    EXPECT_EQ(game->removedHints[1], 0);
    EXPECT_EQ(game->removedHints[2], 1);
    EXPECT_EQ(game->removedHints[3], 1);
    EXPECT_EQ(game->removedHints[4], 0);
    EXPECT_EQ(game->removedHints[44], 1);
    EXPECT_EQ(game->hintTimeRemaining, 0);
    EXPECT_EQ(countdownsStarted, 0);
    EXPECT_EQ(game->currentHint, 1);
}

TEST_F(SaveFilesTest, BinaryGarbageAndEmptyFilesLoadAsDefaults) {
    // The explicit length is needed because the text starts with a zero byte, which would
    // otherwise end it at once.
    const std::string garbage("\0\xff\xfe\n\n\x01true\r\r\n\x80\x80", 14);
    for (const auto& contents : {garbage, std::string()}) {
        for (const char* file :
             {"userdata.txt", "gamedata.txt", "inventory.txt", "journalpages.txt", "maplocations.txt",
              "removedhints.txt", "hinttimeremaining.txt", "currenthint.txt"})
            dir.write(file, contents);
        launch();
        // A game object that has never been near a file, so its values are the defaults to compare
        // with.
        GameState fresh;
        EXPECT_EQ(game->userSettings, fresh.userSettings);
        EXPECT_EQ(game->gameData, fresh.gameData);
        EXPECT_TRUE(game->inv.empty());
        EXPECT_EQ(game->unlockedJournalPages, fresh.unlockedJournalPages);
        EXPECT_EQ(game->removedHints, OneBasedList<int>(std::vector<int>(44, 1)));
        EXPECT_EQ(game->currentHint, 1);
        EXPECT_EQ(game->hintTimeRemaining, 0);
    }
}

// What each file can be damaged into, and the one thing its load then does. Every case starts from the
// files of a first launch, replaces one of them and launches again.
TEST_F(SaveFilesTest, DamagedInputsLoadOnlyWhatTheirSlotsCanHold) {
    const std::string bom = "\xEF\xBB\xBF";
    // One byte over the limit, the shortest line that has to be dropped.
    const std::string longLine(SaveFiles::maxLineBytes + 1, 'x');
    // A valid file whose volumes, room, page, tile and first flag all differ from the defaults, so
    // a check can tell a line that was read from one that was passed over.
    std::vector<std::string> settings = {"true", "0.25", "0.75", "kv_creek1", "en", "3", "1", "14", "nil"};
    // Setting numbers start at 1, so settingsWith(2, "loud") replaces the music volume at index 1.
    // It works on a copy, which keeps the cases independent of each other.
    const auto settingsWith = [&settings](int setting, const std::string& line) {
        auto changed = settings;
        changed[static_cast<std::size_t>(setting - 1)] = line;
        return lines(changed);
    };
    const auto slotsWith = [](std::initializer_list<std::pair<int, std::string>> changes) {
        auto slots = defaultGameDataLines();
        for (const auto& [slot, line] : changes) slots[static_cast<std::size_t>(slot - 1)] = line;
        return lines(slots);
    };
    const auto repeated = [](const std::string& line, std::size_t times) {
        std::string contents;
        for (std::size_t i = 0; i < times; ++i) contents += line + "\n";
        return contents;
    };
    const auto defaults = GameState::defaultUserSettings();
    const auto defaultSlots = GameState::defaultGameData();

    struct Case {
        const char* what;
        const char* file;
        std::string contents;
        std::function<void(const GameState&)> check;
    };
    // Some contents sit right at a bound. With maxFileBytes - 3 newlines before the hatchet, only
    // three bytes of its name lie inside the size limit, and that stump is no item. With a hundred
    // lines of "3" before it, the tile 14 comes after as many lines as the grid has tiles, so it
    // is dropped although just one tile was found.
    const Case cases[] = {
        {"settings cut short", "userdata.txt", "true\n0.2",
         [&](const GameState& g) {
             EXPECT_EQ(g.userSettings[continueAvailable], true);
             // The last line has no newline and is still taken as a complete value.
             EXPECT_EQ(g.userSettings[musicVolume], 0.2);
             EXPECT_EQ(g.userSettings[lastRoomScene], defaults[lastRoomScene]);
         }},
        {"a volume of the wrong kind", "userdata.txt", settingsWith(2, "loud"),
         [&](const GameState& g) {
             EXPECT_EQ(g.userSettings[musicVolume], 0.5);
             EXPECT_EQ(g.userSettings[soundVolume], 0.75);
         }},
        {"volumes out of range", "userdata.txt", settingsWith(2, "1.5"),
         [&](const GameState& g) { EXPECT_EQ(g.userSettings[musicVolume], 0.5); }},
        {"a negative volume", "userdata.txt", settingsWith(3, "-0.1"),
         [&](const GameState& g) { EXPECT_EQ(g.userSettings[soundVolume], 0.1); }},
        {"the largest whole number as the map tile", "userdata.txt", settingsWith(8, "2147483647"),
         [&](const GameState& g) {
             // Tiles run up to 99. A number beyond that falls back to the default tile 5; it is
             // not cut down to the nearest valid one.
             EXPECT_EQ(g.userSettings[mapTile], 5);
             EXPECT_EQ(g.userSettings[journalPageIndex], 3);
         }},
        {"a map tile off the grid", "userdata.txt", settingsWith(8, "100"),
         [&](const GameState& g) { EXPECT_EQ(g.userSettings[mapTile], 5); }},
        {"the guard that is always 1", "userdata.txt", settingsWith(7, "7"),
         [&](const GameState& g) { EXPECT_EQ(g.userSettings[continueHudGuard], 1); }},
        {"a stray byte in the spare setting", "userdata.txt", settingsWith(9, "ni\xffl"),
         [&](const GameState& g) { EXPECT_EQ(g.userSettings[spareSetting9], "ni\xEF\xBF\xBDl"); }},
        {"a cut sequence and an overlong one", "userdata.txt", settingsWith(9, "\xC3 \xC0\xAF \xE2\x82"),
         [&](const GameState& g) {
             // Each byte that is not part of a valid sequence becomes one replacement character of
             // its own: one for the lone C3, two for the overlong C0 AF, and two for E2 82, whose
             // third byte is missing.
             EXPECT_EQ(g.userSettings[spareSetting9],
                       "\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD");
         }},
        {"real UTF-8 stays as it is", "userdata.txt", settingsWith(9, "b\xC3\xA6r \xE2\x82\xAC \xF0\x9F\x90\x88"),
         [&](const GameState& g) {
             // Sequences of two, three and four bytes, so the replacement of bad bytes is shown to
             // leave every valid length alone.
             EXPECT_EQ(g.userSettings[spareSetting9], "b\xC3\xA6r \xE2\x82\xAC \xF0\x9F\x90\x88");
         }},
        {"a byte-order mark", "userdata.txt", bom + lines(settings),
         [&](const GameState& g) {
             // The mark has to be removed before the first line is read; left in place, it would
             // be part of the word "true" and the flag would be refused.
             EXPECT_EQ(g.userSettings[continueAvailable], true);
             EXPECT_EQ(g.userSettings[mapTile], 14);
         }},
        {"a line too long to be a value", "userdata.txt", settingsWith(9, longLine),
         [&](const GameState& g) {
             EXPECT_EQ(g.userSettings[spareSetting9], "nil");
             EXPECT_EQ(g.userSettings[continueAvailable], true);
         }},
        {"two mushrooms in one place", "gamedata.txt", slotsWith({{1, "true"}, {20, "7"}}),
         [&](const GameState& g) {
             // The reset stays within the mushrooms: the flag from the same file is kept.
             EXPECT_EQ(g.gameData[fireLit], true);
             for (int i = 1; i <= mushroomPositionCount; ++i)
                 EXPECT_EQ(g.gameData[mushroomPosition(i)], defaultSlots[mushroomPosition(i)]);
         }},
        {"mushrooms swapped", "gamedata.txt", slotsWith({{20, "7"}, {21, "3"}}),
         [&](const GameState& g) {
             // Slots 20 and 21 trade their 3 and 7. There is still no repeat among the ten, so the
             // new order is accepted.
             EXPECT_EQ(g.gameData[mushroomPosition(1)], 7);
             EXPECT_EQ(g.gameData[mushroomPosition(2)], 3);
         }},
        {"numbered slots out of range", "gamedata.txt",
         slotsWith({{topPhotoNumber, "7"}, {castImprint1, "2147483647"}, {tunnelEntryPipe, "-1"}}),
         [&](const GameState& g) {
             for (int slot : {topPhotoNumber, castImprint1, tunnelEntryPipe})
                 EXPECT_EQ(g.gameData[slot], defaultSlots[slot]) << slot;
         }},
        {"a file past the size bound", "gamedata.txt",
         slotsWith({{fireLit, "true"}}) + std::string(SaveFiles::maxFileBytes, '7'),
         [&](const GameState& g) { EXPECT_EQ(g.gameData[fireLit], true); }},
        {"a satchel of a million lines", "inventory.txt", repeated(en(hatchet), 1000000),
         [&](const GameState& g) { EXPECT_EQ(g.inv, OneBasedList<std::string>{en(hatchet)}); }},
        // Each item once, where it first stands; the copies of an item (their entries end in a copy digit)
        // are items of their own, and an entry of another language is its item too.
        {"every line twice", "inventory.txt",
         lines({en(vaseShard1), en(hatchet), en(vaseShard2), en(vaseShard1), en(hatchet), de(vaseShard2),
                en(bottleCap1), en(bottleCap1)}),
         [&](const GameState& g) {
             // Eight lines come down to four items. The German entry for the second shard is
             // turned into its English name first and is then a repeat of the third line.
             EXPECT_EQ(g.inv, (OneBasedList<std::string>{en(vaseShard1), en(hatchet), en(vaseShard2),
                                                         en(bottleCap1)}));
         }},
        {"a satchel line too long", "inventory.txt", lines({en(catFood), longLine, en(bugle)}),
         [&](const GameState& g) { EXPECT_EQ(g.inv, (OneBasedList<std::string>{en(catFood), en(bugle)})); }},
        {"an item cut at the size bound", "inventory.txt",
         std::string(SaveFiles::maxFileBytes - 3, '\n') + en(hatchet),
         [&](const GameState& g) { EXPECT_TRUE(g.inv.empty()); }},
        {"twelve journal pages", "journalpages.txt", lines({"page1", "page2", "page3", "page4", "page5", "page6",
                                                             "page7", "page8", "page9", "page10", "page11",
                                                             "page9"}),
         [&](const GameState& g) { EXPECT_EQ(g.unlockedJournalPages, GameState::defaultJournalPages()); }},
        {"tiles off the grid and repeated", "maplocations.txt",
         lines({"3", "2147483647", "0", "-5", "100", "14", "3", "99"}),
         [&](const GameState& g) { EXPECT_EQ(g.unlockedMapLocations, (OneBasedList<int>{3, 14, 99})); }},
        {"more tiles than the grid has", "maplocations.txt", repeated("3", 100) + "14\n",
         [&](const GameState& g) { EXPECT_EQ(g.unlockedMapLocations, (OneBasedList<int>{3})); }},
        {"more hint states than hints", "removedhints.txt", repeated("0", 1000),
         [&](const GameState& g) {
             EXPECT_EQ(g.removedHints, OneBasedList<int>(std::vector<int>(hintCount, 0)));
         }},
        {"a cool-down longer than the hint delay", "hinttimeremaining.txt", "2147483647",
         [&](const GameState& g) {
             // A time over the limit counts as no cool-down at all, so the player does not have to
             // wait for it.
             EXPECT_EQ(g.hintTimeRemaining, 0);
             EXPECT_FALSE(g.hintIsDecrementing);
         }},
        {"a hint beyond the table", "currenthint.txt", "45",
         [&](const GameState& g) { EXPECT_EQ(g.currentHint, 1); }},
        {"a current hint after a byte-order mark", "currenthint.txt", bom + "7",
         [&](const GameState& g) { EXPECT_EQ(g.currentHint, 7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the folder for each case, so that copies kept aside by the one before cannot
        // change the names or the outcome of the next.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove_all(entry.path());
        // Writes eight sound files. Only the one replaced afterwards is damaged, so what the check
        // finds comes from that file.
        launch();
        dir.write(c.file, c.contents);
        launch();
        c.check(*game);
    }
    // The log is never cleared in this test, so messages from different cases can be looked up
    // together here.
    EXPECT_TRUE(wasLogged("inventory.txt has more lines than its 77 values; the rest is dropped"));
    EXPECT_TRUE(wasLogged("gamedata.txt is larger than 262144 bytes; the rest is dropped"));
    EXPECT_TRUE(wasLogged("line 9 of userdata.txt is longer than 1024 bytes; it is dropped"));
}

TEST_F(SaveFilesTest, UnreadableFileIsKeptAsideOnceAndTheGameSavesAfresh) {
    launch();
    game->gameData[hatchetTaken] = true;
    files->saveGameData();
    const auto saved = dir.read("gamedata.txt");
    // A file the game cannot read: without read permission, or (for a test run as root) a pipe, which the
    // load must not even open.
    const auto makeUnreadable = [this](const char* file) {
        // Root can read a file whatever its permissions say, so taking them away would prove
        // nothing. Opening a pipe for reading waits until someone writes to it, so a load that
        // tried would hang the test.
        if (geteuid() == 0) {
            std::filesystem::remove(dir / file);
            // A failed assertion leaves only this lambda; the test around it goes on.
            ASSERT_EQ(mkfifo((dir / file).c_str(), 0600), 0);
        } else {
            std::filesystem::permissions(dir / file, std::filesystem::perms::none);
        }
    };
    makeUnreadable("gamedata.txt");
    launch();
    EXPECT_EQ(game->gameData, GameState::defaultGameData());
    EXPECT_TRUE(wasLogged("gamedata.txt cannot be read; it is kept as gamedata.txt.unreadable"));
    ASSERT_TRUE(dir.exists("gamedata.txt.unreadable"));
    EXPECT_FALSE(dir.exists("gamedata.txt"));
    // Play goes on and saves as usual, beside the copy.
    game->gameData[bugleTaken] = true;
    // Saving works again because the unreadable file was moved to another name, which leaves its
    // own name free.
    EXPECT_TRUE(files->saveGameData());
    launch();
    EXPECT_TRUE(game->gameData[bugleTaken]);

    // A second unreadable file keeps the first copy and takes the next name.
    makeUnreadable("gamedata.txt");
    launch();
    EXPECT_TRUE(dir.exists("gamedata.txt.unreadable"));
    EXPECT_TRUE(dir.exists("gamedata.txt.unreadable.2"));
    // As root the copies are pipes and have no contents to compare. Otherwise the permission taken
    // away above has to be given back before the test can read the copy.
    if (geteuid() != 0) {
        std::filesystem::permissions(dir / "gamedata.txt.unreadable", std::filesystem::perms::owner_read);
        EXPECT_EQ(dir.read("gamedata.txt.unreadable"), saved);
    }
}

TEST_F(SaveFilesTest, UnreadableSaveFileIsNeitherReadNorOverwritten) {
    launch();
    // A folder where a file should be: it exists, but cannot be read (as with a permission problem).
    for (const char* file : {"userdata.txt", "gamedata.txt", "inventory.txt", "removedhints.txt"}) {
        std::filesystem::remove(dir / file);
        // The inner folder makes the outer one non-empty, and std::filesystem::remove refuses such
        // a folder. Finding it afterwards shows that the load and the saves did not clear the
        // path.
        std::filesystem::create_directories(dir / file / "keep");
    }
    launch("de-DE");
    EXPECT_EQ(game->userSettings, GameState::defaultUserSettings());  // not the system language either
    EXPECT_EQ(game->gameData, GameState::defaultGameData());
    for (const char* file : {"userdata.txt", "gamedata.txt", "inventory.txt", "removedhints.txt"}) {
        EXPECT_TRUE(std::filesystem::is_directory(dir / file / "keep")) << file;
        EXPECT_TRUE(wasLogged(std::string(file) + " is a folder, not a file; it is left alone")) << file;
    }
    // Later saves fail quietly and the game goes on.
    game->gameData[fireLit] = true;
    // Writing is not in the background here, so the failure is already known when the save
    // returns.
    EXPECT_FALSE(files->saveGameData());
    EXPECT_TRUE(game->gameData[fireLit]);
}

// Saves written by the writer thread: the latest contents land, a load or a quit right after a save finds
// it, and a failed write is told at the next flush with the old file whole.
TEST_F(SaveFilesTest, SavesInTheBackgroundLandWholeAndInTime) {
    launch();
    files->writeInBackground();
    // Three saves in quick succession, with the last value equal to the first. Whether or not the
    // writer gets to the one in the middle, the file has to end with the last.
    for (bool lit : {true, false, true}) {
        game->gameData[fireLit] = lit;
        // True here says only that the save was accepted; whether it reached the disk is told by
        // flush().
        EXPECT_TRUE(files->saveGameData());
    }
    game->currentHint = 2;
    files->saveCurrentHint();
    EXPECT_TRUE(files->flush());
    EXPECT_EQ(fileLines(dir.read("gamedata.txt"))[fireLit - 1], "true");
    EXPECT_EQ(dir.read("currenthint.txt"), "2");

    // A load waits for the saves still on their way.
    game->gameData[hatchetTaken] = true;
    files->saveGameData();
    // Changes memory but not the file, so the true found after the load can only have come from
    // the save before it.
    game->gameData[hatchetTaken] = false;
    files->loadGameData();
    EXPECT_TRUE(game->gameData[hatchetTaken]);

    const auto saved = dir.read("gamedata.txt");
    blockWrites("gamedata.txt");
    game->gameData[bugleTaken] = true;
    files->saveGameData();
    // The failure could not be returned by saveGameData, which had long finished, so it comes out
    // here.
    EXPECT_FALSE(files->flush());
    EXPECT_EQ(dir.read("gamedata.txt"), saved);
    unblockWrites("gamedata.txt");
    EXPECT_TRUE(files->flush());

    // Quitting right after a save: the writer finishes it before the game is gone.
    files->saveGameData();
    launch();
    EXPECT_TRUE(game->gameData[bugleTaken]);
}

// New contents go to a file with ".tmp" added to its name and replace the real one by a rename. A
// write that breaks off before that leaves a useless temporary and the earlier save as it was.
TEST_F(SaveFilesTest, CrashBeforeTheRenameKeepsTheSavedGame) {
    launch();
    game->gameData[hatchetTaken] = true;
    ASSERT_TRUE(files->saveGameData());
    const auto saved = dir.read("gamedata.txt");

    dir.write("gamedata.txt.tmp", "true\nfal");  // the write that was cut short
    launch();
    EXPECT_TRUE(game->gameData[hatchetTaken]);

    blockWrites("gamedata.txt");  // the next write cannot even start (a full disk)
    game->gameData[bugleTaken] = true;
    EXPECT_FALSE(files->saveGameData());
    EXPECT_EQ(dir.read("gamedata.txt"), saved);
    unblockWrites("gamedata.txt");
    EXPECT_TRUE(files->saveGameData());
    launch();
    EXPECT_TRUE(game->gameData[bugleTaken]);
}

TEST_F(SaveFilesTest, StartUpRemovesOnlyTheGamesOwnStaleTemporaries) {
    launch();
    dir.write("gamedata.txt.tmp", "true\nfal");
    dir.write("currenthint.txt.tmp", "");
    // Has the same ending as the others, but notes.txt is not one of the eight save files, so this
    // one must stay.
    dir.write("notes.txt.tmp", "the player's own");
    // A name the game does use, but a folder: start-up removes files only.
    std::filesystem::create_directory(dir / "inventory.txt.tmp");
    launch();
    EXPECT_FALSE(dir.exists("gamedata.txt.tmp"));
    EXPECT_FALSE(dir.exists("currenthint.txt.tmp"));
    EXPECT_TRUE(dir.exists("notes.txt.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "inventory.txt.tmp"));
    EXPECT_TRUE(wasLogged("removed gamedata.txt.tmp, left by a save that was cut short"));
}

// A write that fails (a disk full for a moment) waits, whole, with the other files of its moment: the folder
// keeps the moment before until the next save, or the end of the game, writes them all.
TEST_F(SaveFilesTest, FailedWriteWaitsWholeForTheNextSaveOrTheEnd) {
    launch();
    files->writeInBackground();
    // Both files as one text, so a change in either would show.
    const auto before = dir.read("gamedata.txt") + dir.read("inventory.txt");
    // Only the satchel is blocked, yet gamedata.txt has to stay old as well: in the background the
    // files of one moment replace the old ones together or not at all.
    blockWrites("inventory.txt");
    game->gameData[bugleTaken] = true;
    files->saveGameData();
    game->inv.push_back(en(bugle));
    files->saveInventory();
    EXPECT_FALSE(files->flush());
    EXPECT_EQ(dir.read("gamedata.txt") + dir.read("inventory.txt"), before);
    // A write failed by the hook is reported with the same error as a full disk.
    EXPECT_TRUE(wasLogged("cannot save (inventory.txt: " + std::string(std::strerror(ENOSPC)) + ")"));
    unblockWrites("inventory.txt");
    game->currentHint = 3;
    files->saveCurrentHint();  // the next save takes the waiting files with it
    EXPECT_TRUE(files->flush());
    EXPECT_EQ(dir.read("inventory.txt"), lines({en(bugle)}));
    EXPECT_EQ(fileLines(dir.read("gamedata.txt"))[bugleTaken - 1], "true");

    blockWrites("gamedata.txt");
    game->gameData[fireLit] = true;
    files->saveGameData();
    EXPECT_FALSE(files->flush());
    unblockWrites("gamedata.txt");
    launch();  // the game ends with no save after the failed one: its end writes it
    EXPECT_TRUE(game->gameData[fireLit]);
}

// A file the load reads only in part: a copy of it as it was is kept before any save overwrites it, and the
// log says what was not read. A file as the game writes it is no such file.
TEST_F(SaveFilesTest, DamagedFileIsKeptAsideAndTheLogSaysWhatWasNotRead) {
    auto slots = defaultGameDataLines();
    slots[0] = "true";
    // Default slots with the fire lit. In every case below the load should end at exactly this
    // state, so the next save writes this text.
    const std::string whole = lines(slots);
    const struct {
        std::string contents;
        const char* says;
    } damaged[] = {
        {whole.substr(0, whole.find('\n', 600) + 3), "it ends mid-line; it ends after "},
        {std::string("true\n\0\0\0\n", 10), "bytes that are not text"},
        {"true\nfals\xC3\n", "bytes that are not text"},
        {"true\nmaybe\n", "it ends after 2 of its 254 lines; 1 value is not one its line can hold"},
    };
    for (const auto& each : damaged) {
        // Starts with an empty folder, so the copy gets the plain name "gamedata.txt.damaged" each
        // time and not a numbered one.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        launch();
        dir.write("gamedata.txt", each.contents);
        // Drops the lines of the healthy launch and of earlier rounds; what follows is about the
        // damaged file alone.
        logged.clear();
        launch();
        EXPECT_TRUE(game->gameData[fireLit]) << each.says;  // what could be read is taken
        EXPECT_TRUE(wasLogged("gamedata.txt is damaged (")) << each.says;
        EXPECT_TRUE(wasLogged(each.says)) << logged.back();
        EXPECT_TRUE(wasLogged("the file as it was is kept as gamedata.txt.damaged")) << each.says;
        files->saveGameData();
        // Compared after a save, because that is when the damaged original is overwritten. The
        // copy must have the same bytes, the unreadable ones included.
        EXPECT_EQ(dir.read("gamedata.txt.damaged"), each.contents);
        EXPECT_EQ(dir.read("gamedata.txt"), whole);
    }
    logged.clear();
    launch();
    EXPECT_FALSE(wasLogged("damaged"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}),
              9);  // one copy, of the last
}

// A take changes three files in one moment: the hint it solves, its slot and the satchel. A kill at each step
// of their commit, played by stopping every write there: the next launch finds the three files as they were
// before the take or all three as after it, never a mix.
TEST_F(SaveFilesTest, KillDuringACommitLeavesTheMomentBeforeOrAfter) {
    using platform::WriteStep;
    // The steps in the order a commit takes them. Up to the written record the old files count;
    // from the committed step on the new ones do, and the next launch finishes the renames that
    // were not made.
    for (const auto& [step, isAfter] : {std::pair{WriteStep::temporariesWritten, false},
                                        {WriteStep::recordWritten, false},
                                        {WriteStep::committed, true},
                                        {WriteStep::renamedOne, true},
                                        {WriteStep::renamed, true}}) {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        launch();
        const auto before =
            dir.read("removedhints.txt") + dir.read("gamedata.txt") + dir.read("inventory.txt");
        // Needed for the three saves to form one commit; written at once, each file would be
        // replaced on its own.
        files->writeInBackground();
        // Set after the first launch, whose own writes have to go through.
        stopWritesAt(step);
        game->removedHints[2] = 0;
        files->saveRemovedHints();
        game->gameData[catFoodTaken] = true;
        files->saveGameData();
        game->inv.push_back(en(catFood));
        files->saveInventory();
        // Marks the end of the moment: the three files saved above go to disk as one.
        files->commit();
        // This must come before the stop is lifted, or the last try made here would succeed and no
        // kill would have been played.
        files.reset();  // the game is gone, its last try at the write stopped like the first
        // The next launch has to be free to write, since it may have renames to finish and
        // leftovers to remove.
        stopWritesAt(std::nullopt);

        launch();
        EXPECT_EQ(game->gameData[catFoodTaken].boolean(), isAfter) << static_cast<int>(step);
        EXPECT_EQ(game->inv.contains(en(catFood)), isAfter) << static_cast<int>(step);
        EXPECT_EQ(game->removedHints[2], isAfter ? 0 : 1) << static_cast<int>(step);
        if (!isAfter) {
            EXPECT_EQ(dir.read("removedhints.txt") + dir.read("gamedata.txt") + dir.read("inventory.txt"),
                      before);
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}),
                  8);  // nothing else left
    }
}

TEST_F(SaveFilesTest, MapLocationIsRecordedOnceButTheTileAlwaysSaved) {
    launch();
    files->saveMapLocation(33);
    EXPECT_EQ(dir.read("maplocations.txt"), "3\n33\n");
    // With both files gone, the next save shows which of them it writes.
    std::filesystem::remove(dir / "maplocations.txt");
    std::filesystem::remove(dir / "userdata.txt");

    files->saveMapLocation(33);
    EXPECT_EQ(game->unlockedMapLocations, (OneBasedList<int>{3, 33}));
    EXPECT_FALSE(dir.exists("maplocations.txt"));  // not rewritten
    // Line eight holds the tile. It is saved on each visit, while the list changes only when a
    // tile is new.
    EXPECT_EQ(fileLines(dir.read("userdata.txt"))[7], "33");
    EXPECT_TRUE(game->userSettings[mapTile] == 33);
}

TEST_F(SaveFilesTest, SolvedHintMovesCurrentHintOnlyWithoutCoolDown) {
    launch();
    // Set above the expected result, to show that the choice is the lowest open hint and may move
    // backwards.
    game->currentHint = 5;
    game->removedHints[hintLureCatFromTree] = 0;
    files->saveRemovedHints();
    EXPECT_EQ(game->currentHint, 2);  // lower than before
    EXPECT_EQ(dir.read("currenthint.txt"), "2");

    game->hintTimeRemaining = 300000;
    // Removed so that a write during the cool-down would be noticed. The hint states are still
    // saved then; only the choice of the next hint waits.
    std::filesystem::remove(dir / "currenthint.txt");
    game->removedHints[hintGiveCatToGeneva] = 0;
    files->saveRemovedHints();
    EXPECT_EQ(game->currentHint, 2);
    EXPECT_FALSE(dir.exists("currenthint.txt"));
    EXPECT_EQ(fileLines(dir.read("removedhints.txt"))[1], "0");

    game->hintTimeRemaining = 0;
    for (auto& state : game->removedHints) state = 0;
    files->saveRemovedHints();
    EXPECT_EQ(game->currentHint, 2);  // no open hint: unchanged

    blockWrites("removedhints.txt");  // the file cannot be written: the current hint is not chosen either
    game->removedHints[hintReadGangNote] = 1;
    EXPECT_FALSE(files->saveRemovedHints());
    EXPECT_EQ(game->currentHint, 2);
}

TEST_F(SaveFilesTest, NewGameKeepsTutorialsVolumesAndLanguage) {
    launch("de-DE");
    for (auto& slot : game->gameData) slot = true;  // every flag set, the tutorials and slot 254 among them
    // The loop above also overwrote the mushroom positions, which are numbers; this makes them 1
    // to 10 again, an order that differs from the default.
    for (int i = 1; i <= mushroomPositionCount; ++i) game->gameData[mushroomPosition(i)] = i;
    game->userSettings[continueAvailable] = true;
    game->userSettings[musicVolume] = 0.25;
    game->userSettings[soundVolume] = 0.75;
    game->userSettings[lastRoomScene] = "kv_cave2";
    game->userSettings[journalPageIndex] = 9;
    game->userSettings[mapTile] = 72;
    game->userSettings[spareSetting9] = "kept";
    game->inv.push_back(de(bugle));
    game->unlockedJournalPages.clear();
    game->unlockedMapLocations.push_back(72);
    game->removedHints[hintLureCatFromTree] = 0;
    game->hintTimeRemaining = 300000;
    game->hintIsDecrementing = true;
    game->currentHint = 9;
    game->superItemTutorialIsActive = true;
    // These two describe the running program and are in none of the files, so a reset must leave
    // them as they are.
    game->busy = 2;
    game->returnScene = "kv_cave2";

    files->resetGame();
    // Kept are the two volumes, the language and the ninth setting. The tile goes to 3, the one
    // location known at the start, and not to the 5 that a first launch writes.
    EXPECT_EQ(dir.read("userdata.txt"), "false\n0.25\n0.75\nkv_frontofhouse\nde\n1\n1\n3\nkept\n");
    auto expectedSlots = defaultGameDataLines();
    // The last three slots survive a new game; the other 251 are back at their defaults.
    for (int slot : {252, 253, 254}) expectedSlots[slot - 1] = "true";
    EXPECT_EQ(dir.read("gamedata.txt"), lines(expectedSlots));
    EXPECT_EQ(dir.read("inventory.txt"), "");
    EXPECT_EQ(dir.read("journalpages.txt"), lines({"page1", "page2", "page3", "page4", "page5", "page6",
                                                   "page7", "page8", "page9", "page10", "page11"}));
    EXPECT_EQ(dir.read("maplocations.txt"), "3\n");
    EXPECT_EQ(dir.read("removedhints.txt"), lines(std::vector<std::string>(44, "1")));
    EXPECT_EQ(dir.read("hinttimeremaining.txt"), "0");  // also during a running cool-down
    EXPECT_EQ(dir.read("currenthint.txt"), "1");
    EXPECT_FALSE(game->hintIsDecrementing);
    EXPECT_FALSE(game->superItemTutorialIsActive);
    EXPECT_EQ(game->busy, 2);
    EXPECT_EQ(game->returnScene, "kv_cave2");

    // A relaunch shows that the cool-down was cleared in the file and not just in memory: nothing
    // is left to resume.
    launch();
    EXPECT_EQ(game->hintTimeRemaining, 0);
    EXPECT_EQ(countdownsStarted, 0);
    EXPECT_TRUE(game->gameData[superItemTutorialDone]);
    EXPECT_TRUE(game->gameData[flipTutorialDone]);
}

TEST_F(SaveFilesTest, LanguageChangeCarriesTheSatchelOverByItem) {
    launch();
    // The text that matches no item is dropped by the change; the other four keep their order. The
    // two necklace halves are separate items and must not become one.
    game->inv = {en(geocacheCanister), en(vaseShard1), "no such item", en(caveNecklaceHalf),
                 en(tableNecklaceHalf)};
    game->removedHints[hintGetPastSwan] = 0;
    game->currentHint = 3;
    game->hintTimeRemaining = 120000;

    files->changeLanguage("de");
    // A local list that hides the fixture's tables of the same name for the rest of this test.
    const OneBasedList<std::string> german{de(geocacheCanister), de(vaseShard1), de(caveNecklaceHalf),
                                           de(tableNecklaceHalf)};
    EXPECT_EQ(game->inv, german);
    // The code at the end of the entry comes through unchanged; only the name before it is
    // translated.
    EXPECT_EQ(game->inv[1], "de:geocache canister *3$*");
    EXPECT_EQ(game->invnames[catFood], de(catFood));
    EXPECT_EQ(game->userSettings[languageCode], "de");
    EXPECT_EQ(dir.read("inventory.txt"), lines(german.values()));
    EXPECT_EQ(fileLines(dir.read("userdata.txt"))[4], "de");
    EXPECT_EQ(satchelRebuilds, 1);
    EXPECT_EQ(game->removedHints[hintGetPastSwan], 0);
    EXPECT_EQ(game->currentHint, 3);
    EXPECT_EQ(game->hintTimeRemaining, 120000);

    // Names that are already German must be recognised as their items, or this second change would
    // empty the satchel.
    files->changeLanguage("de");  // the language already chosen
    EXPECT_EQ(game->inv, german);
    files->changeLanguage("en");
    EXPECT_EQ(game->inv, (OneBasedList<std::string>{en(geocacheCanister), en(vaseShard1),
                                                    en(caveNecklaceHalf), en(tableNecklaceHalf)}));

    for (const char* code : {"xx", "pt", "ja", "../de"}) {  // not a language with tables: nothing changes
        files->changeLanguage(code);
        EXPECT_EQ(game->userSettings[languageCode], "en") << code;
    }
    // One rebuild for each accepted change: "de", "de" again and "en". The four refused codes add
    // none.
    EXPECT_EQ(satchelRebuilds, 3);
}

// Without background writing the two files are written one after the other, satchel first and then
// settings, so either write can fail alone. The order matters: a satchel that is ahead of the
// settings can be repaired at the next load.
TEST_F(SaveFilesTest, LanguageChangeCutShortLeavesFilesThatLoadAsOneLanguage) {
    launch();
    game->inv = {en(geocacheCanister), en(bugle)};
    files->saveInventory();

    blockWrites("inventory.txt");  // the satchel cannot be written: the settings are not written either
    files->changeLanguage("de");
    EXPECT_EQ(fileLines(dir.read("userdata.txt"))[4], "en");
    EXPECT_EQ(dir.read("inventory.txt"), lines({en(geocacheCanister), en(bugle)}));
    unblockWrites("inventory.txt");
    // Takes the game back to English while both files can be written, so the second half starts
    // from the same state as the first.
    files->changeLanguage("en");

    blockWrites("userdata.txt");  // the satchel is written, the settings are not
    files->changeLanguage("de");
    EXPECT_EQ(dir.read("inventory.txt"), lines({de(geocacheCanister), de(bugle)}));
    EXPECT_EQ(fileLines(dir.read("userdata.txt"))[4], "en");
    unblockWrites("userdata.txt");
    // The load finds a German satchel beside English settings. The settings decide the language,
    // and each German entry is matched to its item and given its English name, so nothing is lost.
    launch();
    EXPECT_EQ(game->userSettings[languageCode], "en");
    EXPECT_EQ(game->inv, (OneBasedList<std::string>{en(geocacheCanister), en(bugle)}));
}

}  // namespace
}  // namespace creek
