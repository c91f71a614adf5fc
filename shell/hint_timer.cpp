#include "shell/hint_timer.h"

#include <algorithm>

#include "shell/game.h"

namespace creek {

HintTimer::HintTimer(Game& game, const HudLayout& layout, platform::Group& parent)
    : game_(game), layout_(layout) {
    auto& display = game.engine.display;
    const auto& screen = layout.screen;
    const auto size = scaled(hudArtSize::hintButton, screen.rm);
    button = display.newGroup(&parent);
    button->name = "hintButton";
    button->x = layout.hintXBuilt;
    button->y = layout.hintYTucked;
    base = newAnchoredImage(display, button.get(), hudArt(screen, "images/mag_button_off", ".png"), size,
                            {0, 0}, 0, 1);
    // Hidden (alpha 0, in a close-up or under a pop-up) it takes no taps: they go on to the scene below.
    base->isHitTestable = false;
    // The fill is placed by its centre, level with the others' bottom-left corner, so that the mask's offset
    // is measured from the fill's middle.
    fill = newAnchoredImage(display, button.get(), hudArt(screen, "images/mag_button", ".png"), size,
                            {size.width / 2, -size.height / 2});
    display.setMask(*fill, hudArt(screen, "images/mag_button_mask", ".png"));
    fill->mask->y = layout.hintMaskOffsetBuilt;
    glow = newAnchoredImage(display, button.get(), hudArt(screen, "images/mag_button_glow", ".png"), size,
                            {0, 0}, 0, 1);
    glow->alpha = 0;
}

float HintTimer::maskOffset() const { return fill->mask->y; }

void HintTimer::decrementHint() {
    auto& game = game_;
    if (game.hintTimeRemaining > 0) {
        game.hintIsDecrementing = true;
        fill->mask->y = layout_.hintMaskOffset(static_cast<double>(game.hintTimeRemaining) / game.hintDelay);
        // A time that is not a whole number of seconds (an edited file) stops at 0, never below it.
        game.hintTimeRemaining = std::max(0, game.hintTimeRemaining - 1000);
        game.saveHintTimeRemaining();
        game.engine.timers.after(1000, game.guarded([this] { decrementHint(); }));
        return;
    }
    fill->mask->y = layout_.hintMaskOffset(0);
    game.hintIsDecrementing = false;
    // Any time at or below 0 means no cool-down: a negative one is put right on file.
    if (game.hintTimeRemaining < 0) {
        game.hintTimeRemaining = 0;
        game.saveHintTimeRemaining();
    }
    auto& motion = game.engine.motion;
    motion.to(glow, {{platform::Prop::alpha, 1}}, {.time = 200});
    motion.to(glow, {{platform::Prop::alpha, 0}}, {.time = 1000, .delay = 200});
    const int open = game.removedHints.find(1);
    if (open) {
        game.currentHint = open;
        game.saveCurrentHint();
    }
}

}  // namespace creek
