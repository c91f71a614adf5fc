/*
 * Builds the start values that GameState's member initialisers take, so that a fresh GameState,
 * and therefore setDefaults, begins with every slot filled.
 */
#include "shell/game_state.h"

namespace creek {

OneBasedArray<Value, gameDataSlotCount> GameState::defaultGameData() {
    OneBasedArray<Value, gameDataSlotCount> slots;
    // Flags are the common case, so false goes into all slots first and the lines below overwrite
    // the exceptions; run after them, this loop would wipe them.
    for (auto& slot : slots) slot = false;

    // The mushroom display starts shuffled; the feather groups all on colour 2; the wires on position 1.
    constexpr int mushroomStart[mushroomPositionCount] = {3, 7, 5, 8, 1, 9, 10, 4, 2, 6};
    // Positions count from 1 and the array from 0, hence i - 1: position 1 gets 3 and position 10
    // gets 6.
    for (int i = 1; i <= mushroomPositionCount; ++i) slots[mushroomPosition(i)] = mushroomStart[i - 1];
    slots[topPhotoNumber] = 1;
    for (int i = 1; i <= wingFeatherColourCount; ++i) slots[wingFeatherColour(i)] = 2;
    for (int i = 1; i <= toolchestWireCount; ++i) slots[toolchestWire(i)] = 1;
    slots[boxTrapDown] = true;
    slots[castImprint1] = 0;
    slots[castImprint2] = 0;
    slots[castImprint2Angle] = 0;
    slots[tunnelEntryPipe] = 0;
    return slots;
}

OneBasedArray<Value, userSettingCount> GameState::defaultUserSettings() {
    OneBasedArray<Value, userSettingCount> settings;
    settings[continueAvailable] = false;
    settings[musicVolume] = 0.5;
    settings[soundVolume] = 0.1;
    settings[lastRoomScene] = firstRoomScene;
    settings[languageCode] = "en";
    settings[journalPageIndex] = 1;
    settings[continueHudGuard] = 1;
    settings[mapTile] = 5;
    settings[spareSetting9] = "nil";
    return settings;
}

OneBasedList<std::string> GameState::defaultJournalPages() {
    OneBasedList<std::string> pages;
    for (int page = 1; page <= journalPageCount; ++page) pages.push_back("page" + std::to_string(page));
    return pages;
}

}  // namespace creek
