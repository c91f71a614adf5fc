// The nook beside the cave's mouth: bottle cap 3 and the second shard of the vase.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupOutsidecavenook : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_outsidecavenook_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_outsidecavenook_bottlecap.jpg", {348, 388},
                            {.slot = bottleCap3Taken, .item = bottleCap3, .line = 17});
        kit.emptiedTakeSpot("images/kv_closeup_outsidecavenook_shard.jpg", {617, 330},
                            {.slot = vaseShard2Taken, .item = vaseShard2, .line = 61});
    }
};

CREEK_SCENE("kv_closeup_outsidecavenook", KvCloseupOutsidecavenook);

}  // namespace creek
