// Halfway down the cliff on the rope: a nook in the rock holds a poisonous mushroom. The rope is the only
// way back up.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCliffface : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_cliffface_bg.jpg");
        kit.overlay("images/kv_cliffface_mushroom.jpg", {421, 335}, !kit.is(cliffMushroomTaken));
        kit.exit(Box{400, 726, {800, 300}}, "kv_cliff", {.sound = "kv_sfx_climbrope"});
        kit.closeUpSpotUntil(Box{350, 300, {420, 320}}, "kv_closeup_cliffnook", cliffMushroomTaken);
        game.saveMapLocation(89);
    }
};

CREEK_SCENE("kv_cliffface", KvCliffface);

}  // namespace creek
