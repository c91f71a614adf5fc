// The wanted poster on the garage wall, only to be read.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupWantedposter : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_wantedposter_bg.jpg");
        kit.spot(FullScreen{}, [this] { game.popText(158); });
    }
};

CREEK_SCENE("kv_closeup_wantedposter", KvCloseupWantedposter);

}  // namespace creek
