// The hermit holds out his toy soldiers in return for the three bottle caps; a tap anywhere takes them.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupHermittoysoldiers : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_hermittoysoldiers_bg.jpg");
        auto emptied = kit.overlay("images/kv_closeup_hermittoysoldiers_soldiers.jpg", {453, 322},
                                   kit.is(toySoldiersReceived));
        kit.takeSpot(kit.shape(FullScreen{}), {.slot = toySoldiersReceived,
                                               .item = toySoldiers,
                                               .line = 123,
                                               .show = emptied,
                                               .hint = hintHelpHermit});
    }
};

CREEK_SCENE("kv_closeup_hermittoysoldiers", KvCloseupHermittoysoldiers);

}  // namespace creek
