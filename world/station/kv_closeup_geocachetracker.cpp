// The geocache tracker lying by the grizzly in the ranger station.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupGeocachetracker : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_geocachetracker_bg.jpg", {1136, 726});
        kit.emptiedTakeSpot("images/kv_closeup_geocachetracker_tracker.jpg", {467, 283},
                            {.slot = trackerTaken, .item = geocacheTracker, .line = 107}, Size{728, 540});
    }
};

CREEK_SCENE("kv_closeup_geocachetracker", KvCloseupGeocachetracker);

}  // namespace creek
