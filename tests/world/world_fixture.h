// A game of the world's scenes on the headless backend: started as at launch, with its own documents folder
// (or one shared with an earlier run, to play on after quitting), driven by real taps at design-space points.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../shell/shell_fixture.h"
#include "shell/game.h"
#include "shell/hints.h"
#include "shell/items.h"
#include "shell/scene.h"
#include "shell/script.h"
#include "shell/slots.h"

namespace creek::test {

using WorldOptions = GameOptions;

class WorldGame : public HeadlessGame {
  public:
    explicit WorldGame(const std::filesystem::path& documents, const WorldOptions& options = {})
        : HeadlessGame(options.assets) {
        build(documents, options);
        game->start();
        script = std::make_unique<Script>(*game);
        wait(100);
    }
    ~WorldGame() { script.reset(); }

    // Into a scene as the game would change to it (a cut unless an effect is named), effect done.
    void enter(const std::string& scene, const std::string& effect = "") {
        game->director.changeScene(scene, effect);
        wait(effect.empty() ? 2 * platform::frameMs : 1000 + platform::frameMs);
    }
    void wait(double ms) { engine->advance(ms); }
    void run(const std::string& line) { script->runLine(line); }
    void tap(float x, float y) { run("tap " + std::to_string(x) + " " + std::to_string(y)); }
    void touch(const std::string& phase, float x, float y) {
        run("touch " + phase + " " + std::to_string(x) + " " + std::to_string(y));
    }

    // Puts item i in the satchel and selects it, as a tap on its icon would.
    void select(int item) {
        const std::string entry(game->invnames[item]);
        if (!game->inv.contains(entry)) game->updateInventory(item);
        game->currentInv = entry;
    }
    void set(int slot, const Value& value = true) {
        game->gameData[slot] = value;
        game->saveGameData();
    }
    bool is(int slot) const { return game->gameData[slot].boolean(); }

    const std::string& scene() const { return game->director.sceneName(); }
    int busy() const { return game->busy; }
    std::optional<std::string> text() const { return game->hud.shownText(); }
    std::string message(int n) const { return std::string(game->gametext[n].text); }
    bool shows(int n) const { return text() == message(n); }
    bool holds(int item) const { return game->inv.contains(std::string(game->invnames[item])); }
    int place(int item) const { return game->inv.find(std::string(game->invnames[item])); }

    // The shown scene's group, and the objects in it that draw an image.
    platform::Group& view() const {
        auto* shown = game->director.currentScene();
        if (!shown) throw std::logic_error("no scene shown");
        return *shown->view;
    }
    platform::Ptr<platform::DisplayObject> find(const std::string& image) const {
        return findIn(view(), image);
    }
    // The same in the scene being brought in by a running change (it is built at the change's start), else in
    // the shown one.
    platform::Ptr<platform::DisplayObject> findBuilt(const std::string& image) const {
        if (auto* incoming = game->director.incomingScene()) return findIn(*incoming->view, image);
        return find(image);
    }
    float alphaOf(const std::string& image) const {
        auto obj = find(image);
        if (!obj) throw std::logic_error("no object draws " + image);
        return obj->alpha;
    }
    // Sound effects playing now, by file name.
    bool playing(const std::string& sound) const {
        for (const auto& channel : engine->audio.channels())
            if (channel.playing && channel.sound == sound + ".wav") return true;
        return false;
    }
    float volumeOf(const std::string& sound) const {
        for (const auto& channel : engine->audio.channels())
            if (channel.playing && channel.sound == sound + ".wav") return channel.volume;
        return -1;
    }

    std::unique_ptr<Script> script;

  private:
    static platform::Ptr<platform::DisplayObject> findIn(const platform::Group& group,
                                                         const std::string& file) {
        for (auto it = group.children().rbegin(); it != group.children().rend(); ++it) {
            if (auto* image = dynamic_cast<platform::Image*>(it->get()); image && image->file == file)
                return *it;
            if (auto* inner = dynamic_cast<platform::Group*>(it->get()))
                if (auto found = findIn(*inner, file)) return found;
        }
        return nullptr;
    }
};

// A fresh game in a fresh folder; `relaunch()` quits it and starts the game again on the same saves.
class WorldTest : public ::testing::Test {
  protected:
    WorldTest() { launch(); }
    void launch(const WorldOptions& options = {}) {
        world.reset();
        world = std::make_unique<WorldGame>(dir.path(), options);
    }
    void relaunch() { launch(options_); }
    void launchWith(const WorldOptions& options) {
        options_ = options;
        launch(options);
    }
    WorldGame& w() { return *world; }

    // Each scene entered with a fade, pointed at and tapped all over, left to finish what the taps started,
    // then left for a scene of the suite's own: input is free again, and no looping sound or particle
    // outlives the visits.
    template <class Scenes>
    void visitEach(const Scenes& scenes) {
        for (const auto& each : scenes) {
            const std::string scene = each;
            w().enter(scene, "fade");
            ASSERT_EQ(w().scene(), scene);
            for (float x = 60; x < 960; x += 300) {
                for (float y = 60; y < 640; y += 250) {
                    w().run("mouse " + std::to_string(x) + " " + std::to_string(y));
                    w().tap(x, y);
                    w().wait(600);
                }
            }
            // Whatever the taps started has ended (the longest, a climb out of the tunnels, holds input for
            // 11 s) or is held by the scene change it asked for.
            for (int waited = 0; waited < 20000 && (waited < 5000 || w().busy() > 0); waited += 100)
                w().wait(100);
            const std::string name = w().scene();
            w().game->director.currentScene()->cleanUp();
            w().enter("test_creek", "fade");
            EXPECT_EQ(w().busy(), 0) << scene;
            EXPECT_EQ(w().scene(), "test_creek") << scene << " (then " << name << ")";
        }
        w().wait(3000);
        EXPECT_TRUE(w().game->sound.current_loops_playing().empty());
        EXPECT_EQ(w().engine->particles.particleCount(), 0u);
        EXPECT_FALSE(w().engine->particles.isUpdating());
    }

    TempDir dir;
    std::unique_ptr<WorldGame> world;

  private:
    WorldOptions options_;
};

// The visits of an area's scenes, once at the start of the game and once (the parameter true) with its steps
// done.
class AreaVisitsTest : public WorldTest, public ::testing::WithParamInterface<bool> {
  protected:
    // A game with the desktop's pointer listeners (visitEach moves the pointer), with every slot of `done`
    // set when the parameter is true; true is returned then, for what else the steps leave.
    bool launchForVisits(std::initializer_list<int> done) {
        launchWith({.platformName = "Mac OS X"});
        if (!GetParam()) return false;
        for (int slot : done) w().set(slot);
        return true;
    }
};

}  // namespace creek::test
