// The top of the high path: the ladder of tunnel pipe 4 goes down from here (it has no grate and is always
// open), and the path goes on to the cliff. The tall picture shows its lower half as the tunnel slides in.
#include "world/kit/tunnel_pipe.h"

namespace creek {

class KvHighpath4 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_highpath4_bg.jpg", {1440, 1452}, {480, 683});
        kit.spot("down tunnel pipe 4", Box{350, 500, {810, 200}}, [&kit] { climbDownPipe(kit, 4); });
        kit.exit(Box{600, 320, {220, 120}}, "kv_cliff");
        kit.backStrip("kv_highpath3");
        arriveFromPipe(kit, 0);
        game.saveMapLocation(72);
    }
};

CREEK_SCENE("kv_highpath4", KvHighpath4);

}  // namespace creek
