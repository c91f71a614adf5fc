// The soda crate on the high path; bottle cap 1 lies in it.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupSodacrate : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // The cap's art has no size or place of its own: it covers the crate as the zoom into this close-up
    // shows it, high path 1's crate spot (180 x 120) at the zoom's scale of 2.1, in the middle, so that the
    // close-up's one spot lies on its crate.
    static constexpr Size capSize{378, 252};

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_sodacrate_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_sodacrate_cap.jpg", sceneCentre,
                            {.slot = bottleCap1Taken, .item = bottleCap1, .line = 17}, capSize);
        kit.loopSound("kv_sfx_creek", 0.1);
    }
};

CREEK_SCENE("kv_closeup_sodacrate", KvCloseupSodacrate);

}  // namespace creek
