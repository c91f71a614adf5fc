// The ranger station's office key on a nail of the hermit's wall.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupRangerkey : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_rangerkey_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_rangerkey_key.jpg", {476, 428},
                            {.slot = officeKeyTaken, .item = officeKey, .line = 9}, Size{264, 422});
    }
};

CREEK_SCENE("kv_closeup_rangerkey", KvCloseupRangerkey);

}  // namespace creek
