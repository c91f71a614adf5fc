// A fresh game on the headless backend, with its own documents folder, and a few scenes to change between.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "shell/game.h"
#include "shell/scene.h"
#include "temp_dir.h"

namespace creek::test {

// Keeps the log for the tests to read instead of printing it.
class QuietSystem : public platform::System {
  public:
    void log(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

struct GameOptions {
    platform::Size size{1920, 1080};
    platform::Insets insets{};
    std::string language = "en";
    std::string platformName = "Android";
};

class TestGame {
  public:
    explicit TestGame(const GameOptions& options = {}) : backend("no-assets") {
        system.documentsDir = dir.path();
        system.preferredLanguage = options.language;
        system.platformName = options.platformName;
        system.insets = options.insets;
        engine = std::make_unique<platform::Engine>(backend, system, options.size);
        game = std::make_unique<Game>(*engine);
    }
    ~TestGame() {
        game.reset();
        engine.reset();
    }

    void advance(double ms) { engine->advance(ms); }
    Director& director() { return game->director; }
    // Changes scene and lets the cut (or the given effect) finish.
    void goTo(const std::string& name, const std::string& effect = "", double ms = platform::frameMs) {
        game->director.changeScene(name, effect);
        advance(ms);
    }

    TempDir dir;
    platform::HeadlessBackend backend;
    QuietSystem system;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<Game> game;
};

}  // namespace creek::test
