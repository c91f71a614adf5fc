// Inside the gazebo: the broken vase, the newspaper boat and the cast iron porcupine stand side by side, each
// taken with a tap on its picture, in any order.
#include "world/creek/gazebo.h"

namespace creek {

class KvInsidegazebo : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // Where the tracker's zoom view of this tile draws the three (offsets (-228, 44), (-2, 44), (230, 44)).
    static constexpr std::array<Pos, 3> objectAt{{{252, 364}, {478, 364}, {710, 364}}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_insidegazebo_bg.jpg");
        kit.backStrip("kv_outsidegazebo");
        for (std::size_t n = 0; n < gazeboObjects.size(); ++n) {
            const auto& object = gazeboObjects[n];
            auto art = kit.overlay(std::string("images/kv_insidegazebo_") + object.name + ".jpg", objectAt[n],
                                   !kit.is(object.slot));
            kit.takeSpot(art, {.slot = object.slot, .item = object.item, .line = object.line, .hide = art});
            art->isHitTestable = false;  // the picture is the spot: once hidden, it takes no touch
        }
        game.saveMapLocation(30);
    }
};

CREEK_SCENE("kv_insidegazebo", KvInsidegazebo);

}  // namespace creek
