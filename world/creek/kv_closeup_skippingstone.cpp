// Close-up of the ground at woods 3: the perfect skipping stone, taken with a tap anywhere.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupSkippingstone : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_skippingstone_bg.jpg");
        // The emptied ground covers the stone in the middle of the close-up.
        auto taken =
            kit.overlay("images/kv_closeup_skippingstone_stone.jpg", sceneCentre, kit.is(skippingStoneTaken));
        kit.takeSpot(kit.shape(FullScreen{}),
                     {.slot = skippingStoneTaken, .item = skippingStone, .line = 14, .show = taken});
    }
};

CREEK_SCENE("kv_closeup_skippingstone", KvCloseupSkippingstone);

}  // namespace creek
