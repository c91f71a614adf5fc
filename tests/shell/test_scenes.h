// Scenes for the shell's tests (test_scenes.cpp): each records what the game looked like when it was built.
#pragma once

#include <string>
#include <vector>

#include "shell/game.h"

namespace creek::test {

struct BuildRecord {
    std::string scene;
    std::string returnScene;
    std::string lastRoomScene;
    bool isCloseUp = false;
};

// Every build of a test scene in this game, oldest first.
inline std::vector<BuildRecord>& builds(Game& game) {
    return game.runState<std::vector<BuildRecord>>("test.builds");
}
// How many times each test pop-up has been opened in this run.
inline int& popUpOpenings(Game& game) { return game.runState<int>("test.popUpOpenings"); }

}  // namespace creek::test
