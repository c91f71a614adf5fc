// The grate over pipe 1 in the woods by the house, seen from above: locked, it only rattles. It opens from
// below, the first time the player climbs up the pipe. The creek is heard close by.
#include "world/kit/tunnel_pipe.h"

namespace creek {

class KvCloseupTunnelaccess1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        lockedGrate(kit, {.background = "images/kv_closeup_tunnelaccess1_bg.jpg",
                          .grate = "images/kv_closeup_tunnelaccess1_grate.png",
                          .mask = "images/kv_closeup_tunnelaccess1_mask.jpg",
                          .grateAt = {480, 204}});
        kit.loopSound("kv_sfx_creek", 0.4);
    }
};

CREEK_SCENE("kv_closeup_tunnelaccess1", KvCloseupTunnelaccess1);

}  // namespace creek
