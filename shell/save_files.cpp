#include "shell/save_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/locale.h"
#include "shell/inventory_entry.h"

namespace creek {

namespace {

// Lines without their line breaks; a final line break ends the last line rather than starting an empty one.
// A "\r" left by an editor on Windows is dropped with the break.
std::vector<std::string> splitLines(const std::string& contents) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < contents.size()) {
        auto end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        std::string line = contents.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

template <typename Range, typename Format>
std::string joinLines(const Range& values, Format format) {
    std::string contents;
    for (const auto& value : values) {
        contents += format(value);
        contents += '\n';
    }
    return contents;
}

std::optional<int> parseWholeNumber(std::string_view line) {
    const auto number = parseNumber(line);
    if (!number || std::trunc(*number) != *number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

bool isWhole(const Value& value) { return value.isNumber() && value.integer() == value.number(); }

// The numbered slots and the values their scenes can show; anything else in a file is damage.
bool fitsSlot(int slot, const Value& value) {
    if (!value.isNumber()) return true;
    if (!isWhole(value)) return false;
    const int number = value.integer();
    auto within = [number](int low, int high) { return number >= low && number <= high; };
    if (slot >= mushroomPosition(1) && slot <= mushroomPosition(mushroomPositionCount)) return within(1, 10);
    if (slot == topPhotoNumber) return within(1, 6);
    if (slot >= wingFeatherColour(1) && slot <= wingFeatherColour(wingFeatherColourCount))
        return within(1, 4);
    if (slot >= toolchestWire(1) && slot <= toolchestWire(toolchestWireCount)) return within(1, 3);
    if (slot == castImprint1 || slot == castImprint2) return within(0, 38);
    if (slot == castImprint2Angle) return within(-20, 20);
    if (slot == tunnelEntryPipe) return within(0, 4);
    return false;  // every numbered slot is listed above
}

}  // namespace

std::optional<std::string_view> supportedLanguageForLocale(std::string_view locale) {
    static const std::vector<std::string> codes(text::supportedLanguages.begin(), text::supportedLanguages.end());
    const auto match = platform::supportedLanguage(locale, codes);
    if (!match) return std::nullopt;
    for (auto code : text::supportedLanguages)
        if (code == *match) return code;
    return std::nullopt;
}

SaveFiles::SaveFiles(GameState& game, std::filesystem::path documentsDirectory, LanguageLookup findLanguage)
    : game_(game), directory_(std::move(documentsDirectory)), findLanguage_(std::move(findLanguage)) {}

bool SaveFiles::write(const char* file, const std::string& contents) {
    if (writer_) {
        writer_->put(directory_ / file, contents);
        return true;
    }
    return platform::writeTextFileAtomically(directory_ / file, contents);
}

void SaveFiles::writeInBackground() {
    if (!writer_) writer_ = std::make_unique<SaveWriter>();
}

bool SaveFiles::flush() { return !writer_ || writer_->flush(); }

template <typename Apply, typename WhenMissing>
void SaveFiles::loadOrElse(const char* file, WhenMissing whenMissing, Apply apply) {
    if (writer_) writer_->wait();  // a save still on its way is what the file holds
    platform::ReadFailure failure = platform::ReadFailure::none;
    if (const auto contents = platform::readTextFile(directory_ / file, &failure))
        apply(splitLines(*contents));
    else if (failure == platform::ReadFailure::missing)
        whenMissing();
    // Unreadable: a saved game may still be in there, so leave the file alone and play on with the defaults.
}

template <typename Apply>
void SaveFiles::load(const char* file, bool (SaveFiles::*save)(), Apply apply) {
    loadOrElse(
        file, [this, save] { (this->*save)(); }, apply);
}

// ---- Saves ------------------------------------------------------------------------------------------------

bool SaveFiles::saveUserSettings() {
    return write(userSettingsFile,
                 joinLines(game_.userSettings, [](const Value& v) { return v.toString(); }));
}

bool SaveFiles::saveGameData() {
    return write(gameDataFile, joinLines(game_.gameData, [](const Value& v) { return v.toString(); }));
}

bool SaveFiles::saveInventory() {
    return write(inventoryFile, joinLines(game_.inv, [](const std::string& entry) { return entry; }));
}

bool SaveFiles::saveUnlockedJournalPages() {
    return write(journalPagesFile,
                 joinLines(game_.unlockedJournalPages, [](const std::string& page) { return page; }));
}

bool SaveFiles::saveUnlockedMapLocations() {
    return write(mapLocationsFile,
                 joinLines(game_.unlockedMapLocations, [](int tile) { return formatNumber(tile); }));
}

bool SaveFiles::saveHintTimeRemaining() {
    return write(hintTimeRemainingFile, formatNumber(game_.hintTimeRemaining));
}

bool SaveFiles::saveCurrentHint() { return write(currentHintFile, formatNumber(game_.currentHint)); }

bool SaveFiles::saveRemovedHints() {
    if (!write(removedHintsFile,
               joinLines(game_.removedHints, [](int state) { return formatNumber(state); })))
        return false;
    // While a cool-down runs the current hint stays; its end picks the first open hint itself.
    if (game_.hintTimeRemaining == 0) {
        if (const int firstOpen = game_.removedHints.find(1)) {
            game_.currentHint = firstOpen;
            saveCurrentHint();
        }
    }
    return true;
}

void SaveFiles::saveMapLocation(int tile) {
    if (!game_.unlockedMapLocations.contains(tile)) {
        game_.unlockedMapLocations.push_back(tile);
        saveUnlockedMapLocations();
    }
    game_.userSettings[mapTile] = tile;
    saveUserSettings();
}

// ---- Text tables ------------------------------------------------------------------------------------------

// Only a code of the supported list whose tables are built in counts; the code picks the modules to bind.
bool SaveFiles::hasTables(std::string_view code) const {
    return std::find(text::supportedLanguages.begin(), text::supportedLanguages.end(), code) !=
               text::supportedLanguages.end() &&
           findLanguage_(code) != nullptr;
}

const text::LanguageTables* SaveFiles::chosenLanguage() const {
    const auto& code = game_.userSettings[languageCode].text();
    return findLanguage_(hasTables(code) ? std::string_view(code) : std::string_view("en"));
}

void SaveFiles::loadUIText() {
    if (const auto* language = chosenLanguage()) game_.uitext.bind(language->ui);
}

void SaveFiles::loadHintsText() {
    if (const auto* language = chosenLanguage()) game_.hintstext.bind(language->hints);
    game_.removedHints.assign(static_cast<std::size_t>(game_.hintstext.size()), 1);
}

void SaveFiles::loadGameText() {
    if (const auto* language = chosenLanguage()) game_.gametext.bind(language->game);
}

void SaveFiles::loadInventoryNames() {
    if (const auto* language = chosenLanguage()) game_.invnames.bind(language->invnames);
}

// ---- Loads ------------------------------------------------------------------------------------------------

void SaveFiles::loadUserSettings(std::string_view systemLanguage) {
    const auto firstLaunch = [this, systemLanguage] {
        // The system's language when the game has it.
        const auto matched = supportedLanguageForLocale(systemLanguage);
        game_.userSettings[languageCode] = std::string(matched && hasTables(*matched) ? *matched : "en");
        saveUserSettings();
    };
    loadOrElse(userSettingsFile, firstLaunch, [this](const std::vector<std::string>& lines) {
        const auto defaults = GameState::defaultUserSettings();
        for (int setting = 1; setting <= userSettingCount && setting <= static_cast<int>(lines.size());
             ++setting) {
            auto value = Value::parse(lines[setting - 1], defaults[setting].kind());
            if (value && fitsSetting(setting, *value)) game_.userSettings[setting] = std::move(*value);
        }
    });
}

bool SaveFiles::fitsSetting(int setting, const Value& value) const {
    switch (setting) {
        case lastRoomScene:  // becomes a scene change: only a scene the game has
            return !isKnownScene || isKnownScene(value.text());
        case languageCode:  // picks the tables: only a language the game has
            return hasTables(value.text());
        case journalPageIndex:  // its range is checked once the pages are loaded
        case continueHudGuard:
        case mapTile:
            return isWhole(value);
        default:
            return true;
    }
}

void SaveFiles::loadGameData() {
    load(gameDataFile, &SaveFiles::saveGameData, [this](const std::vector<std::string>& lines) {
        const auto defaults = GameState::defaultGameData();
        for (int slot = 1; slot <= gameDataSlotCount && slot <= static_cast<int>(lines.size()); ++slot) {
            auto value = Value::parse(lines[slot - 1], defaults[slot].kind());
            if (value && fitsSlot(slot, *value)) game_.gameData[slot] = std::move(*value);
        }
    });
}

std::optional<int> SaveFiles::itemIndexInAnyLanguage(const std::string& entry) const {
    if (const auto* names = game_.invnames.get())
        if (auto index = itemIndexOf(entry, *names)) return index;
    for (auto code : text::supportedLanguages)
        if (const auto* language = findLanguage_(code))
            if (auto index = itemIndexOf(entry, language->invnames)) return index;
    return std::nullopt;
}

void SaveFiles::loadInventory() {
    load(inventoryFile, &SaveFiles::saveInventory, [this](const std::vector<std::string>& lines) {
        game_.inv.clear();
        for (const auto& line : lines) {
            if (!game_.invnames.isBound()) {
                game_.inv.push_back(line);
                continue;
            }
            // An entry of another language (a language change cut short between its two writes) comes back
            // as the same item; a line that is no item at all is dropped, since its code would pick modules.
            if (const auto index = itemIndexInAnyLanguage(line))
                game_.inv.push_back(std::string(game_.invnames[*index]));
        }
    });
}

void SaveFiles::loadUnlockedJournalPages() {
    load(journalPagesFile, &SaveFiles::saveUnlockedJournalPages,
         [this](const std::vector<std::string>& lines) {
             // A page name becomes the scene "journal_<page>": take the list only when every page is a real
             // one.
             const bool allKnown = std::all_of(lines.begin(), lines.end(), [this](const std::string& page) {
                 return !isKnownScene || isKnownScene("journal_" + page);
             });
             if (!lines.empty() && allKnown) game_.unlockedJournalPages = OneBasedList<std::string>(lines);
         });
    const int page = game_.userSettings[journalPageIndex].integer();
    if (page < 1 || page > game_.unlockedJournalPages.size()) game_.userSettings[journalPageIndex] = 1;
}

void SaveFiles::loadUnlockedMapLocations() {
    load(mapLocationsFile, &SaveFiles::saveUnlockedMapLocations,
         [this](const std::vector<std::string>& lines) {
             game_.unlockedMapLocations.clear();
             for (const auto& line : lines)
                 if (const auto tile = parseWholeNumber(line)) game_.unlockedMapLocations.push_back(*tile);
         });
}

void SaveFiles::loadRemovedHints() {
    load(removedHintsFile, &SaveFiles::saveRemovedHints, [this](const std::vector<std::string>& lines) {
        // One state per hint of the table: the hint steps index it, so a short file must not shorten it.
        for (int hint = 1; hint <= game_.removedHints.size() && hint <= static_cast<int>(lines.size());
             ++hint) {
            const auto state = parseWholeNumber(lines[hint - 1]);
            if (state == 0 || state == 1) game_.removedHints[hint] = *state;
        }
    });
}

void SaveFiles::loadHintTimeRemaining() {
    load(hintTimeRemainingFile, &SaveFiles::saveHintTimeRemaining,
         [this](const std::vector<std::string>& lines) {
             for (const auto& line : lines)
                 if (const auto time = parseWholeNumber(line); time && *time >= 0)
                     game_.hintTimeRemaining = *time;
         });
    if (game_.hintTimeRemaining > 0) {
        game_.hintIsDecrementing = true;
        if (decrementHint) decrementHint();
    }
}

void SaveFiles::loadCurrentHint() {
    load(currentHintFile, &SaveFiles::saveCurrentHint, [this](const std::vector<std::string>& lines) {
        for (const auto& line : lines)
            if (const auto hint = parseWholeNumber(line);
                hint && *hint >= 1 && *hint <= game_.hintstext.size())
                game_.currentHint = *hint;
    });
}

void SaveFiles::loadAll(std::string_view systemLanguage) {
    loadUserSettings(systemLanguage);
    loadUIText();
    loadHintsText();
    loadGameText();
    loadInventoryNames();
    loadInventory();
    loadGameData();
    loadUnlockedJournalPages();
    loadUnlockedMapLocations();
    loadRemovedHints();
    loadHintTimeRemaining();
    loadCurrentHint();
}

// ---- New game and language change -------------------------------------------------------------------------

void SaveFiles::resetGame() {
    const auto settings = GameState::defaultUserSettings();
    for (int setting : {continueAvailable, lastRoomScene, journalPageIndex, continueHudGuard})
        game_.userSettings[setting] = settings[setting];
    game_.userSettings[mapTile] = firstMapTile;
    saveUserSettings();

    game_.inv.clear();
    saveInventory();

    // The last three slots (the two one-time tutorials and the reserved one) survive a new game.
    const auto slots = GameState::defaultGameData();
    for (int slot = 1; slot < superItemTutorialDone; ++slot) game_.gameData[slot] = slots[slot];
    saveGameData();

    game_.unlockedJournalPages = GameState::defaultJournalPages();
    saveUnlockedJournalPages();

    game_.unlockedMapLocations = {firstMapTile};
    saveUnlockedMapLocations();

    game_.removedHints.assign(static_cast<std::size_t>(game_.hintstext.size()), 1);
    saveRemovedHints();

    game_.hintTimeRemaining = 0;
    saveHintTimeRemaining();
    game_.hintIsDecrementing = false;

    game_.currentHint = 1;
    saveCurrentHint();

    game_.superItemTutorialIsActive = false;
}

void SaveFiles::changeLanguage(std::string_view code) {
    if (!hasTables(code)) return;
    const auto& language = *findLanguage_(code);
    game_.userSettings[languageCode] = std::string(language.code);
    game_.gametext.bind(language.game);
    game_.uitext.bind(language.ui);
    game_.hintstext.bind(language.hints);

    // Entries to item indices in the old names, then back to entries in the new ones; no match, no item.
    std::vector<int> items;
    for (const auto& entry : game_.inv)
        if (const auto* names = game_.invnames.get())
            if (const auto index = itemIndexOf(entry, *names)) items.push_back(*index);
    game_.invnames.bind(language.invnames);
    game_.inv.clear();
    for (int item : items) game_.inv.push_back(std::string(game_.invnames[item]));

    // The satchel first and the settings only once it is written: a failed satchel write leaves both files
    // in the old language. Should the settings write fail after it, the load takes the satchel's entries of
    // the other language back as the same items.
    if (saveInventory()) saveUserSettings();
    if (setInventoryItems) setInventoryItems();
}

}  // namespace creek
