// The maker's splash, the first screen of every run: three pictures in turn, then black, then the title. A
// tap anywhere skips ahead to the black.
#include <vector>

#include "frontend/front_screen.h"

namespace creek::frontend {

namespace {

constexpr Point pictureCentre{480, 300};
constexpr Size pictureSize{960, 640};  // stand-in size while the art is missing

class Hqg : public FrontScreen {
  public:
    using FrontScreen::FrontScreen;

    void build() override {
        auto* group = root();
        auto picture1 = art(group, "images/hqg1.jpg", pictureCentre, pictureSize);
        auto picture2 = art(group, "images/hqg2.jpg", pictureCentre, pictureSize);
        auto picture3 = art(group, "images/hqg3.jpg", pictureCentre, pictureSize);
        for (auto* picture : {picture1.get(), picture2.get(), picture3.get()}) picture->alpha = 0;
        fader_ = blackRect(group, sceneCentre, sceneArtSize, 0);
        fader_->isHitTestable = true;

        auto& motion = game.engine.motion;
        motion.to(picture1, {{Prop::alpha, 1}}, tween(800, 200));
        skippable_ = {
            motion.to(picture2, {{Prop::alpha, 1}}, tween(1000, 2000)),
            // The third picture flickers on like a sign.
            motion.to(picture3, {{Prop::alpha, 1}}, tween(10, 3100)),
            motion.to(picture3, {{Prop::alpha, 0}}, tween(10, 3160)),
            motion.to(picture3, {{Prop::alpha, 1}}, tween(10, 3220)),
            motion.to(fader_, {{Prop::alpha, 1}},
                      tween(1400, 4300, Ease::linear,
                            [this] {
                                game.engine.stopOwner(owner);
                                toTitle();
                            })),
        };

        onTap("go on", fader_, [this] {
            ++game.busy;
            for (auto id : skippable_) game.engine.motion.cancel(id);
            game.engine.motion.to(fader_, {{Prop::alpha, 1}}, tween(500, 0, Ease::linear, [this] {
                                      --game.busy;
                                      game.engine.motion.cancel(fader_.get());
                                      toTitle();
                                  }));
        });
    }

    // The splash is the one screen without a cleanUp().
    bool hasCleanUp() const override { return false; }

  private:
    void toTitle() {
        game.playMusic({2});
        game.director.changeScene("title", "fade");
    }

    platform::Ptr<platform::Rect> fader_;
    std::vector<platform::TransitionId> skippable_;
};

}  // namespace

CREEK_SCENE("hqg", Hqg);

}  // namespace creek::frontend
