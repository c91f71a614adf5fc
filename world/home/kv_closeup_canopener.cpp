// The can opener lying on Geneva's porch, up close.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupCanopener : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_canopener_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_canopener_opener.jpg", {488, 273},
                            {.slot = canOpenerTaken, .item = canOpener, .line = 157}, Size{730, 300});
    }
};

CREEK_SCENE("kv_closeup_canopener", KvCloseupCanopener);

}  // namespace creek
