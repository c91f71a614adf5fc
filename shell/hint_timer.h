// The hint timer: after the hint screen has been seen the next hint comes only after a cool-down. It ticks
// once a second, shows what is left as the fill of the magnifier button, writes the time left every second
// so that a restart resumes it, and at the end flashes the button and releases the first open hint.
#pragma once

#include "platform/engine.h"
#include "shell/hud_layout.h"

namespace creek {

class Game;

class HintTimer {
  public:
    // Builds the magnifier button into `parent`: the base image (which takes the taps, also while the button
    // is hidden), the fill seen through its mask, and the glow.
    HintTimer(Game& game, const HudLayout& layout, platform::Group& parent);

    platform::Ptr<platform::Group> button;
    platform::Ptr<platform::Image> base, fill, glow;

    // One tick of the cool-down.
    void decrementHint();
    // The fill mask's vertical offset from the fill's centre.
    float maskOffset() const;

  private:
    Game& game_;
    const HudLayout& layout_;
};

}  // namespace creek
