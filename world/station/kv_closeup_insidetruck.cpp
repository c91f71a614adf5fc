// The truck's cab, seen through its open door; a pot of hardened paraffin wax sits on the seat.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupInsidetruck : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_insidetruck_bg.jpg");
        kit.spot(FullScreen{{1136, 726}}, [this] { game.popText(46); });
        kit.emptiedTakeSpot("images/kv_closeup_insidetruck_wax.jpg", {218, 404},
                            {.slot = paraffinWaxTaken, .item = paraffinWax, .line = 45});
    }
};

CREEK_SCENE("kv_closeup_insidetruck", KvCloseupInsidetruck);

}  // namespace creek
