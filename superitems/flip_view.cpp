/*
 * Turns a two-sided item over by moving the corners of two snapshots, one per side, and runs the
 * tip that explains the button. A press puts both sides' images back into their snapshots, folds
 * the side in view to a line, then unfolds the other from it; live_ changes only at the end of the
 * second half. Each side's images sit in a content group that moves between the snapshot and a
 * live group, with drawnLive_ telling where it is. The constructor settles whether this opening
 * shows the tip, and finish() must come after the pop-up's images and tap areas so that its layers
 * lie on top.
 */
#include "superitems/flip_view.h"

#include "shell/text_fit.h"

namespace creek::superitems {

namespace {

using platform::CornerOffsets;
using platform::TouchEvent;
using platform::TouchPhase;

// The side in view folds away about its vertical axis, its right edge going away from the viewer: both
// edges meet on the centre line, the left at its full 726, the right shortened to 426...
constexpr CornerOffsets foldedAway{568, 0, 568, 0, -568, -150, -568, 150};
// ...and the other side comes in from the mirror shape, its left edge short and its right edge full.
constexpr CornerOffsets foldingIn{568, 150, 568, -150, -568, 0, -568, 0};
// No corner is moved: the side fills its whole 1136 x 726 and faces the viewer.
constexpr CornerOffsets flat{};

}  // namespace

FlipView::FlipView(PopUp& popUp, FlipLayout layout) : popUp_(popUp), game_(popUp.game), layout_(layout) {
    // Decided once per opening: tutorial_ keeps its value after the tip ends, while the game's
    // flag is cleared by the first press.
    if (!game_.gameData[flipTutorialDone].boolean()) {
        game_.superItemTutorialIsActive = true;
        tutorial_ = true;
    }
    popUp_.addDimmer();
    art_ = popUp_.artGroup(0.9f, -40);
    auto& display = game_.engine.display;
    for (Side side : {Side::back, Side::front}) liveGroups_[index(side)] = display.newGroup(art_.get());
    for (Side side : {Side::back, Side::front}) {
        auto& snapshot = snapshots_[index(side)];
        snapshot = display.newSnapshot(art_.get(), sideWidth, sideHeight);
        snapshot->name = side == Side::front ? "frontSnapshot" : "backSnapshot";
        content_[index(side)] = display.newGroup(snapshot->group.get());
    }
    showSnapshots();
}

void FlipView::finish(bool buttonActive) {
    auto& display = game_.engine.display;
    auto& root = *popUp_.view;
    if (tutorial_) {
        // Covers what the pop-up has built so far and swallows its taps. The glow and the button
        // are added later, above it, so the button can still be pressed.
        tutorialDimmer_ = display.newRect(&root, 0, 0, 2272, 1452);
        tutorialDimmer_->tint = {0, 0, 0, 1};
        tutorialDimmer_->alpha = 0.6f;
        tutorialDimmer_->isHitTestable = true;
        tutorialDimmer_->name = "outside the turn-over tip";
        tutorialDimmer_->setTouchListener([](const TouchEvent&) { return true; });

        bubble_ = popUp_.group(root, layout_.bubble);
        bubble_->name = "flipTutorialBubble";
        auto picture = popUp_.image(*bubble_, "images/superitemtutpop2.png", {}, Size{960, 362});
        // Turns only the picture upside down; the text is a separate child of the bubble and stays
        // upright.
        picture->yScale = -1;
        const int label = game_.isDesktop() ? 55 : 52;
        auto text = display.newText(bubble_.get(), std::string(game_.uitext[label]), 0, -10, game_.myFont,
                                    rooms::flipTutorial.size, rooms::flipTutorial.wrapWidth,
                                    platform::TextAlign::center);
        // Tries 30, 29 and so on down to 20 until the wrapped text lies within 700 x 240; if even
        // 20 is too large, it stays at 20.
        fitText(*text, rooms::flipTutorial.room, rooms::flipTutorial.smallest);
        text->tint = {0, 0, 0, 1};
    }

    glow_ = popUp_.image(root, "images/flipglow.png", layout_.button);
    glow_->blendMode = platform::BlendMode::additive;
    glow_->alpha = 0;

    button_ = popUp_.image(root, "images/flipbtn.jpg", layout_.button, {}, "images/flipbtn_mask.jpg");
    button_->name = "turn over";
    button_->alpha = 0;
    button_->xScale = button_->yScale = 1.5f;
    // Without this the button keeps its alpha of 0 and has no listener, so it is neither seen nor
    // pressed.
    if (buttonActive) {
        button_->setTouchListener([this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began && game_.busy == 0) press();
            return true;
        });
        popUp_.to(button_, {{Prop::alpha, 1}}, {.time = 500, .delay = 500});
        popUp_.to(button_, {{Prop::xScale, 1}, {Prop::yScale, 1}},
                  {.time = 1000, .delay = 500, .ease = Ease::outElastic});
    }

    if (tutorial_) {
        pulsing_ = true;
        popUp_.at(1000, [this] { pulse(); });
    }
}

// ---- Sides

