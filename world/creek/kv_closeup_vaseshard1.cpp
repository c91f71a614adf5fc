// Close-up of the ground at low path 1, where vase shard 1 lies.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupVaseshard1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_vaseshard1_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_vaseshard1_shard.jpg", {460, 321},
                            {.slot = vaseShard1Taken, .item = vaseShard1, .line = 61}, Size{364, 300});
        kit.loopSound("kv_sfx_creek", 0.4);
    }
};

CREEK_SCENE("kv_closeup_vaseshard1", KvCloseupVaseshard1);

}  // namespace creek
