// The locked safe beyond the clearing: a padlock that will not give, and a pair of loose wires that lead up
// to the detonator. The wires spark while the squirrel is free.
#include "world/far/safe_sparks.h"

namespace creek {

class KvSafe1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_safe1_bg.jpg");
        padlock_ = kit.image("images/kv_safe1_lock1.png", {});
        SceneKit::anchor(*padlock_, 0.375f, 0.15f, {320, 288});
        kit.image("images/kv_safe1_lock2.png", {308, 288});
        kit.overlay("images/kv_safe1_dynamite.jpg", {185, 450}, kit.is(dynamiteOnSafe));
        sparks_.emplace(kit, Pos{110, 445}, 0.3f, Pos{63, 390}, 0.2f);

        kit.spot("the safe", Box{350, 460, {360, 300}}, [this] { rattle(); });
        kit.closeUpSpotUntil(Box{200, 150, {160, 450}}, "kv_closeup_safewires", dynamiteOnSafe);
        kit.backStrip("kv_clearing");

        if (!kit.is(squirrelCaught)) sparks_->start(0.2);
        game.saveMapLocation(69);
    }

    void rattle() {
        kit.oneShot([this](Done done) {
            game.playSFX("kv_sfx_locked_safe");
            kit.to(padlock_, {{Prop::rotation, -20}}, {.time = 100});
            kit.to(padlock_, {{Prop::rotation, 0}},
                   {.time = 500, .delay = 100, .ease = Ease::outBounce, .onComplete = [this, done] {
                        done();
                        game.popText(176);
                    }});
        });
    }

    platform::Ptr<platform::Image> padlock_;
    std::optional<SafeSparks> sparks_;
};

CREEK_SCENE("kv_safe1", KvSafe1);

}  // namespace creek
