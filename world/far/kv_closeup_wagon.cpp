// The little red wagon on the bank, close: it lacks a wheel. With the red wagon wheel on it, it is ready to
// roll.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupWagon : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_wagon_bg.jpg");
        auto fixed = kit.overlay("images/kv_closeup_wagon_fixed.jpg", sceneCentre, kit.is(wagonWheelFitted),
                                 Size{800, 600});
        kit.useSpot(kit.shape(FullScreen{}),
                    {.done = [&kit] { return kit.is(wagonWheelFitted); },
                     .emptyHand = [this] { game.popText(91); },
                     .accepts = {{.item = wagonWheel, .slot = wagonWheelFitted, .then = [this, fixed] {
                                      this->kit.oneShot([this, fixed](Done done) { fit(fixed, done); });
                                  }}}});
    }

    void fit(const platform::Ptr<platform::Image>& fixed, const Done& done) {
        game.playSFX("kv_sfx_fixwagonwheel");
        kit.to(fixed, {{Prop::alpha, 1}}, {.time = 400});
        kit.after(1000, [this, done] {
            done();
            kit.goTo("kv_abovecreek1");
        });
    }
};

CREEK_SCENE("kv_closeup_wagon", KvCloseupWagon);

}  // namespace creek
