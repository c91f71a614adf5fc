// The first super-item tutorial: once the can of cat food is in the satchel, the screen dims, a bubble over
// the open bar points at the can and explains super items, and the next tap anywhere ends it, records it,
// selects the can and opens its pop-up. It runs once per installation (superItemTutorialDone survives a new
// game).
#pragma once

#include "platform/engine.h"
#include "shell/hud_layout.h"

namespace creek {

class Game;

class SuperItemTutorial {
  public:
    // Builds the empty layer at the bottom of `parent`, under every control.
    SuperItemTutorial(Game& game, const HudLayout& layout, platform::Group& parent);

    platform::Ptr<platform::Group> layer;

    // doSuperItemTutuorial1: expects the can's icon on the bar's page and superItemTutorialIsActive set.
    void start();
    bool isShowing() const { return showing_; }
    // The parts while it shows (nullptr otherwise).
    platform::Ptr<platform::Rect> dimmer, catcher;
    platform::Ptr<platform::Group> bubble;

  private:
    void end(const platform::TouchEvent& event);

    Game& game_;
    const HudLayout& layout_;
    bool showing_ = false;
};

}  // namespace creek