void FlipView::showSnapshots() {
    for (Side side : {Side::back, Side::front}) {
        auto& snapshot = *snapshots_[index(side)];
        // A side drawn live is already on screen through its live group, so showing its snapshot
        // as well would draw it twice.
        const bool shown = side == live_ && !drawnLive_[index(side)];
        snapshot.isVisible = shown;
        snapshot.alpha = side == live_ ? 1.f : 0.f;
    }
}

void FlipView::drawLive(Side side) {
    const int i = index(side);
    if (!drawnLive_[i]) {
        // Inserting moves the group out of the snapshot, as an object has one parent; the flag
        // makes a repeated call harmless.
        liveGroups_[i]->insert(content_[i]);
        drawnLive_[i] = true;
    }
    snapshots_[i]->isVisible = false;
}

void FlipView::refresh(Side side) {
    const int i = index(side);
    if (drawnLive_[i]) {
        snapshots_[i]->group->insert(content_[i]);
        drawnLive_[i] = false;
    }
    // Comes after the images are back, so the redraw includes them. It also runs when they never
    // left, which picks up changes made to them inside the snapshot.
    snapshots_[i]->invalidate();
    showSnapshots();
}

void FlipView::refreshBoth() {
    refresh(Side::back);
    refresh(Side::front);
}

void FlipView::retireButton(double fadeMs) {
    button_->clearTouchListener();
    popUp_.to(button_, {{Prop::alpha, 0}}, {.time = fadeMs});
}

// ---- The flip

void FlipView::fold(Side side, const CornerOffsets& to, Ease ease, std::function<void()> then) {
    popUp_.to(snapshots_[index(side)],
              {{Prop::x1, to.x1},
               {Prop::y1, to.y1},
               {Prop::x2, to.x2},
               {Prop::y2, to.y2},
               {Prop::x3, to.x3},
               {Prop::y3, to.y3},
               {Prop::x4, to.x4},
               {Prop::y4, to.y4}},
              {.time = 500, .ease = ease, .onComplete = std::move(then)});
}

void FlipView::press() {
    Done done = popUp_.hold();
    // Both flags are needed: tutorial_ stays true for later presses, but the game's flag is down
    // by then, so the tip ends once.
    if (game_.superItemTutorialIsActive && tutorial_) endTutorial();

    popUp_.to(button_, {{Prop::xScale, 0.9f}, {Prop::yScale, 0.9f}}, {.time = 100});
    // Starts as the 100 ms shrink ends, so the two scalings do not overlap.
    popUp_.to(button_, {{Prop::xScale, 1}, {Prop::yScale, 1}},
              {.time = 1000, .delay = 100, .ease = Ease::outElastic});
    game_.playSFX("sfx_button");

    // The fold moves only snapshot corners, so images still drawn live would stay flat on screen
    // while their side turned.
    refreshBoth();
    const Side from = live_, to = other(live_);
    fold(from, foldedAway, Ease::inQuad, [this, from, to, done] {
        snapshots_[index(from)]->isVisible = false;
        auto& incoming = *snapshots_[index(to)];
        // The incoming side may still have the shape of an earlier fold, so it is set to the
        // mirror shape before it is shown. Both shapes are a line at the centre here, which hides
        // the swap.
        incoming.path = foldingIn;
        incoming.isVisible = true;
        incoming.alpha = 1;
        fold(to, flat, Ease::outQuad, [this, to, done] {
            live_ = to;
            // Called after both halves, about 1000 ms from the press; the callbacks carry the hold
            // until then.
            done();
        });
    });
}

// ---- The tutorial

void FlipView::endTutorial() {
    game_.superItemTutorialIsActive = false;
    game_.gameData[flipTutorialDone] = true;
    game_.saveGameData();
    pulsing_ = false;  // the running pulse completes, no new one starts
    tutorialDimmer_->clearTouchListener();
    // Touches pass at once, not only after the 200 ms fade.
    tutorialDimmer_->isHitTestable = false;
    popUp_.to(tutorialDimmer_, {{Prop::alpha, 0}}, {.time = 200});
    popUp_.to(bubble_, {{Prop::alpha, 0}}, {.time = 200});
    game_.hud.changeHUDfromGameToInventoryPopUp();
}

void FlipView::pulse() {
    if (!pulsing_) return;
    glow_->alpha = 1;
    glow_->xScale = glow_->yScale = 1;
    // Each pulse starts the next on completion, and the new id replaces the old so that cleanUp()
    // can cancel the one running.
    pulseTween_ = popUp_.to(glow_, {{Prop::alpha, 0}, {Prop::xScale, 1.8f}, {Prop::yScale, 1.8f}},
                            {.time = 1500, .onComplete = [this] { pulse(); }});
}

void FlipView::cleanUp() {
    pulsing_ = false;
    // With the tip unfinished, the running pulse is cancelled and the game's flag released. After
    // a finished tip endTutorial() has already cleared the flag, and a last pulse may fade out.
    if (!game_.gameData[flipTutorialDone].boolean()) {
        game_.engine.motion.cancel(pulseTween_);
        game_.superItemTutorialIsActive = false;
    }
}

}  // namespace creek::superitems
