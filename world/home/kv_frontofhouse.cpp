// The front of the house: the neighbour's cat up the tree on the left, the house, and the way to the forest
// gate on the right, where the gate stands closed until it is unlocked.
#include "world/home/home.h"

namespace creek {

class KvFrontofhouse : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_frontofhouse_bg.jpg");
        const bool cat = catInTree(game);
        auto catArt = kit.overlay("images/kv_frontofhouse_cat.jpg", {54, 123}, cat);
        if (cat) meowFromTheTree(kit, catArt);
        kit.overlay("images/kv_frontofhouse_gateclosed.jpg", {889, 344}, !kit.is(forestGateUnlocked));

        kit.spot("the cat in the tree", Box{240, 180, {54, 123}}, [this, &kit] {
            if (!kit.is(catLuredDown)) {
                kit.zoomInto("kv_closeup_catintree", {54, 123});
                return true;
            }
            if (kit.is(swanChasedOff)) game.popText(181);
            return kit.is(swanChasedOff);
        });
        kit.exit(Box{540, 500, {444, 260}}, "kv_bedroom", {.sound = "kv_sfx_walkupstairs"});
        kit.exit(Box{540, 726, {984, 320}}, "kv_outsidegate");
        game.saveMapLocation(4);
    }
};

CREEK_SCENE("kv_frontofhouse", KvFrontofhouse);

}  // namespace creek
