/*
 * Builds a pop-up's display objects and carries a tap from touch to saved state. A tap area's
 * listener lets a touch through only while game.busy is 0. Its callback can pass the case to
 * answer(), which picks at most one reaction, and a combining reaction can use combine() to change
 * the satchel, slots and hint. hold() then raises game.busy, so taps are ignored until its Done
 * runs or the pop-up is destroyed.
 */
#include "superitems/popup_frame.h"

namespace creek::superitems {

using platform::TouchEvent;
using platform::TouchPhase;

PopUp::PopUp(Game& game) : Scene(game) {}

PopUp::~PopUp() {
    // An animation that can no longer end gives its input hold back rather than locking the game.
    for (auto& state : holds_) {
        // Holds already lowered by their Done are skipped: with two taken and one released, busy
        // drops by 1 here, not 2.
        if (!state->released) {
            state->released = true;
            --game.busy;
        }
    }
}

// ---- Building

Ptr<platform::Rect> PopUp::addDimmer() {
    auto dimmer = game.engine.display.newRect(view.get(), 0, 0, 2272, 1452);
    dimmer->tint = {0, 0, 0, 1};
    dimmer->alpha = 0.6f;
    dimmer->isHitTestable = true;
    dimmer->name = "outside the pop-up";
    dimmer->setTouchListener([](const TouchEvent&) { return true; });
    return dimmer;
}

Ptr<Group> PopUp::artGroup(float scale, float y) {
    auto art = group(*view, {0, y});
    art->xScale = art->yScale = scale;
    return art;
}

Ptr<Group> PopUp::group(Group& parent, Point at) {
    auto g = game.engine.display.newGroup(&parent);
    g->x = at.x;
    g->y = at.y;
    return g;
}

Ptr<Group> PopUp::maskedGroup(Group& parent, const std::string& mask, Point maskAt) {
    auto g = group(parent);
    game.engine.display.setMask(*g, mask);
    g->mask->x = maskAt.x;
    g->mask->y = maskAt.y;
    return g;
}

Ptr<Image> PopUp::image(Group& parent, const std::string& file, Point at, std::optional<Size> size,
                        const std::string& mask) {
    auto& display = game.engine.display;
    auto img = size ? display.newImageRect(&parent, file, size->width, size->height)
                    : display.newImage(&parent, file);
    img->x = at.x;
    img->y = at.y;
    if (!mask.empty()) display.setMask(*img, mask);
    return img;
}

Ptr<Image> PopUp::overlay(Group& parent, const std::string& file, Point at, bool shown,
                          std::optional<Size> size, const std::string& mask) {
    auto img = image(parent, file, at, size, mask);
    // A hidden overlay is still created, so showing it later takes only a change of alpha.
    img->alpha = shown ? 1.f : 0.f;
    return img;
}

Ptr<platform::Rect> PopUp::tapArea(Group& parent, Size size, Point centre, std::function<void()> onTap) {
    auto area = game.engine.display.newRect(&parent, centre.x, centre.y, size.width, size.height);
    makeTapArea(*area, std::move(onTap));
    return area;
}

void PopUp::makeTapArea(platform::DisplayObject& shape, std::function<void()> onTap, bool invisible) {
    if (invisible) shape.alpha = 0;
    shape.isHitTestable = true;
    // A name given before this call is kept.
    if (shape.name.empty()) shape.name = "the item in the pop-up";
    shape.setTouchListener([this, onTap = std::move(onTap)](const TouchEvent& event) {
        // busy is read at the touch, not when the area is built. As the touch is passed on, an
        // area beneath can answer it too, unless this onTap has raised busy.
        if (event.phase == TouchPhase::began && game.busy == 0) onTap();
        return false;
    });
}

// ---- State

void PopUp::set(int slot, Value value) {
    game.gameData[slot] = std::move(value);
    game.saveGameData();
}

void PopUp::solveHint(int hint) {
    game.removedHints[hint] = 0;
    game.saveRemovedHints();
}

// ---- Rules

void PopUp::answer(const Answers& answers) {
    // Tested first, so finished work can't be combined again, whatever is selected. A matching
    // case with an empty callback stays silent and doesn't fall through to popText(0).
    if (answers.done) {
        if (answers.whenDone) answers.whenDone();
    } else if (game.currentInv.empty() || holding(answers.own)) {
        if (answers.ownLine) answers.ownLine();
    } else if (answers.accepts != 0 && holding(answers.accepts)) {
        if (answers.combine) answers.combine();
    } else {
        game.popText(0);
    }
}

void PopUp::combine(const Combination& c) {
    if (c.used != 0) game.updateInventory(entry(c.used), 1);
    if (c.own != 0 && c.product != 0) game.updateInventory(entry(c.own), entry(c.product), c.delay);
    if (!c.slots.empty()) {
        // Written directly rather than through set(), so three slots cost one save instead of
        // three. If a slot is listed twice, the later value stays.
        for (const auto& [slot, value] : c.slots) game.gameData[slot] = value;
        game.saveGameData();
    }
    if (c.hint != 0) solveHint(c.hint);
}

// ---- Motion

platform::TransitionId PopUp::to(const Ptr<platform::DisplayObject>& object, PropTargets targets,
                                 TweenOptions options) {
    // Replaces any owner the caller put in the options.
    options.owner = owner;
    return game.engine.motion.to(object, std::move(targets), std::move(options));
}

void PopUp::at(double ms, std::function<void()> fn) { game.engine.motion.wait(ms, std::move(fn), owner); }

Done PopUp::hold() {
    // A count, not a flag: two overlapping holds take busy from 0 to 2, and taps work again only
    // after both are released.
    ++game.busy;
    auto state = std::make_shared<HoldState>();
    holds_.push_back(state);
    // Captures the game and the shared state but not the pop-up, so a Done called after the pop-up
    // is gone finds released set and returns. Copies of a Done share that state and lower busy
    // once between them.
    return [&game = game, state] {
        if (state->released) return;
        state->released = true;
        --game.busy;
    };
}

}  // namespace creek::superitems
