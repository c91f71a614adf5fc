// The rope over the cliff's edge, close: it hangs loose until the harness buckle is fitted to it.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupRope : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos riggedAt{511, 320};

    void build(SceneKit& kit) override {
        const bool rigged = kit.is(ropeRigged);
        kit.background("images/kv_closeup_rope_bg.jpg");
        loose_ = kit.overlay("images/kv_closeup_rope_rope1.jpg", {438, 320}, !rigged);
        game.engine.display.setMask(*loose_, "images/kv_closeup_rope_rope1mask.jpg");
        rigged_ = kit.overlay("images/kv_closeup_rope_rope2.jpg", riggedAt, rigged);
        game.engine.display.setMask(*rigged_, "images/kv_closeup_rope_rope2mask.jpg");
        kit.useSpot(kit.shape(FullScreen{}),
                    {.done = [&kit] { return kit.is(ropeRigged); },
                     .emptyHand = [this] { game.popText(57); },
                     .accepts = {{.item = harnessBuckle, .slot = ropeRigged, .then = [this] {
                                      this->kit.oneShot([this](Done done) { rig(done); });
                                  }}}});
    }

    // The buckle takes the rope's weight: it springs into place, and down the player goes.
    void rig(const Done& done) {
        game.playSFX("kv_sfx_place_figure8");
        loose_->alpha = 0;
        rigged_->alpha = 1;
        rigged_->x = 520;
        rigged_->y = 370;
        kit.to(rigged_, {{Prop::x, riggedAt.x}, {Prop::y, riggedAt.y}},
               {.time = 2500, .ease = Ease::outElastic, .onComplete = [this, done] {
                    done();
                    kit.goTo("kv_cliff");
                }});
    }

    platform::Ptr<platform::Image> loose_, rigged_;
};

CREEK_SCENE("kv_closeup_rope", KvCloseupRope);

}  // namespace creek
