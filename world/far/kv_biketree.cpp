// A bike left against a tree beyond the archery target; its saddlebag holds a hand crank. The first tap opens
// the bag where it hangs, the second looks inside.
#include "world/kit/scene_kit.h"

namespace creek {

class KvBiketree : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box bagSpot{500, 500, {240, 280}};

    void build(SceneKit& kit) override {
        const bool open = kit.is(saddlebagOpened), taken = kit.is(handCrankTaken);
        kit.background("images/kv_biketree_bg.jpg");
        auto full = kit.overlay("images/kv_biketree_saddlebag1.jpg", bagSpot.centre, open && !taken);
        kit.overlay("images/kv_biketree_saddlebag2.jpg", bagSpot.centre, open && taken);
        kit.spot("the saddle bag", bagSpot, [this, &kit, full] {
            if (!kit.is(saddlebagOpened)) {
                kit.set(saddlebagOpened);
                full->alpha = 1;
                game.playSFX("kv_sfx_open_saddlebag");
            } else if (!kit.is(handCrankTaken)) {
                kit.zoomInto("kv_closeup_saddlebag", bagSpot.centre);
            } else {
                game.popText(213);
            }
        });
        kit.exit(Box{550, 550, {770, 260}}, "kv_lookout");
        kit.backStrip("kv_woods8");
        game.saveMapLocation(87);
    }
};

CREEK_SCENE("kv_biketree", KvBiketree);

}  // namespace creek
