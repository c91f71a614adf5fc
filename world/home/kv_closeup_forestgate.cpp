// The locked forest gate up close. An empty hand rattles it; the gate key from the neighbour unlocks it, and
// the close-up then returns to the gate, which swings open there.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupForestgate : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_forestgate_bg.jpg");
        left_ = kit.image("images/kv_closeup_forestgate_leftgate.png", {228, 320}, Size{614, 926});
        right_ = kit.image("images/kv_closeup_forestgate_rightgate.png", {761, 320}, Size{560, 926});
        // The shadow and the lock's cover turn about a point 10 % down from their top edge.
        shadow_ = kit.image("images/kv_closeup_forestgate_shadow.png", {});
        SceneKit::anchor(*shadow_, 0.5f, 0.1f, {334, 314});
        cover_ = kit.image("images/kv_closeup_forestgate_keycover.png", {});
        SceneKit::anchor(*cover_, 0.5f, 0.1f, {329, 304});
        key_ = kit.overlay("images/kv_closeup_forestgate_key.png", {308, 407}, false);

        kit.useSpot(kit.shape(FullScreen{}),
                    {.done = [&kit] { return kit.is(forestGateUnlocked); },
                     .emptyHand = [this] { this->kit.oneShot([this](Done d) { wobble(d); }); },
                     .accepts = {{.item = gateKey,
                                  .hint = hintOpenForestGate,
                                  .slot = forestGateUnlocked,
                                  .then = [this] { unlock(); }}}});
    }

    // Locked: the wings' inner edges are pulled toward the viewer and spring back, the cover swings.
    void wobble(const Done& done) {
        game.playSFX("kv_sfx_locked_gate");
        kit.to(left_, {{Prop::y4, -100}, {Prop::y3, 100}}, {.time = 500});
        kit.to(right_, {{Prop::y1, -100}, {Prop::y2, 100}}, {.time = 500});
        kit.to(cover_, {{Prop::rotation, 60}}, {.time = 500});
        kit.to(shadow_, {{Prop::rotation, 60}}, {.time = 500});
        const TweenOptions back{.time = 2000, .delay = 500, .ease = Ease::outElastic};
        kit.to(left_, {{Prop::y4, 0}, {Prop::y3, 0}}, back);
        kit.to(right_, {{Prop::y1, 0}, {Prop::y2, 0}}, back);
        kit.to(cover_, {{Prop::rotation, 0}}, back);
        auto last = back;
        last.onComplete = [this, done] {
            done();
            game.popText(129);
        };
        kit.to(shadow_, {{Prop::rotation, 0}}, last);
    }

    void unlock() {
        auto done = kit.hold();
        game.playSFX("kv_sfx_unlock_gate");
        kit.to(cover_, {{Prop::rotation, 160}}, {.time = 800, .ease = Ease::inOutQuad});
        kit.to(shadow_, {{Prop::rotation, 160}}, {.time = 800, .ease = Ease::inOutQuad});
        kit.to(key_, {{Prop::alpha, 1}}, {.time = 300, .delay = 1000});
        kit.after(1500, [this, done] {
            done();
            kit.goTo("kv_outsidegate");
        });
    }

    platform::Ptr<platform::Image> left_, right_, shadow_, cover_, key_;
};

CREEK_SCENE("kv_closeup_forestgate", KvCloseupForestgate);

}  // namespace creek
