// The text band: one game message at a time in a dark strip across the top of the screen, shown for four to
// five seconds by its height and then faded. A new message replaces the one shown at once; there is no queue.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "shell/hud_layout.h"

namespace creek {

class Game;

// How long a message of this height stays before it fades (rm: the pixel multiplier).
double textDisplayMs(float textHeight, float rm);
// The English wrong-item lines 1 and 2, built around the selected item's shown name.
std::string wrongItemSentence(int line, std::string_view itemName);

class TextBand {
  public:
    // `narrow` tells whether the close button stands at 39 rm from the top, where the text wraps narrower.
    TextBand(Game& game, const HudLayout& layout, platform::Group& parent, std::function<bool()> narrow);

    platform::Ptr<platform::Group> group;

    // Shows message n; 0 is the next wrong-item reply, 139 the next of the water sources' replies.
    void popText(int n);
    void clearText();
    // The text shown, also while it fades; nothing once the band is empty.
    std::optional<std::string> shownText() const;

  private:
    Game& game_;
    const HudLayout& layout_;
    std::function<bool()> narrow_;
    platform::TransitionId fade_ = 0;
    int waterSourceOffset_ = 0;  // 0, 1 or 2: never reset while the game runs
};

}  // namespace creek
