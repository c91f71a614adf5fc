// The title picture with its pulsing prompt. One tap scrolls the whole picture up into the main menu's art,
// then cuts to the main menu.
#include "frontend/front_screen.h"

namespace creek::frontend {

namespace {

class Title : public FrontScreen {
  public:
    using FrontScreen::FrontScreen;

    void build() override {
        scroller_ = display().newGroup(root());
        auto* group = scroller_.get();
        auto background = sizedArt(group, "images/kv_title_bg.jpg", sceneCentre, sceneArtSize);
        background->alpha = 0;
        prompt_ = art(group, game.isDesktop() ? "images/clickanywhere.jpg" : "images/tapanywhere.jpg",
                      {480, 520}, {400, 60});
        prompt_->alpha = 0;
        band_ = blackRect(group, {480, 610}, {700, 240}, 0);
        lower_ = sizedArt(group, "images/kv_title_bg2.jpg", {480, 0}, {1440, 1452});
        lower_->alpha = 0;

        auto& motion = game.engine.motion;
        motion.to(background, {{Prop::alpha, 1}}, tween(400, 1000));
        motion.to(prompt_, {{Prop::alpha, 1}}, tween(1500, 2000, Ease::inQuad, [this] { pulse(); }));

        // The background takes touches only once it shows (from 1000 ms).
        onTap(
            "go on", background, [this] { scroll(); }, [this] { return !scrolling_; });
    }

    void cleanUp() override {
        game.engine.motion.cancel(prompt_.get());
        FrontScreen::cleanUp();
    }

  private:
    // Brighten, then dim, for as long as the title is up; the first pass starts bright, so it only dims.
    void pulse() {
        auto& motion = game.engine.motion;
        motion.to(prompt_, {{Prop::alpha, 1}}, tween(1200, 0, Ease::outQuad, [this] {
                      game.engine.motion.to(prompt_, {{Prop::alpha, 0.2f}},
                                            tween(1200, 0, Ease::inQuad, [this] { pulse(); }));
                  }));
    }

    void scroll() {
        scrolling_ = true;  // one tap only
        game.playSFX("sfx_click");
        lower_->alpha = 1;
        lower_->y = 2518;
        auto& motion = game.engine.motion;
        motion.to(band_, {{Prop::alpha, 1}}, tween(500));
        // The lower half of the second picture ends where the main menu draws its own background.
        motion.to(scroller_, {{Prop::y, -2560}}, tween(5400, 0, Ease::inOutQuad, [this] {
                      cleanUp();
                      game.director.changeScene("mainmenu");
                  }));
    }

    platform::Ptr<platform::Group> scroller_;
    platform::Ptr<platform::Image> prompt_, lower_;
    platform::Ptr<platform::Rect> band_;
    bool scrolling_ = false;
};

}  // namespace

CREEK_SCENE("title", Title);

}  // namespace creek::frontend
