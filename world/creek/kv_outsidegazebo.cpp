// The gazebo from outside, on the way from the woods by the house to woods 2. Whatever is still inside can be
// seen from here, small; once all three objects are taken there is nothing to go in for.
#include "world/creek/gazebo.h"

namespace creek {

class KvOutsidegazebo : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // The small pictures stand side by side from left to right, vase, boat, porcupine, a step of 85 apart
    // from where the tracker's zoom view of this tile puts the first two (its offsets from the centre (-277,
    // 72) and (-192, 72)). The gazebo's spot (680 x 550) covers them at the left, the path's (550 x 550) the
    // rest of the view up to its right edge; the two meet at x 410 and stand on the bottom strip.
    static constexpr std::array<Pos, 3> smallAt{{{203, 392}, {288, 392}, {373, 392}}};
    static constexpr Box gazebo{680, 550, {70, 265}};
    static constexpr Box path{550, 550, {685, 265}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_outsidegazebo_bg.jpg");
        bool anyLeft = false;
        for (std::size_t n = 0; n < gazeboObjects.size(); ++n) {
            const auto& object = gazeboObjects[n];
            const std::string file = std::string("images/kv_outsidegazebo_") + object.name + ".png";
            kit.overlay(file, smallAt[n], !kit.is(object.slot));
            anyLeft = anyLeft || !kit.is(object.slot);
        }
        if (anyLeft) kit.exit(gazebo, "kv_insidegazebo");
        kit.exit(path, "kv_woods2");
        kit.backStrip("kv_woods1");
        game.saveMapLocation(31);
    }
};

CREEK_SCENE("kv_outsidegazebo", KvOutsidegazebo);

}  // namespace creek
