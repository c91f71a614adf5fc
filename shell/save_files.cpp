#include "shell/save_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/locale.h"
#include "shell/hints.h"
#include "shell/inventory_entry.h"
#include "shell/items.h"

namespace creek {

namespace {

// Bytes that are not UTF-8 (a stray byte, a cut sequence, an overlong or surrogate form) become U+FFFD, one
// for each byte that starts no valid sequence, so every text the game holds can be shown and written out.
std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const unsigned char next = byte(i + k);
            valid = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        }
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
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

// The mushroom display holds each of its ten positions once.
bool mushroomsArePermutation(const OneBasedArray<Value, gameDataSlotCount>& slots) {
    std::set<int> positions;
    for (int i = 1; i <= mushroomPositionCount; ++i) positions.insert(slots[mushroomPosition(i)].integer());
    return positions.size() == mushroomPositionCount && *positions.begin() == 1 &&
           *positions.rbegin() == mushroomPositionCount;
}

const std::string* textOf(const std::optional<std::string>& line) { return line ? &*line : nullptr; }

constexpr const char* notText = "bytes that are not text";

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

void SaveFiles::note(const std::string& message) const {
    if (log) log("save files: " + message);
}

SaveFiles::~SaveFiles() { commit(); }

bool SaveFiles::write(const char* file, const std::string& contents) {
    if (leftAlone_.contains(file)) return false;  // a saved game that could not be read may be in its place
    if (writer_) {
        pending_.insert_or_assign(file, contents);
        return true;
    }
    const auto cause = platform::writeFilesTogether(directory_, {{file, contents}});
    if (!cause.empty()) note("cannot save (" + cause + ")");
    return cause.empty();
}

void SaveFiles::writeInBackground(bool durable) {
    if (!writer_)
        writer_ = std::make_unique<SaveWriter>(directory_, durable,
                                               [this](const std::string& line) { note(line); });
}

void SaveFiles::commit() {
    if (!writer_ || pending_.empty()) return;
    writer_->commit(std::move(pending_));
    pending_.clear();
}

bool SaveFiles::flush() {
    commit();
    return !writer_ || writer_->flush();
}

void SaveFiles::finishInterruptedSaves() {
    const auto recovery = platform::finishInterruptedWrite(
        directory_, std::set<std::string>(std::begin(files), std::end(files)));
    const auto listed = [](const std::vector<std::string>& names) {
        std::string list;
        for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
        return list;
    };
    if (!recovery.finished.empty()) note("finished the save of " + listed(recovery.finished) + ", cut short");
    if (recovery.droppedIncomplete) note("dropped a save that was cut short before it was complete");
    for (const auto& temporary : recovery.removedTemporaries)
        note("removed " + temporary + ", left by a save that was cut short");
}

// The file may hold a saved game that a later save must not overwrite: a file is moved aside, once, under a
// name that says why; a folder is left where it is and the file is not saved for the rest of the run.
void SaveFiles::keepUnreadable(const char* file) {
    const auto path = directory_ / file;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        note(std::string(file) + " is a folder, not a file; it is left alone, and the game goes on from the "
                                 "defaults without saving it");
        leftAlone_.insert(file);
        return;
    }
    const auto aside = freeNameBeside(path, unreadableSuffix);
    if (aside.empty())
        error = std::make_error_code(std::errc::file_exists);
    else
        std::filesystem::rename(path, aside, error);
    if (!error) {
        note(std::string(file) + " cannot be read; it is kept as " + aside.filename().string() +
             " and the game goes on from the defaults");
    } else {
        note(std::string(file) + " cannot be read nor moved aside (" + error.message() +
             "); it is left alone, and the game goes on from the defaults without saving it");
        leftAlone_.insert(file);
    }
}

// An earlier copy keeps its name: the new one takes the next free number ("" when a hundred are taken).
std::filesystem::path SaveFiles::freeNameBeside(const std::filesystem::path& path, const char* suffix) {
    std::error_code error;
    for (int copy = 1; copy <= 100; ++copy) {
        auto aside = path;
        aside += std::string(suffix) + (copy == 1 ? "" : "." + std::to_string(copy));
        if (std::filesystem::symlink_status(aside, error).type() == std::filesystem::file_type::not_found)
            return aside;
    }
    return {};
}

