// The newspaper by the ranger station's door: read only.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupNewspaper1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_newspaper1_bg.jpg");
        kit.spot(FullScreen{}, [this] { game.popText(159); });
    }
};

CREEK_SCENE("kv_closeup_newspaper1", KvCloseupNewspaper1);

}  // namespace creek
