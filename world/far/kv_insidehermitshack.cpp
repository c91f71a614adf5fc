// Inside the hermit's shack, open once he has fled: the ranger station's office key hangs on the wall and his
// padlocked box stands in the corner. The doorway leads back out.
#include "world/kit/scene_kit.h"

namespace creek {

class KvInsidehermitshack : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box boxSpot{300, 350, {140, 320}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_insidehermitshack_bg.jpg");
        kit.overlay("images/kv_insidehermitshack_key.jpg", {873, 234}, !kit.is(officeKeyTaken));
        kit.overlay("images/kv_insidehermitshack_boxopen.jpg", {118, 302}, kit.is(hermitBoxUnlocked));

        kit.exit(Box{280, 480, {440, 300}}, "kv_outsidehermit");
        kit.closeUpSpotUntil(Box{100, 150, {870, 210}}, "kv_closeup_rangerkey", officeKeyTaken);
        kit.spot("the hermit's box", boxSpot, [&kit] {
            if (!kit.is(hermitBoxUnlocked))
                kit.zoomInto("kv_closeup_hermitbox1", boxSpot.centre);
            else if (!kit.is(mapleTapTaken))
                kit.zoomInto("kv_closeup_hermitbox2", boxSpot.centre);
            else
                return false;
            return true;
        });
        game.saveMapLocation(73);
    }
};

CREEK_SCENE("kv_insidehermitshack", KvInsidehermitshack);

}  // namespace creek
