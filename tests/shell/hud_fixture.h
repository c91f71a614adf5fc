// A started game for the heads-up display's tests, with scenes and pop-ups that log what is done to them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/hints.h"
#include "shell/items.h"
#include "shell_fixture.h"

namespace creek::test {

// "build NAME", "cleanUp NAME", "next PAGE", "prev PAGE", in the order they happened in this game.
inline std::vector<std::string>& hudLog(Game& game) {
    return game.runState<std::vector<std::string>>("hud.log");
}

inline int count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

class HudTest : public ::testing::Test {
  protected:
    explicit HudTest(const GameOptions& options = {}) : t(options) { game().start(); }

    Game& game() { return *t.game; }
    Hud& hud() { return t.game->hud; }
    Satchel& satchel() { return hud().satchel(); }
    const HudLayout& layout() { return hud().layout(); }
    void advance(double ms) { t.advance(ms); }

    // In a location scene (or a close-up) with the heads-up display in game mode and its moves done.
    void play(const std::string& scene = "kv_room") {
        t.goTo(scene);
        hud().changeHUDtoGame();
        advance(1000);
    }
    void touch(platform::TouchPhase phase, platform::Point at) {
        t.engine->queueTouch(phase, at.x, at.y);
        advance(platform::frameMs);
    }
    void tapAt(platform::Point at) {
        touch(platform::TouchPhase::began, at);
        touch(platform::TouchPhase::ended, at);
    }
    static platform::Point centreOf(const platform::DisplayObject& object) {
        const auto b = object.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    void tap(const platform::DisplayObject& object) { tapAt(centreOf(object)); }
    // Adds items and lets the bar's redraws run.
    void give(std::initializer_list<int> items) {
        for (int item : items) game().updateInventory(item);
        advance(100);
    }
    std::string entry(int item) { return std::string(game().invnames[item]); }
    ItemIcon& icon(int slot) { return *satchel().icons().at(static_cast<std::size_t>(slot - 1)); }
    const std::vector<std::string>& log() { return hudLog(game()); }
    std::string savedFile(const std::string& name) { return t.dir.read(name); }
    std::string savedLine(const std::string& name, int number) {
        std::istringstream in(savedFile(name));
        std::string line;
        for (int i = 0; i < number && std::getline(in, line); ++i) {
        }
        return line;
    }

    TestGame t;
};

}  // namespace creek::test
