// The piece of wood on the floor of the tunnel hub, up close.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupPieceofwood : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_pieceofwood_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_pieceofwood_wood.jpg", {465, 301},
                            {.slot = pieceOfWoodTaken, .item = pieceOfWood, .line = 142}, Size{804, 428});
    }
};

CREEK_SCENE("kv_closeup_pieceofwood", KvCloseupPieceofwood);

}  // namespace creek
