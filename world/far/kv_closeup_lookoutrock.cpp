// The rock at the lookout with the jewelry pliers on it.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupLookoutrock : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_lookoutrock_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_lookoutrock_pliers.jpg", {472, 312},
                            {.slot = pliersTaken, .item = jewelryPliers, .line = 132}, Size{210, 358});
    }
};

CREEK_SCENE("kv_closeup_lookoutrock", KvCloseupLookoutrock);

}  // namespace creek
