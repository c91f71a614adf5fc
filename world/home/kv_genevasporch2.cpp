// Geneva's porch after she has left with Moses: half of a heart necklace is left on her table.
#include "world/kit/scene_kit.h"

namespace creek {

class KvGenevasporch2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_genevasporch2_bg.jpg");
        kit.overlay("images/kv_genevasporch2_necklace.jpg", {743, 431}, !kit.is(tableNecklaceTaken));
        kit.closeUpSpotUntil(Box{1440, 726, {370, 340}}, "kv_closeup_lunchboxtable", tableNecklaceTaken);
        kit.backStrip("kv_outsidegenevas");
        game.saveMapLocation(7);
    }
};

CREEK_SCENE("kv_genevasporch2", KvGenevasporch2);

}  // namespace creek
