// The game-wide state: every shared value under the name the whole game uses, with its start value.
// Numbered things count from 1 as the game numbers them: gameData[1..254], userSettings[1..9],
// removedHints[1..44], inv[1..n].
#pragma once

#include <stdexcept>
#include <string>

#include "shell/one_based.h"
#include "shell/slots.h"
#include "shell/value.h"
#include "text/text_tables.h"

namespace creek {

// One of the four text tables of the chosen language, read as `gametext[n]`; rebound on a language change.
template <typename Table>
class BoundTable {
  public:
    const auto& operator[](int index) const {
        if (!table_) throw std::logic_error("text table read before it was bound");
        return (*table_)[static_cast<std::size_t>(index)];
    }
    static constexpr int size() { return static_cast<int>(Table::count); }
    void bind(const Table& table) { table_ = &table; }
    bool isBound() const { return table_ != nullptr; }
    const Table* get() const { return table_; }

  private:
    const Table* table_ = nullptr;
};

inline constexpr int journalPageCount = 11;
inline constexpr int firstMapTile = 3;  // the one tile a new game has visited
// The map's grid: 9 columns by 11 rows, numbered from 1 at the bottom left (the lookout, 96, is the highest
// place).
inline constexpr int mapTileCount = 99;
inline constexpr const char* firstRoomScene = "kv_frontofhouse";

struct GameState {
    int busy = 0;                     // input lock: handlers act only while it is 0
    std::string currentInv;           // selected satchel entry, "" when none
    std::string currentInventoryPop;  // module name of the open super-item pop-up, "" when none
    bool isCloseUp = false;
    std::string returnScene = firstRoomScene;  // where the player aids' close button leads
    int hintTimeRemaining = 0;                 // milliseconds until the next hint may be seen
    int hintDelay = 600000;                    // the full hint cool-down
    bool hintIsDecrementing = false;
    int currentHint = 1;
    int currentIncorrectItemTextNumber = 1;
    bool superItemTutorialIsActive = false;
    int totalInstructionsPages = 7;
    int currentInstructionsPage = 1;
    bool isInstructions = false;
    bool isOtherGames2 = false;
    bool fromHQG = true;

    OneBasedList<std::string> inv;  // the satchel: inventory entries in order
    OneBasedList<std::string> unlockedJournalPages = defaultJournalPages();
    OneBasedList<int> unlockedMapLocations{firstMapTile};
    OneBasedList<int> removedHints;  // 1 open, 0 solved; filled when the hint table is bound
    OneBasedArray<Value, userSettingCount> userSettings = defaultUserSettings();
    OneBasedArray<Value, gameDataSlotCount> gameData = defaultGameData();

    BoundTable<text::UiTable> uitext;
    BoundTable<text::GameTable> gametext;
    BoundTable<text::HintTable> hintstext;
    BoundTable<text::ItemNameTable> invnames;

    // Every value back to its start value, tables unbound: the first step of the start-up.
    void setDefaults() { *this = GameState(); }

    static OneBasedArray<Value, gameDataSlotCount> defaultGameData();
    static OneBasedArray<Value, userSettingCount> defaultUserSettings();
    static OneBasedList<std::string> defaultJournalPages();  // "page1" to "page11"
};

}  // namespace creek
