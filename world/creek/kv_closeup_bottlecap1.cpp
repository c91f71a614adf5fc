// Close-up of the shallows at creek 1, where bottle cap 2 lies under the running water: any tap takes it.
#include "world/kit/water_clips.h"

namespace creek {

class KvCloseupBottlecap1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_bottlecap1_bg.jpg");
        water_.add({.frames = "images/kv_bottlecap1_",
                    .count = 9,
                    .frameSize = {300, 300},
                    .at = {417, 533},
                    .passTime = 700});
        auto taken = kit.overlay("images/kv_closeup_bottlecap1_cap.jpg", {649, 395}, kit.is(bottleCap2Taken));
        kit.takeSpot(kit.shape(FullScreen{}),
                     {.slot = bottleCap2Taken, .item = bottleCap2, .line = 17, .show = taken});
        water_.startAfter(1500);
        kit.loopSound("kv_sfx_creek", 0.4);
    }

    WaterClips water_{kit};
};

CREEK_SCENE("kv_closeup_bottlecap1", KvCloseupBottlecap1);

}  // namespace creek
