// Geneva's lunchbox on the cliff top.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupLunchbox : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_lunchbox_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_lunchbox_lunchbox.jpg", sceneCentre,
                            {.slot = lunchboxTaken, .item = lunchbox, .line = 56}, sceneArtSize);
    }
};

CREEK_SCENE("kv_closeup_lunchbox", KvCloseupLunchbox);

}  // namespace creek
