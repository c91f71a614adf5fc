// Geneva's table after she has left: the second half of a broken heart necklace lies on it.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupLunchboxtable : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_lunchboxtable_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_lunchboxtable_necklace.jpg", sceneCentre,
                            {.slot = tableNecklaceTaken, .item = tableNecklaceHalf, .line = 154},
                            sceneArtSize);
    }
};

CREEK_SCENE("kv_closeup_lunchboxtable", KvCloseupLunchboxtable);

}  // namespace creek
