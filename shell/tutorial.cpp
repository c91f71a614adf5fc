/*
 * Builds a hidden tutorial layer, fades it in after half a second and takes it down at the first
 * tap it accepts. start() looks up the can's icon on the satchel bar and stores its name and slot
 * in a full-screen catcher, whose touch listener calls end(). end() records the tutorial as done,
 * then hands a copy of that tap to the HUD with the catcher as its target, so the catcher stands
 * in for the icon. The parts outlive showing_ by the 200 ms fade, and their pointers become null
 * when it completes.
 */
#include "shell/tutorial.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/items.h"

namespace creek {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int firstLine = 49, secondLine = 50, continueLine = 51, continueLineMouse = 54;

}  // namespace

SuperItemTutorial::SuperItemTutorial(Game& game, const HudLayout& layout, platform::Group& parent)
    : layer(game.engine.display.newGroup(&parent)), game_(game), layout_(layout) {
    layer->name = "tutorialLayer";
    layer->alpha = 0;
}

void SuperItemTutorial::start() {
    auto& game = game_;
    auto& display = game.engine.display;
    auto& motion = game.engine.motion;
    const auto& screen = layout_.screen;
    const float rm = screen.rm, W = screen.width, H = screen.height;

    game.hud.changeHUDtoSuperItemTutorial();
    layer->clear();
    showing_ = true;

    dimmer = display.newRect(layer.get(), W / 2, H / 2, W, H);
    dimmer->tint = {0, 0, 0, 1};
    dimmer->alpha = 0;

    // The can's icon: the first whose fourth child (a plain icon's hit area) carries the can's entry.
    const std::string can(game.invnames[catFood]);
    // Slots count from 1, and 0 means that no icon matched; iconX then stays at W / 2, which gives
    // the arrow an offset of 0. For the third icon, i is 2 and slot is 3.
    int slot = 0;
    float iconX = W / 2;
    const auto& icons = game.hud.satchel().icons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto& group = *icons[i]->group;
        // The count is tested first because an icon with three children or fewer has no child(3).
        if (group.numChildren() > 3 && group.child(3)->name == can) {
            slot = static_cast<int>(i) + 1;
            iconX = group.child(3)->localToContent({0, 0}).x;
            break;
        }
    }

    bubble = display.newGroup(layer.get());
    bubble->x = layout_.bubbleOrigin.x;
    bubble->y = layout_.bubbleOrigin.y;
    bubble->xScale = bubble->yScale = 0.6f;
    newAnchoredImage(display, bubble.get(), hudArt(screen, "images/superitemtutpop_bg", ".png"),
                     scaled(hudArtSize::bubble, rm), layout_.bubbleBackground, 0.5f, 1);
    newAnchoredImage(display, bubble.get(), hudArt(screen, "images/superitemtutpop_arrow", ".png"),
                     scaled(hudArtSize::bubbleArrow, rm), {iconX - W / 2, layout_.bubbleArrowY}, 0.5f, 1);
    const int lines[3] = {firstLine, secondLine, game.isDesktop() ? continueLineMouse : continueLine};
    // A line that wraps longer than its room in some languages pushes the lines below it down.
    float previousBottom = layout_.bubbleTextY[0];
    for (int i = 0; i < 3; ++i) {
        // Each line starts at its own place or at the bottom of the line above, whichever is
        // lower: after a line at 20 that is 50 tall, a line meant for 60 moves to 70.
        auto text = display.newText(bubble.get(), std::string(game.uitext[lines[i]]), 0,
                                    std::max(layout_.bubbleTextY[i], previousBottom), game.myFont,
                                    layout_.bubbleTextSize, layout_.bubbleTextWidth, platform::TextAlign::center);
        text->anchorX = 0.5f;
        text->anchorY = 0;
        text->tint = {0, 0, 0, 1};
        text->name = "tutorialLine" + std::to_string(i + 1);
        previousBottom = text->y + text->height;
    }

    layer->alpha = 0;
    // The dimmer lies inside the layer, so their alphas multiply: the screen is half dark once the
    // layer reaches 1.
    motion.to(dimmer, {{Prop::alpha, 0.5f}}, {.time = 200, .delay = 500});
    motion.to(layer, {{Prop::alpha, 1}}, {.time = 200, .delay = 500});
    motion.to(bubble, {{Prop::xScale, 1}, {Prop::yScale, 1}},
              {.time = 1200, .delay = 500, .ease = Ease::outElastic});

    // Takes taps at once, before the bubble shows.
    catcher = display.newRect(layer.get(), W / 2, H / 2, W, H);
    catcher->alpha = 0;
    // Lets the catcher take touches although its alpha of 0 keeps it unseen.
    catcher->isHitTestable = true;
    catcher->name = can;
    catcher->index = slot;
    catcher->setTouchListener([this](const platform::TouchEvent& event) {
        // The catcher stays in place during the fade-out, so showing_ keeps a second tap from
        // ending the tutorial twice. A tap that is ignored, also while the game is busy, is still
        // consumed.
        if (showing_ && event.phase == platform::TouchPhase::began && game_.busy == 0) end(event);
        return true;
    });
}

void SuperItemTutorial::end(const platform::TouchEvent& event) {
    auto& game = game_;
    showing_ = false;
    game.superItemTutorialIsActive = false;
    game.gameData[superItemTutorialDone] = true;
    game.saveGameData();
    game.hud.changeHUDfromGameToInventoryPopUp();
    game.hud.showBackButton();
    // The parts go only when the fade completes, so the catcher can still be read below.
    game.engine.motion.to(layer, {{Prop::alpha, 0}}, {.time = 200, .onComplete = game.guarded([this] {
                                                          layer->clear();
                                                          dimmer = catcher = nullptr;
                                                          bubble = nullptr;
                                                      })});

    const int slot = catcher->index;
    platform::TouchEvent tap = event;
    tap.target = catcher.get();
    game.hud.selectItem(tap, true);
    const auto& icons = game.hud.satchel().icons();
    // Leaves out slot 0 (no icon found) and a slot past the icons the bar holds after the
    // selection.
    if (slot >= 1 && slot <= static_cast<int>(icons.size()))
        icons[static_cast<std::size_t>(slot - 1)]->highlight().alpha = 1;
}

}  // namespace creek
