// A started game on the headless backend, standing in a plain location scene, that opens super-item pop-ups
// the way a player does: through real taps on the satchel, its icons and the pop-up itself.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../shell/shell_fixture.h"
#include "shell/game.h"
#include "shell/hints.h"
#include "shell/items.h"
#include "shell/script.h"
#include "shell/slots.h"
#include "superitems/flip_view.h"

namespace creek::test {

// The pop-up's own point (its middle at 0, 0) in the design space, where the scene manager shows it.
inline platform::Point onScreen(platform::Point popUp) { return {480 + popUp.x, 320 + popUp.y}; }

class PopUpTest : public ::testing::Test, public HeadlessGame {
  protected:
    PopUpTest() { launch(); }
    ~PopUpTest() override { close(); }

    // A game on the saves of this test's folder, kept across launches as after quitting (a fresh folder
    // when asked).
    void launch(bool freshFolder = false) {
        close();
        if (freshFolder) folder = std::make_unique<TempDir>();
        build(dir().path(), {.platformName = platformName});
        game->start();
        script = std::make_unique<Script>(*game);
        wait(100);
        game->director.changeScene("test_popuproom");
        wait(100);
        game->hud.changeHUDtoGame();
        wait(1000);
    }
    void close() {
        script.reset();
        quit();
    }

    void wait(double ms) { engine->advance(ms); }
    void run(const std::string& line) { script->runLine(line); }
    // A tap at a point of the open pop-up.
    void tap(platform::Point popUp) {
        const auto at = onScreen(popUp);
        run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    }
    void tapDevice(const platform::DisplayObject& object) {
        const auto b = object.contentBounds();
        run("tap-px " + std::to_string((b.xMin + b.xMax) / 2) + " " + std::to_string((b.yMin + b.yMax) / 2));
    }

    // Puts items in the satchel as taking them would, and lets the bar's redraws run.
    void give(std::initializer_list<int> items) {
        for (int item : items) game->updateInventory(item);
        wait(1800);
    }
    // A tap on the item's satchel icon (opening the bar first when it is closed).
    void select(int item) { run("select " + std::to_string(item)); }
    // Selects a super item and waits out its pop-up's opening zoom, which holds input.
    void open(int item) {
        if (!holds(item)) give({item});
        select(item);
        wait(1600);
    }
    // The heads-up display's close button.
    void closePopUp() {
        tapDevice(*game->hud.closeButton);
        wait(500);
    }

    bool is(int slot) const { return game->gameData[slot].boolean(); }
    void set(int slot, const Value& value = true) {
        game->gameData[slot] = value;
        game->saveGameData();
    }
    std::string entry(int item) const { return std::string(game->invnames[item]); }
    bool holds(int item) const { return game->inv.contains(entry(item)); }
    int place(int item) const { return game->inv.find(entry(item)); }
    bool solved(int hint) const { return game->removedHints[hint] == 0; }
    std::optional<std::string> text() const { return game->hud.shownText(); }
    bool shows(int n) const { return text() == std::string(game->gametext[n].text); }
    void clearText() { game->hud.clearText(); }
    int busy() const { return game->busy; }

    // The saved line of a file (slot n of "gamedata.txt" is its line n).
    std::string savedLine(const std::string& file, int number) const {
        std::istringstream in(dir().read(file));
        std::string line;
        for (int i = 0; i < number && std::getline(in, line); ++i) {
        }
        return line;
    }
    std::string savedSatchel() const { return dir().read("inventory.txt"); }
    // The satchel's entries in their order, and the entries of the items.
    std::vector<std::string> satchel() const {
        std::vector<std::string> entries;
        for (int i = 1; i <= game->inv.size(); ++i) entries.push_back(game->inv[i]);
        return entries;
    }
    std::vector<std::string> entries(const std::vector<int>& items) const {
        std::vector<std::string> list;
        for (int item : items) list.push_back(entry(item));
        return list;
    }
    std::string satchelText() const {
        std::string lines;
        for (int i = 1; i <= game->inv.size(); ++i) lines += game->inv[i] + "\n";
        return lines;
    }

    superitems::PopUp* popUp() const {
        return dynamic_cast<superitems::PopUp*>(game->director.inventoryPop());
    }
    superitems::FlipView& flip() const {
        return dynamic_cast<superitems::TwoSidedPopUp&>(*popUp()).flipView();
    }
    // Whether a sound effect is playing now (effects last 1000 ms on the headless backend).
    bool playing(const std::string& sound) const {
        for (const auto& channel : engine->audio.channels())
            if (channel.playing && channel.sound == sound + ".wav") return true;
        return false;
    }

    std::string platformName = "Android";  // not a desktop build
    const TempDir& dir() const { return *folder; }
    std::unique_ptr<TempDir> folder = std::make_unique<TempDir>();
    std::unique_ptr<Script> script;
};

}  // namespace creek::test
