// Inside the bike's saddlebag: a hand crank.
#include "world/kit/scene_kit.h"

namespace creek {

// Draws the backdrop and ties a single take spot to the handCrankTaken slot; the class has no
// fields and leaves the taking itself to the kit.
class KvCloseupSaddlebag : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_saddlebag_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_saddlebag_crank.jpg", {411, 412},
                            {.slot = handCrankTaken, .item = handCrank, .line = 15}, Size{632, 400});
    }
};

CREEK_SCENE("kv_closeup_saddlebag", KvCloseupSaddlebag);

}  // namespace creek
