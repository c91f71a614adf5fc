// The photo machine's output tray: the developed photographs of the hummingbird drop into it, and are taken.
#include "world/kit/scene_kit.h"

namespace creek {

// Shows the stack of photos in one of three states, chosen in build() from two saved flags: taken
// and hidden, lying in the tray, or not yet dropped. In the last case drop() runs after a pause,
// under a hold that it releases when the photos have settled. A touch anywhere then takes the
// whole stack at once.
class KvCloseupFotomat4 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    struct Photo {
        float x, rotation;
    };
    // One entry for each of the six images loaded in build(); its loop indexes this array, so the
    // two counts must agree.
    static constexpr Photo photos[] = {{27, -1}, {22, -2}, {13, 2}, {-20, -1.5f}, {-10, -0.5f}, {0, 0.5f}};
    static constexpr float restingY = 340;
    // Lying flat in the tray, each photo's top edge is spread a little.
    static constexpr PropTargets flat() { return {{Prop::x1, -30}, {Prop::x4, 30}}; }

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_fotomat4_bg.jpg");
        auto tray = kit.maskedGroup("images/kv_closeup_fotomat4_photogroupmask.jpg");
        stack_ = kit.group(tray.get());
        stack_->x = 480;
        stack_->y = 60;
        for (int n = 0; n < 6; ++n) {
            auto photo = kit.image("images/kv_superitem_hsphoto" + std::to_string(n + 1) + ".png",
                                   {photos[n].x, 0}, Size{552, 374}, stack_.get());
            photo->xScale = photo->yScale = 0.62f;
            photo->rotation = photos[n].rotation;
            photos_.push_back(photo);
        }
        kit.spot(FullScreen{}, [this, &kit] {
            if (kit.is(photographsTaken)) return false;
            kit.set(photographsTaken);
            game.updateInventory(photographs);
            stack_->alpha = 0;
            game.playSFX("sfx_takeitem");
            game.popText(84);
            return true;
        });

        if (kit.is(photographsTaken)) {
            stack_->alpha = 0;
        } else if (kit.is(photosInTray)) {
            stack_->y = restingY;
            // The same corner offsets as flat(), set directly so that a return visit shows the end
            // state of drop(); change both together.
            for (auto& photo : photos_) photo->path = {.x1 = -30, .x4 = 30};
        } else {
            stack_->alpha = 0;
            // Set before the drop plays, so a later visit finds the photos lying in the tray
            // instead of dropping them again.
            kit.set(photosInTray);
            auto done = kit.hold();
            kit.after(1500, [this, done] { drop(done); });
        }
    }

    void drop(const Done& done) {
        game.playSFX("kv_sfx_insertfilm4");
        stack_->alpha = 1;
        kit.to(stack_, {{Prop::y, 250}}, {.time = 300, .ease = Ease::inQuad});
        kit.to(stack_, {{Prop::y, restingY}}, {.time = 500, .delay = 300, .ease = Ease::outBounce});
        for (std::size_t n = 0; n < photos_.size(); ++n) {
            // The stack comes to rest at 300 + 500 = 800, so the photos flatten 200 later.
            TweenOptions settle{.time = 600, .delay = 1000, .ease = Ease::outBounce};
            // All the photos finish together, so only the last one carries the release of the
            // hold.
            if (n + 1 == photos_.size()) settle.onComplete = done;
            kit.to(photos_[n], flat(), settle);
        }
    }

    platform::Ptr<platform::Group> stack_;
    std::vector<platform::Ptr<platform::Image>> photos_;
};

CREEK_SCENE("kv_closeup_fotomat4", KvCloseupFotomat4);

}  // namespace creek
