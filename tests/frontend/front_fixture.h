// A started game on the headless backend with its own documents folder, driven by real taps in the design
// space, and a few stand-in rooms for the menus to lead to (front_scenes.cpp).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "shell/game.h"
#include "shell/scene.h"
#include "shell/script.h"
#include "tests/shell/shell_fixture.h"

namespace creek::test {

struct FrontOptions {
    std::string platformName = "Android";  // a touch build; "Mac OS X" is a desktop build
    std::string store = "none";
    // A 3:2 screen: design units are pixels, so taps land exactly where the tests say.
    platform::Size size{960, 640};
    // Save files written before the start (name, contents).
    std::vector<std::pair<std::string, std::string>> files = {};
    // The folder the art is read from; none by default, so every picture is a placeholder.
    std::filesystem::path assets = "no-assets";
};

// Names of the stand-in rooms each build, oldest first.
std::vector<std::string>& roomsBuilt(Game& game);

class FrontGame : public SavesFolder, public HeadlessGame {
  public:
    explicit FrontGame(const FrontOptions& options = {});
    ~FrontGame();

    double now() const { return engine->now(); }
    const std::string& scene() const { return game->director.sceneName(); }

    // Changes to a scene with a cut and lets it settle on screen; returns the time the scene was built.
    double goTo(const std::string& name);
    // Advances frame by frame until the scene manager has accepted a change to `name` (at most `limit` ms);
    // returns the time it took.
    double timeUntilScene(const std::string& name, double limit = 20000);

    void tap(platform::Point design);
    void touch(platform::TouchPhase phase, platform::Point design);
    void tapDevice(platform::Point device);
    void tapObject(const platform::DisplayObject& object);
    void mouse(platform::Point design);

    // The first object of the shown (or incoming) scene that draws `file`, or that shows text containing
    // `text`; nullptr when there is none.
    platform::Image* image(const std::string& file) const;
    platform::Text* text(const std::string& part) const;
    std::vector<platform::Text*> texts() const;
    platform::Sprite* sprite() const;

    // Whether a sound of that name has been started on an effects channel and still holds it.
    bool soundPlaying(const std::string& name) const;
    // A line of "userdata.txt" (1 to 9).
    std::string savedSetting(int line) const;

    std::unique_ptr<Script> script;

  private:
    platform::Group& sceneRoot() const;
};

}  // namespace creek::test
