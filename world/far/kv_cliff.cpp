// The cliff top beyond the high path: Geneva's lunchbox lies where she left it, and a rope hangs over the
// edge. Rigged with the harness buckle, the rope takes the player down to the cliff face.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCliff : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box ropeSpot{750, 600, {670, 240}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_cliff_bg.jpg");
        kit.overlay("images/kv_cliff_lunchbox.jpg", {182, 482}, !kit.is(lunchboxTaken));
        kit.overlay("images/kv_cliff_rope.jpg", {534, 364}, kit.is(ropeRigged));
        kit.closeUpSpotUntil(Box{200, 150, {182, 482}}, "kv_closeup_lunchbox", lunchboxTaken);
        kit.spot("the rope", ropeSpot, [&kit] {
            if (kit.is(ropeRigged))
                kit.leave("kv_cliffface", {.sound = "kv_sfx_climbrope"});
            else
                kit.zoomInto("kv_closeup_rope", ropeSpot.centre);
        });
        kit.backStrip("kv_highpath4");
        game.saveMapLocation(80);
    }
};

CREEK_SCENE("kv_cliff", KvCliff);

}  // namespace creek
