// The nook in the cliff face, with the poisonous mushroom that the ranger's display still lacks.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupCliffnook : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_cliffnook_bg.jpg");
        kit.emptiedTakeSpot(
            "images/kv_closeup_cliffnook_mushroom.jpg", {473, 287},
            {.slot = cliffMushroomTaken, .item = poisonousMushroom, .line = 13, .then = [&kit] {
                 kit.solveHint(hintPickCliffMushroom);
             }});
    }
};

CREEK_SCENE("kv_closeup_cliffnook", KvCloseupCliffnook);

}  // namespace creek
