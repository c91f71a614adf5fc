// Close-up into the uncovered goose box at woods 4: the bird box lies inside.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupBuriedbox : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // The goose box fills the middle of the close-up (its emptied picture is 524 x 400).
    static constexpr Pos boxAt = sceneCentre;

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_buriedbox_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_buriedbox_goosebox.jpg", boxAt,
                            {.slot = birdBoxTaken, .item = birdBox, .line = 62, .hint = hintFindHiddenBox},
                            Size{524, 400});
    }
};

CREEK_SCENE("kv_closeup_buriedbox", KvCloseupBuriedbox);

}  // namespace creek
