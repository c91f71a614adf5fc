// The blown safe, close up: the 35mm camera and the old photograph, each taken once.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupSafe : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_safe_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_safe_camera.jpg", {694, 369},
                            {.slot = cameraTaken, .item = camera, .line = 115}, Size{572, 308});
        kit.emptiedTakeSpot("images/kv_closeup_safe_photo.jpg", {214, 407},
                            {.slot = oldPhotoTaken, .item = oldPhotograph, .line = 148});
    }
};

CREEK_SCENE("kv_closeup_safe", KvCloseupSafe);

}  // namespace creek