// The file is read in part and the next save will overwrite it: the file as it was is kept beside it first,
// so that what the load could not take is not lost for good.
void SaveFiles::keepDamaged(const char* file, const std::string& contents) {
    std::string reasons;
    for (const auto& reason : damage_) reasons += (reasons.empty() ? "" : "; ") + reason;
    if (unreadValues_ > 0)
        reasons += (reasons.empty() ? "" : "; ") + std::to_string(unreadValues_) +
                   (unreadValues_ == 1 ? " value is" : " values are") + " not one its line can hold";
    const auto aside = freeNameBeside(directory_ / file, damagedSuffix);
    const auto failed =
        aside.empty() ? std::string("too many copies") : platform::writeNewFile(aside, contents);
    note(std::string(file) + " is damaged (" + reasons + "); what was not read keeps its value" +
         (failed.empty() ? ", and the file as it was is kept as " + aside.filename().string()
                         : ", and no copy of it could be kept (" + failed + ")"));
}

void SaveFiles::unread() { ++unreadValues_; }

SaveFiles::Lines SaveFiles::linesOf(const char* file, std::string contents, bool cut, std::size_t maxLines) {
    // The two single numbers are written without a line break; every other file ends with one.
    const bool endsWithBreak =
        std::string_view(file) != hintTimeRemainingFile && std::string_view(file) != currentHintFile;
    if (cut) {
        note(std::string(file) + " is larger than " + std::to_string(maxFileBytes) +
             " bytes; the rest is dropped");
        damage_.push_back("larger than " + std::to_string(maxFileBytes) + " bytes");
        // The last line read was cut in two: it is no value.
        const auto lastBreak = contents.rfind('\n');
        contents.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
    }
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::size_t start = contents.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;

    // Lines without their line breaks; a final line break ends the last line rather than starting an empty
    // one. A "\r" left by an editor on Windows is dropped with the break.
    Lines lines;
    while (start < contents.size()) {
        if (lines.size() == maxLines) {
            note(std::string(file) + " has more lines than its " + std::to_string(maxLines) +
                 " values; the rest is dropped");
            damage_.push_back("more lines than its " + std::to_string(maxLines) + " values");
            break;
        }
        auto end = contents.find('\n', start);
        if (end == std::string::npos) {
            end = contents.size();
            if (endsWithBreak) damage_.push_back("it ends mid-line");
        }
        std::string_view line(contents.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.size() > maxLineBytes) {
            note("line " + std::to_string(lines.size() + 1) + " of " + file + " is longer than " +
                 std::to_string(maxLineBytes) + " bytes; it is dropped");
            damage_.push_back("line " + std::to_string(lines.size() + 1) + " is too long");
            lines.push_back(std::nullopt);
        } else {
            auto text = validUtf8(line);
            const bool binary = std::any_of(line.begin(), line.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 && c != '\t';
            });
            if ((binary || text != line) &&
                std::find(damage_.begin(), damage_.end(), notText) == damage_.end())
                damage_.push_back(notText);
            lines.push_back(std::move(text));
        }
        start = end + 1;
    }
    return lines;
}

template <typename Apply, typename WhenMissing>
void SaveFiles::loadOrElse(const char* file, std::size_t maxLines, std::size_t expectedLines,
                           WhenMissing whenMissing, Apply apply) {
    if (writer_) {  // a save still on its way is what the file holds
        commit();
        writer_->wait();
    }
    platform::ReadFailure failure = platform::ReadFailure::none;
    bool cut = false;
    if (auto contents = platform::readTextFile(directory_ / file, &failure, maxFileBytes, &cut)) {
        damage_.clear();
        unreadValues_ = 0;
        const auto lines = linesOf(file, *contents, cut, maxLines);
        apply(lines);
        if (expectedLines && lines.size() < expectedLines)
            damage_.push_back("it ends after " + std::to_string(lines.size()) + " of its " +
                              std::to_string(expectedLines) + " lines");
        if (!damage_.empty() || unreadValues_ > 0) keepDamaged(file, *contents);
    } else if (failure == platform::ReadFailure::missing)
        whenMissing();
    else
        keepUnreadable(file);
}

