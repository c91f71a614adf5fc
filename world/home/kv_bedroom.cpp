// The player's bedroom, where a new game begins after the intro; the stairs lead down to the front of the
// house. While the neighbour's cat is up the tree it is heard meowing through the window.
#include "world/home/home.h"

namespace creek {

class KvBedroom : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_bedroom_bg.jpg");
        // The window side answers every touch event while the cat is up the tree, and lets each pass on.
        auto window = kit.spot(
            "the bedroom window", Box{500, 726, {0, 320}},
            [this] {
                if (catInTree(game)) game.popText(155);
                return false;
            },
            Phases::all);
        kit.exit(Box{500, 726, {1060, 320}}, "kv_frontofhouse", {.sound = "kv_sfx_walkdownstairs"});
        game.saveMapLocation(3);
        if (catInTree(game)) meowFromTheTree(kit, window);
    }
};

CREEK_SCENE("kv_bedroom", KvBedroom);

}  // namespace creek
