// The nook on the far side of the gorge, where the gear handle of the waterfall's bridge was hidden.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupGorgenook : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_gorgenook_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_gorgenook_gearhandle.jpg", {423, 344},
                            {.slot = gearHandleTaken, .item = gearHandle, .line = 67});
    }
};

CREEK_SCENE("kv_closeup_gorgenook", KvCloseupGorgenook);

}  // namespace creek
