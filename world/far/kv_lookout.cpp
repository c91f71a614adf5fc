// The lookout: a flat stone carved with signs that match the folded paper's, and a pair of jewelry pliers
// left on a rock.
#include "world/kit/scene_kit.h"

namespace creek {

class KvLookout : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_lookout_bg.jpg");
        kit.overlay("images/kv_lookout_paper.jpg", {440, 260}, kit.is(paperOnCodeStone));
        kit.overlay("images/kv_lookout_pliers.jpg", {770, 352}, !kit.is(pliersTaken));
        kit.closeUpSpot(Box{550, 540, {440, 260}}, "kv_closeup_codestone");
        // Above the stone where they overlap; once the pliers are gone the stone has the touch.
        kit.closeUpSpotUntil(Box{180, 160, {770, 352}}, "kv_closeup_lookoutrock", pliersTaken);
        kit.backStrip("kv_biketree");
        game.saveMapLocation(96);
    }
};

CREEK_SCENE("kv_lookout", KvLookout);

}  // namespace creek
