// The safe's loose wires, close up: once the squirrel is caught and they no longer spark, the dynamite is
// fixed to them.
#include "world/far/safe_sparks.h"

namespace creek {

class KvCloseupSafewires : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_safewires_bg.jpg");
        dynamite_ = kit.overlay("images/kv_closeup_safewires_dynamite.jpg", {583, 318},
                                kit.is(dynamiteOnSafe), Size{884, 392});
        sparks_.emplace(kit, Pos{250, 280}, 1.f, Pos{0, 0}, 1.f);
        kit.spot(FullScreen{}, [this] { tap(); });
        if (!kit.is(squirrelCaught)) sparks_->start(1);
    }

    void tap() {
        if (!kit.is(squirrelCaught)) {
            // Not while they spark: the dynamite stays in the satchel.
            if (kit.emptyHand())
                game.popText(44);
            else if (kit.holding(dynamite))
                game.popText(43);
            else
                kit.wrongItem();
        } else if (!kit.is(dynamiteOnSafe)) {
            if (kit.emptyHand()) {
                game.popText(114);
            } else if (kit.holding(dynamite)) {
                game.playSFX("kv_sfx_place_dynamite");
                kit.accept({.item = dynamite, .slot = dynamiteOnSafe});
                dynamite_->alpha = 1;
            } else {
                kit.wrongItem();
            }
        }
    }

    platform::Ptr<platform::Image> dynamite_;
    std::optional<SafeSparks> sparks_;
};

CREEK_SCENE("kv_closeup_safewires", KvCloseupSafewires);

}  // namespace creek
