// The credits: one tall picture scrolling up the screen, over and over, until the player goes back to the
// options.
#include "frontend/front_screen.h"

namespace creek::frontend {

namespace {

// The picture's top edge: where it starts, where it rests mid-way, where it has left the screen, and where
// every later pass comes in from.
constexpr float firstTop = 40, restTop = -1232, goneTop = -1604, laterTop = 520;
// The track the credits play as a playlist of their own; the main menu's playlist takes over again there.
constexpr int creditsTrack = 3;

class Credits2 : public FrontScreen {
  public:
    using FrontScreen::FrontScreen;

    void build() override {
        auto* group = root();
        blackRect(group, sceneCentre, sceneArtSize, 1);
        picture_ = sizedArt(group, "images/credits.jpg", {480, firstTop}, {1440, 1564});
        picture_->anchorY = 0;
        blackRect(group, {480, 596 + yShift()}, {1440, 88}, 1);  // hides the picture behind the button
        back_ = button(group, "images/options_btn_up.png", "images/options_btn_over.png",
                       {480, 580 + yShift()}, {260, 80});
        captionBeside(group, back_, 5, 560 + yShift());

        onTap("back", back_.up, [this] {
            game.playSFX("sfx_button");
            back_.over->alpha = 1;
            leave("options", "slideRight");
        });
        trackHover([this](Point device) {
            if (game.busy == 0 && back_.up->isShown())
                back_.over->alpha = pointerInside(*back_.up, device) ? 1.f : 0.f;
        });

        start_ = after(1000, [this] { pass(); });
        game.playMusic({creditsTrack});
    }

    void cleanUp() override {
        game.engine.timers.cancel(start_);
        game.engine.motion.cancel(picture_.get());
        FrontScreen::cleanUp();
    }

  private:
    // One pass: up to the rest, a still moment, then off the top; the next comes in from low on the screen.
    void pass() {
        moveTop(restTop, 24000, [this] {
            moveTop(restTop, 2000, [this] {
                moveTop(goneTop, 6200, [this] {
                    picture_->y = laterTop;
                    pass();
                });
            });
        });
    }

    void moveTop(float top, double ms, std::function<void()> then) {
        game.engine.motion.to(picture_, {{Prop::y, top}}, tween(ms, 0, Ease::linear, std::move(then)));
    }

    platform::Ptr<platform::Image> picture_;
    Button back_;
    platform::TimerId start_ = 0;
};

}  // namespace

CREEK_SCENE("credits2", Credits2);

}  // namespace creek::frontend
