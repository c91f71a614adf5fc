// The gang's desk in the outer cave: their love letters to Geneva on the right, half a broken heart necklace
// on the left. The close-up is split between the two along a slanting line.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupCavedesk : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_cavedesk_bg.jpg");
        auto letters =
            kit.overlay("images/kv_closeup_cavedesk_loveletters.jpg", {664, 254}, kit.is(loveLettersTaken));
        auto necklace =
            kit.overlay("images/kv_closeup_cavedesk_necklace.png", {220, 340}, !kit.is(caveNecklaceTaken));
        kit.takeSpot(kit.shape("love letters", Skewed{{600, 500, {750, 280}}, {.x1 = -350}}),
                     {.slot = loveLettersTaken, .item = loveLetters, .line = 133, .show = letters});
        kit.takeSpot(kit.shape("necklace half", Skewed{{500, 500, {200, 280}}, {.x4 = -350}}),
                     {.slot = caveNecklaceTaken, .item = caveNecklaceHalf, .line = 154, .hide = necklace});
    }
};

CREEK_SCENE("kv_closeup_cavedesk", KvCloseupCavedesk);

}  // namespace creek