// Each line as a value of its default's kind, taken where `fits` lets its slot or setting hold it.
template <typename Values, typename Fits>
void SaveFiles::takeValues(Values& values, const Values& defaults, const Lines& lines, Fits fits) {
    for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
        const auto* line = textOf(lines[n - 1]);
        if (!line) continue;
        auto value = Value::parse(*line, defaults[n].kind());
        if (value && fits(n, *value))
            values[n] = std::move(*value);
        else
            unread();
    }
}

template <typename Apply>
void SaveFiles::load(const char* file, bool (SaveFiles::*save)(), std::size_t maxLines,
                     std::size_t expectedLines, Apply apply) {
    loadOrElse(
        file, maxLines, expectedLines, [this, save] { (this->*save)(); }, apply);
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
    // Lines after the ninth are ignored.
    loadOrElse(userSettingsFile, userSettingCount, userSettingCount, firstLaunch, [this](const Lines& lines) {
        takeValues(game_.userSettings, GameState::defaultUserSettings(), lines,
                   [this](int setting, const Value& value) { return fitsSetting(setting, value); });
    });
}

bool SaveFiles::fitsSetting(int setting, const Value& value) const {
    switch (setting) {
        case musicVolume:
        case soundVolume:
            return value.number() >= 0 && value.number() <= 1;
        case lastRoomScene:  // becomes a scene change: only a scene the game has
            return !isKnownScene || isKnownScene(value.text());
        case languageCode:  // picks the tables: only a language the game has
            return hasTables(value.text());
        case journalPageIndex:  // its range is checked once the pages are loaded
            return isWhole(value);
        case continueHudGuard:  // nothing ever changes it
            return value == 1;
        case mapTile:
            return isWhole(value) && value.integer() >= 1 && value.integer() <= mapTileCount;
        default:
            return true;
    }
}

void SaveFiles::loadGameData() {
    // Lines after the 254th are ignored.
    load(
        gameDataFile, &SaveFiles::saveGameData, gameDataSlotCount, gameDataSlotCount,
        [this](const Lines& lines) {
            const auto defaults = GameState::defaultGameData();
            takeValues(game_.gameData, defaults, lines, fitsSlot);
            // Two mushrooms in one position would leave the display unsolvable: it starts over instead.
            if (!mushroomsArePermutation(game_.gameData)) {
                damage_.push_back("two mushrooms in one place");
                note(std::string(gameDataFile) + " puts two mushrooms in one place; the display starts over");
                for (int i = 1; i <= mushroomPositionCount; ++i)
                    game_.gameData[mushroomPosition(i)] = defaults[mushroomPosition(i)];
            }
        });
}

std::optional<int> SaveFiles::itemIndexInAnyLanguage(const std::string& entry) const {
    if (const auto* names = game_.invnames.get())
        if (auto index = itemIndexOf(entry, *names)) return index;
    for (auto code : text::supportedLanguages)
        if (const auto* language = findLanguage_(code))
            if (auto index = itemIndexOf(entry, language->invnames)) return index;
    return text::formerItemIndex(entry);
}

void SaveFiles::loadInventory() {
    // The satchel holds each item of the table at most once.
    load(inventoryFile, &SaveFiles::saveInventory, itemCount, 0, [this](const Lines& lines) {
        game_.inv.clear();
        // An item written twice is kept once, where it first stands (copies of an item, their entries ending
        // in a copy digit, are items of their own).
        const auto keepFirst = [this](std::string item) {
            if (!game_.inv.contains(item)) game_.inv.push_back(std::move(item));
        };
        for (const auto& entry : lines) {
            const auto* line = textOf(entry);
            if (!line) continue;
            if (!game_.invnames.isBound()) {
                keepFirst(*line);
                continue;
            }
            // An entry of another language (a language change cut short between its two writes) comes back
            // as the same item; a line that is no item at all is dropped, since its code would pick modules.
            if (const auto index = itemIndexInAnyLanguage(*line))
                keepFirst(std::string(game_.invnames[*index]));
            else
                unread();
        }
    });
}

