// The far side of the gorge, reached over the fallen tree: a nook in the rock holds the gear handle.
#include "world/kit/scene_kit.h"

namespace creek {

class KvAcrossgorge : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_acrossgorge_bg.jpg");
        kit.overlay("images/kv_acrossgorge_gearhandle.jpg", {440, 312}, !kit.is(gearHandleTaken));
        kit.closeUpSpotUntil(Box{500, 300, {480, 320}}, "kv_closeup_gorgenook", gearHandleTaken);
        kit.backStrip("kv_beavertree", {.sound = "kv_sfx_crosstree"});
        game.saveMapLocation(95);
    }
};

CREEK_SCENE("kv_acrossgorge", KvAcrossgorge);

}  // namespace creek
