// The niche behind the stone panel, and the golden wing in it.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupBuriedwing : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_buriedwing_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_buriedwing_wing.jpg", {523, 328},
                            {.slot = goldenWingTaken, .item = goldenWing, .line = 76}, Size{550, 400});
    }
};

CREEK_SCENE("kv_closeup_buriedwing", KvCloseupBuriedwing);

}  // namespace creek
