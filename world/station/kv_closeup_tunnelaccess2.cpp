// The grate over pipe 2 at the crossroads in the woods, seen from above: locked, it only rattles. It opens
// from below, the first time the player climbs up the pipe.
#include "world/kit/tunnel_pipe.h"

namespace creek {

class KvCloseupTunnelaccess2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        lockedGrate(kit, {.background = "images/kv_closeup_tunnelaccess2_bg.jpg",
                          .grate = "images/kv_closeup_tunnelaccess2_grate.png",
                          .mask = "images/kv_closeup_tunnelaccess1_mask.jpg",
                          .grateAt = {480, 202}});
    }
};

CREEK_SCENE("kv_closeup_tunnelaccess2", KvCloseupTunnelaccess2);

}  // namespace creek