void SaveFiles::loadUnlockedJournalPages() {
    load(journalPagesFile, &SaveFiles::saveUnlockedJournalPages, journalPageCount, 0,
         [this](const Lines& lines) {
             // A page name becomes the scene "journal_<page>": take the list only when every page is a real
             // one.
             std::vector<std::string> pages;
             for (const auto& entry : lines) {
                 const auto* page = textOf(entry);
                 if (!page || (isKnownScene && !isKnownScene("journal_" + *page))) return unread();
                 pages.push_back(*page);
             }
             if (!pages.empty()) game_.unlockedJournalPages = OneBasedList<std::string>(std::move(pages));
         });
    const int page = game_.userSettings[journalPageIndex].integer();
    if (page < 1 || page > game_.unlockedJournalPages.size()) game_.userSettings[journalPageIndex] = 1;
}

void SaveFiles::loadUnlockedMapLocations() {
    // Each tile of the grid at most once.
    load(mapLocationsFile, &SaveFiles::saveUnlockedMapLocations, mapTileCount, 0, [this](const Lines& lines) {
        game_.unlockedMapLocations.clear();
        for (const auto& entry : lines) {
            const auto* line = textOf(entry);
            if (!line) continue;
            const auto tile = parseWholeNumber(*line);
            if (tile && *tile >= 1 && *tile <= mapTileCount && !game_.unlockedMapLocations.contains(*tile))
                game_.unlockedMapLocations.push_back(*tile);
            else
                unread();
        }
    });
}

void SaveFiles::loadRemovedHints() {
    // One state per hint of the table: the hint steps index it, so a short file must not shorten it.
    const auto hints = static_cast<std::size_t>(game_.removedHints.size());
    load(removedHintsFile, &SaveFiles::saveRemovedHints, hints, hints, [this](const Lines& lines) {
        for (int hint = 1; hint <= static_cast<int>(lines.size()); ++hint) {
            const auto* line = textOf(lines[hint - 1]);
            const auto state = line ? parseWholeNumber(*line) : std::nullopt;
            if (state == 0 || state == 1)
                game_.removedHints[hint] = *state;
            else if (line)
                unread();
        }
    });
}

void SaveFiles::loadHintTimeRemaining() {
    // Every line is read and the last one that is a time counts; no cool-down is longer than hintDelay.
    load(hintTimeRemainingFile, &SaveFiles::saveHintTimeRemaining, std::numeric_limits<std::size_t>::max(), 0,
         [this](const Lines& lines) {
             for (const auto& entry : lines)
                 if (const auto* line = textOf(entry)) {
                     if (const auto time = parseWholeNumber(*line);
                         time && *time >= 0 && *time <= game_.hintDelay)
                         game_.hintTimeRemaining = *time;
                     else
                         unread();
                 }
         });
    if (game_.hintTimeRemaining > 0) {
        game_.hintIsDecrementing = true;
        if (decrementHint) decrementHint();
    }
}

void SaveFiles::loadCurrentHint() {
    load(currentHintFile, &SaveFiles::saveCurrentHint, std::numeric_limits<std::size_t>::max(), 0,
         [this](const Lines& lines) {
             for (const auto& entry : lines)
                 if (const auto* line = textOf(entry)) {
                     if (const auto hint = parseWholeNumber(*line);
                         hint && *hint >= 1 && *hint <= game_.hintstext.size())
                         game_.currentHint = *hint;
                     else
                         unread();
                 }
         });
}

void SaveFiles::loadAll(std::string_view systemLanguage) {
    finishInterruptedSaves();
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
