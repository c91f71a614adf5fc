// The hermit's box, its padlock open: the maple tree tap lies inside.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupHermitbox2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_hermitbox2_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_hermitbox2_tap.jpg", {548, 373},
                            {.slot = mapleTapTaken, .item = mapleTap, .line = 81}, Size{446, 344});
    }
};

CREEK_SCENE("kv_closeup_hermitbox2", KvCloseupHermitbox2);

}  // namespace creek
