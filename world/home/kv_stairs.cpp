// The stairs beyond the forest gate, with flood beacon 1: a pedestal with a blue light on top and a panel
// below, which opens only once flood beacon 2 at the creek has been hit.
#include "world/kit/scene_kit.h"

namespace creek {

class KvStairs : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        const bool hit = kit.is(floodBeaconHit);
        kit.background(hit ? "images/kv_stairs_bg2.jpg" : "images/kv_stairs_bg.jpg");
        const bool opened = kit.is(beaconPanelOpened), wheelGone = kit.is(wagonWheelTaken);
        kit.overlay("images/kv_stairs_panel1.jpg", {292, 322}, opened && !wheelGone);
        kit.overlay("images/kv_stairs_panel2.jpg", {292, 322}, opened && wheelGone);

        kit.exit(Box{750, 726, {540, 177}}, "kv_woods1");
        // Once the wheel is taken the panel has nothing more: a tap there goes on to the stairs beneath.
        kit.closeUpSpotUntil(Skewed{{300, 400, {240, 320}}, {.x1 = -110, .x4 = -20}},
                             "kv_closeup_floodbeacon1", wagonWheelTaken);
        kit.spot("the blue light", Box{150, 170, {180, 100}},
                 [this, &kit] { game.popText(kit.is(floodBeaconHit) ? 189 : 22); });
        kit.backStrip("kv_outsidegate");
        game.saveMapLocation(14);
    }
};

CREEK_SCENE("kv_stairs", KvStairs);

}  // namespace creek
