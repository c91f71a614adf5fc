// The box beneath the stump. The first time it is seen with the soldiers standing above it, its lid falls
// open; the bugle inside is then taken.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupBugle : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Size lidSize{680, 420};

    void build(SceneKit& kit) override {
        const bool open = kit.is(bugleBoxOpened);
        kit.background("images/kv_closeup_bugle_bg.jpg");
        auto bugleArt =
            kit.overlay("images/kv_closeup_bugle_bugle.jpg", {448, 302}, !kit.is(bugleTaken), lidSize);
        closedLid_ = kit.overlay("images/kv_closeup_bugle_lid1.jpg", {448, 302}, !open, lidSize);
        shadow_ = kit.overlay("images/kv_closeup_bugle_shadow.jpg", {480, 598}, open, Size{1136, 170});
        openLid_ = kit.overlay("images/kv_closeup_bugle_lid2.jpg", {448, 722}, open, lidSize);
        openLid_->path.x2 = -40;
        openLid_->path.x3 = 40;
        // The item's own picture is the spot, and goes when it is taken.
        kit.takeSpot(bugleArt, {.slot = bugleTaken, .item = bugle, .line = 28, .hide = bugleArt});
        kit.firstEntry(kit.is(toySoldiersOnStump), bugleBoxOpened, 1500,
                       [this](Done done) { fallOpen(done); });
    }

    // The lid's top swings down and out towards the viewer, and the open lid unfolds onto the ground.
    void fallOpen(const Done& done) {
        kit.to(closedLid_, {{Prop::x1, -100}, {Prop::y1, 400}, {Prop::x4, 100}, {Prop::y4, 400}},
               {.time = 600, .ease = Ease::inQuad});
        kit.to(closedLid_, {{Prop::tintR, 0.5f}, {Prop::tintG, 0.5f}, {Prop::tintB, 0.5f}},
               {.time = 400, .delay = 200});
        kit.to(shadow_, {{Prop::alpha, 0.5f}}, {.time = 400, .delay = 200});
        kit.after(600, [this, done] {
            openLid_->alpha = 0;
            openLid_->path = {.x2 = -100, .y2 = -440, .x3 = 100, .y3 = -440};
            kit.to(closedLid_,
                   {{Prop::x1, -100}, {Prop::y1, 420}, {Prop::x4, 100}, {Prop::y4, 420}, {Prop::alpha, 0}},
                   {.time = 100});
            kit.to(openLid_, {{Prop::alpha, 1}}, {.time = 100});
            kit.to(openLid_, {{Prop::x2, -40}, {Prop::y2, 0}, {Prop::x3, 40}, {Prop::y3, 0}},
                   {.time = 800, .ease = Ease::outBounce});
            kit.to(shadow_, {{Prop::alpha, 1}}, {.time = 800});
            kit.after(800, done);
        });
    }

    platform::Ptr<platform::Image> closedLid_, shadow_, openLid_;
};

CREEK_SCENE("kv_closeup_bugle", KvCloseupBugle);

}  // namespace creek
