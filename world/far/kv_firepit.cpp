// A fire pit with a barbecue grill in the woods. Once it has been lit the fire burns here as flames and
// smoke; leaving the scene leaves a still picture of it behind. The pit itself is worked in its close-up.
#include "world/kit/firepit_fire.h"

namespace creek {

class KvFirepit : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box pitSpot{650, 460, {460, 300}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_firepit_bg.jpg");
        still_ = kit.overlay("images/kv_firepit_fire.jpg", sceneCentre, false);
        kit.overlay("images/kv_firepit_pot.jpg", sceneCentre, kit.is(waxPotOnFire));
        kit.overlay("images/kv_firepit_brush.jpg", sceneCentre,
                    kit.is(waxPotOnFire) && !kit.is(waxBrushTaken));
        if (kit.is(fireLit)) {
            fire_.emplace(kit, firepitLayer(kit));
            fire_->play(firepitRoomFire());
            kit.loopSound("kv_sfx_fire", 0.3);
        }
        kit.closeUpSpot(pitSpot, "kv_closeup_firepit");
        kit.backStrip("kv_woods5");
        game.saveMapLocation(58);
    }

    void cleanUpScene() override {
        if (!kit.is(fireLit)) return;
        still_->alpha = 0.5f;
    }

    platform::Ptr<platform::Image> still_;
    std::optional<ParticleEffect> fire_;
};

CREEK_SCENE("kv_firepit", KvFirepit);

}  // namespace creek
