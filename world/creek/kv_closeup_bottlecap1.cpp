// Close-up of the shallows at creek 1, where bottle cap 2 lies under the running water: any tap takes it.
#include <deque>

#include "world/kit/running_water.h"

namespace creek {

// One slot, bottleCap2Taken, decides the whole scene, and the water runs whether or not the cap is
// still there.
class KvCloseupBottlecap1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_bottlecap1_bg.jpg");
        water_.emplace_back(kit, WaterArt{.frames = numberedFiles("images/kv_bottlecap1_", 1, 9, ".jpg", 2),
                                          .frameSize = {300, 300},
                                          .at = {417, 533},
                                          .passTime = 700});
        // This picture covers the cap's place once it is taken: visible from the start if the slot
        // is set, otherwise shown by the take.
        auto taken = kit.overlay("images/kv_closeup_bottlecap1_cap.jpg", {649, 395}, kit.is(bottleCap2Taken));
        kit.takeSpot(kit.shape(FullScreen{}),
                     {.slot = bottleCap2Taken, .item = bottleCap2, .line = 17, .show = taken});
        for (auto& water : water_) water.startAfter(1500);
        kit.loopSound("kv_sfx_creek", 0.4);
    }

    // A deque builds its elements in place and doesn't move them when another is added at the end.
    std::deque<RunningWater> water_;
};

CREEK_SCENE("kv_closeup_bottlecap1", KvCloseupBottlecap1);

}  // namespace creek
