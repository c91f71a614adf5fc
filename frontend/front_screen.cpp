/*
 * Builds the menu screens' pictures, buttons and labels, and ties their input to the screen's
 * life. Placement helpers create an object through the display in the given parent group, then set
 * its position, colour or alpha; button() and the caption helpers are built on them. Taps go
 * through a listener that checks game.busy, while hover uses one mouse listener whose id is kept
 * in hover_. A screen is left through leave(), which runs the clean-up before it asks the director
 * for the next scene.
 */
#include "frontend/front_screen.h"

#include <utility>

#include "shell/worded_art.h"

namespace creek::frontend {

bool pointerInside(const platform::DisplayObject& art, Point device) {
    const auto* parent = art.parent();
    if (!parent) return false;
    // In the parent's space, so that the object's own scale (a hovered button grown to 1.1) does not count.
    const Point p = parent->contentToLocal(device);
    // x and y locate the anchor, so the edges are worked back from it: x 480, width 260 and
    // anchorX 0.5 give a left edge of 350 and a right edge of 610.
    const float left = art.x - art.anchorX * art.width, top = art.y - art.anchorY * art.height;
    return p.x > left && p.x < left + art.width && p.y > top && p.y < top + art.height;
}

FrontScreen::~FrontScreen() {
    // Covers a screen destroyed without cleanUp() having run; after cleanUp() the id is 0 and
    // nothing is removed twice.
    if (hover_) game.engine.input.removeMouseListener(hover_);
}

void FrontScreen::cleanUp() {
    if (hover_) game.engine.input.removeMouseListener(hover_);
    // Zero means no listener, so a second cleanUp() or the destructor finds nothing to remove.
    hover_ = 0;
}

platform::Ptr<platform::Image> FrontScreen::art(platform::Group* parent, const std::string& file,
                                                Point centre, Size standIn) {
    auto image = display().images().imageSize(file)
                     ? display().newImage(parent, file)
                     : display().newImageRect(parent, file, standIn.width, standIn.height);
    image->x = centre.x;
    image->y = centre.y;
    return image;
}

platform::Ptr<platform::Image> FrontScreen::sizedArt(platform::Group* parent, const std::string& file,
                                                     Point centre, Size size) {
    auto image = display().newImageRect(parent, file, size.width, size.height);
    image->x = centre.x;
    image->y = centre.y;
    return image;
}

platform::Ptr<platform::Rect> FrontScreen::blackRect(platform::Group* parent, Point centre, Size size,
                                                     float alpha) {
    auto rect = display().newRect(parent, centre.x, centre.y, size.width, size.height);
    rect->tint = black;
    rect->alpha = alpha;
    return rect;
}

Button FrontScreen::button(platform::Group* parent, const std::string& up, const std::string& over,
                           Point centre, Size standIn) {
    // Braces evaluate left to right, so the up art is created in the parent before the over art.
    Button b{art(parent, up, centre, standIn), art(parent, over, centre, standIn)};
    b.over->alpha = 0;
    return b;
}

platform::Ptr<platform::Text> FrontScreen::label(platform::Group* parent, const std::string& text, Point at,
                                                 float size, platform::Color colour, Point anchor,
                                                 float wrapWidth, platform::TextAlign align) {
    auto t = display().newText(parent, text, at.x, at.y, game.myFont, size, wrapWidth, align);
    t->anchorX = anchor.x;
    t->anchorY = anchor.y;
    t->x = at.x;
    t->y = at.y;
    t->tint = colour;
    return t;
}

platform::Ptr<platform::Text> FrontScreen::fittedLabel(platform::Group* parent, const std::string& text,
                                                       Point at, const LabelRoom& room,
                                                       platform::Color colour, Point anchor,
                                                       platform::TextAlign align) {
    auto t = label(parent, text, at, room.sizeFor(english()), colour, anchor, room.wrapWidth, align);
    fitText(*t, room.room, room.smallest);
    return t;
}

platform::Ptr<platform::Text> FrontScreen::translatedCaption(platform::Group* parent, const Button& button,
                                                             int ui, Point at, float size, float anchorY) {
    for (auto* picture : {button.up.get(), button.over.get()}) carryWords(*picture, game.uitext[ui]);
    auto caption = label(parent, text::parenthesized(game.uitext[ui], game.userSettings[languageCode].text()),
                         at, size, white, {0, anchorY}, 0, platform::TextAlign::left);
    // As far as the screen's right edge, smaller where it would run past it.
    fitText(*caption, {rooms::captionRightEdge - at.x, rooms::caption.room.height}, rooms::caption.smallest);
    // Decided once, when the caption is built; an unneeded caption still exists, at alpha 0.
    caption->alpha = captionNeeded(game, *button.up) ? 1.f : 0.f;
    return caption;
}

platform::Ptr<platform::Text> FrontScreen::captionBeside(platform::Group* parent, const Button& button,
                                                         int ui, float top, float size) {
    // The anchor's share of the width is taken off: x 480, width 260 and anchorX 0.5 give 610, so
    // the caption starts at 615.
    const float right = button.up->x + (1 - button.up->anchorX) * button.up->width;
    return translatedCaption(parent, button, ui, {right + 5, top}, size);
}

void FrontScreen::onTap(const std::string& name, const platform::Ptr<platform::DisplayObject>& target,
                        std::function<void()> tap, std::function<bool()> when) {
    target->name = name;
    target->setTouchListener(
        [this, tap = std::move(tap), when = std::move(when)](const platform::TouchEvent& e) {
            // An empty `when` must be tested before the call, since calling an empty std::function
            // throws. Touches that fail these checks still return true below.
            if (e.phase == platform::TouchPhase::began && game.busy == 0 && (!when || when())) tap();
            return true;
        });
}

void FrontScreen::trackHover(std::function<void(Point device)> hover) {
    if (!game.isDesktop()) return;
    // A second call replaces the first listener; overwriting hover_ without this would lose the
    // only id that can remove the old one.
    if (hover_) game.engine.input.removeMouseListener(hover_);
    hover_ = game.engine.input.addMouseListener([hover = std::move(hover)](float x, float y) {
        hover({x, y});
    });
}

platform::TweenOptions FrontScreen::tween(double time, double delay, Ease ease,
                                          std::function<void()> done) const {
    // Every tween made here carries the screen's owner, the value a screen can hand to stopOwner()
    // to stop its work together.
    return {.time = time, .delay = delay, .ease = ease, .onComplete = std::move(done), .owner = owner};
}

void FrontScreen::leave(const std::string& scene, const std::string& effect, const Value& a) {
    // A virtual call, so a screen's own override cancels its timers and motions before the change
    // is requested.
    cleanUp();
    game.director.changeScene(scene, effect, a);
}

}  // namespace creek::frontend
