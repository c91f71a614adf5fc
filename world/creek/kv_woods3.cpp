// A dead end in the woods beyond woods 4. A flat stone on the ground, the perfect skipping stone, opens its
// close-up while it is there.
#include "world/kit/scene_kit.h"

namespace creek {

class KvWoods3 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // The stone lies where the tracker's zoom view of this tile draws it (offset (-132, -76) from the
    // centre); its spot takes the ground about it.
    static constexpr Box stoneSpot{350, 250, {348, 244}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_woods3_bg.jpg");
        kit.overlay("images/kv_woods3_stone.jpg", stoneSpot.centre, !kit.is(skippingStoneTaken));
        kit.closeUpSpotUntil(stoneSpot, "kv_closeup_skippingstone", skippingStoneTaken);
        kit.backStrip("kv_woods4");
        game.saveMapLocation(41);
    }
};

CREEK_SCENE("kv_woods3", KvWoods3);

}  // namespace creek
