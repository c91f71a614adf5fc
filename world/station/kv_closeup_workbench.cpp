// The garage's workbench: a small toolchest and a tube of epoxy glue. Where the two lie over each other a
// tap takes the epoxy, which lies on top, and the next tap the toolchest.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupWorkbench : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_workbench_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_workbench_toolchest.jpg", {635, 279},
                            {.slot = toolchestTaken, .item = toolchest, .line = 92}, Size{512, 504});
        kit.emptiedTakeSpot("images/kv_closeup_workbench_epoxy.jpg", {201, 379},
                            {.slot = epoxyTaken, .item = epoxyGlue, .line = 96}, Size{564, 520});
    }
};

CREEK_SCENE("kv_closeup_workbench", KvCloseupWorkbench);

}  // namespace creek
