// A game on the headless backend over a documents folder, the way every game-level fixture builds one; and a
// fresh game with its own documents folder and a few scenes to change between.
#pragma once

#include <filesystem>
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
    bool logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

struct GameOptions {
    platform::Size size{1920, 1080};
    platform::Insets insets{};
    std::string language = "en";
    std::string platformName = "Android";  // not a desktop build: no cursor, no hover
    std::string store = "none";
    std::filesystem::path assets = "no-assets";  // the art and sounds, kept for the game's whole run
};

// The engine and a game on it, on the headless backend without assets. The backend and the system stay when
// the game is built again, as after quitting.
class HeadlessGame {
  public:
    explicit HeadlessGame(std::filesystem::path assets = "no-assets") : backend(std::move(assets)) {}
    ~HeadlessGame() { quit(); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // A new engine and game (not started) on the saves in `documents`, in place of any before.
    void build(const std::filesystem::path& documents, const GameOptions& options = {}) {
        quit();
        system.documentsDir = documents;
        system.preferredLanguage = options.language;
        system.platformName = options.platformName;
        system.insets = options.insets;
        engine = std::make_unique<platform::Engine>(backend, system, options.size);
        game = std::make_unique<Game>(*engine, options.store);
    }
    void quit() {
        game.reset();
        engine.reset();
    }
    void advance(double ms) { engine->advance(ms); }

    platform::HeadlessBackend backend;
    QuietSystem system;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<Game> game;
};

// A fresh folder for a game's saves: a base ahead of HeadlessGame, so that it is made before the game and
// removed after it.
struct SavesFolder {
    TempDir dir;
};

class TestGame : public SavesFolder, public HeadlessGame {
  public:
    explicit TestGame(const GameOptions& options = {}) { build(dir.path(), options); }

    Director& director() { return game->director; }
    // Changes scene and lets the cut (or the given effect) finish.
    void goTo(const std::string& name, const std::string& effect = "", double ms = platform::frameMs) {
        game->director.changeScene(name, effect);
        advance(ms);
    }
};

}  // namespace creek::test
