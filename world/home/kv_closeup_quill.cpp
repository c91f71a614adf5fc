// The porcupine quill lying on the secret island, up close.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupQuill : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_quill_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_quill_quill.jpg", {557, 274},
                            {.slot = quillTaken, .item = porcupineQuill, .line = 106}, Size{572, 308});
    }
};

CREEK_SCENE("kv_closeup_quill", KvCloseupQuill);

}  // namespace creek
