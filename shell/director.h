// The scene manager: the only thing that creates and destroys screens. It builds the next scene, runs the
// named transition from the shown one to it, and throws the old one away, so every visit builds its scene
// afresh from the saved state; it keeps the return scene, the resume scene and the close-up flag as it goes,
// shows the super-item pop-ups in a layer of their own, and fits the 960 x 640 design space to the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "shell/value.h"

namespace creek {

class Game;
class Scene;

// Design-space fit of a screen: the design point (px, py) is drawn at (x + scale·px, y + scale·py).
struct DesignFit {
    float scale = 1, x = 0, y = 0;
    float yShift = 0;  // the design space's vertical offset on screen, at most 42
};
DesignFit fitDesignSpace(float deviceWidth, float deviceHeight);

class Director {
  public:
    static constexpr double baseTime = 600;  // ms: the transitions' lengths are multiples of it

    // Builds the layers, fits them to the screen and sets the game's yShift.
    explicit Director(Game& game);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // Bottom to top inside directorView: the shown scene, the incoming one, the colour overlay, the pop-up.
    platform::Ptr<platform::Group> directorView, currentView, nextView, effectView, invPopUpView;

    // Asks for a change to the scene module `name` with the transition `effect` and its arguments (a, b: the
    // spot of "zoomAndFade"; a, or a, b, c: the colour of "fadetocolor"). Ignored for the shown scene (any
    // letter case), dropped while busy, and ignored for a name no module is registered for. Always true.
    bool changeScene(const std::string& name, const std::string& effect = "", const Value& a = {},
                     const Value& b = {}, const Value& c = {});
    // Opens the pop-up module `name` ("inventorypop_N") over the scene. True.
    bool showInventoryPop(const std::string& name);
    // Fades the open pop-up out and removes it. True.
    bool hideInventoryPop();

    // Whether a module of that name exists (the save files check the resume scene with it).
    bool isKnownScene(const std::string& name) const;
    // The last accepted request's name ("main" before the first).
    const std::string& sceneName() const { return sceneName_; }
    // The scene on screen (currentView[1]); nullptr before the first swap.
    Scene* currentScene() const { return shownScene_.get(); }
    // The scene being brought in by a running transition; nullptr when none runs.
    Scene* incomingScene() const { return nextScene_.get(); }
    // The open pop-up's object (invPopUpView[1]); nullptr when none is shown.
    Scene* inventoryPop() const { return popUp_.get(); }

    const DesignFit& fit() const { return fit_; }
    platform::Point designToDevice(platform::Point design) const;
    platform::Point deviceToDesign(platform::Point device) const;

    // Ends the running transition: puts the new scene in place, resets the layers and lowers busy. Called by
    // the effects; public so that every effect shares it.
    void swap();
    // Who owns the transitions' motions.
    platform::OwnerId transitionOwner() const { return owner_; }

  private:
    void buildInto(const std::string& name, platform::Group& layer);
    void retire(std::unique_ptr<Scene> scene);
    void dropPopUp();

    Game& game_;
    DesignFit fit_;
    platform::OwnerId owner_;
    std::string sceneName_ = "main";
    std::unique_ptr<Scene> shownScene_, nextScene_, popUp_;
    std::vector<std::unique_ptr<Scene>> retired_;
    platform::TimerId retireTimer_ = 0;
};

// Starts the transition `effect` (see effects.cpp): sets up nextView, calls build() to put the next scene
// into it, and starts the motions, the last of which ends in director.swap(). An unknown effect is a cut.
void runTransition(Game& game, Director& director, const std::string& effect, const Value& a, const Value& b,
                   const Value& c, const std::function<void()>& build);

}  // namespace creek
