// The woods with the old stump: the hermit's toy soldiers are set up on it, and then the bugle is taken from
// the box beneath them.
#include "world/kit/scene_kit.h"

namespace creek {

class KvWoods6 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box stumpSpot{400, 460, {780, 310}};

    void build(SceneKit& kit) override {
        const bool standing = kit.is(toySoldiersOnStump), taken = kit.is(bugleTaken);
        kit.background("images/kv_woods6_bg.jpg");
        kit.overlay("images/kv_woods6_bugle1.jpg", {784, 371}, standing && !taken);
        kit.overlay("images/kv_woods6_bugle2.jpg", {784, 371}, standing && taken);
        kit.overlay("images/kv_woods6_toysoldiers.jpg", {781, 178}, standing);

        kit.exit(Skewed{{600, 400, {280, 140}}, {.x2 = 100}}, "kv_woods7");
        // A touch that slides onto the stump opens it too; the change then holds every later phase.
        kit.spot(
            "the stump", stumpSpot,
            [&kit] {
                if (!kit.is(toySoldiersOnStump))
                    kit.zoomInto("kv_closeup_toysoldiers", stumpSpot.centre);
                else if (!kit.is(bugleTaken))
                    kit.zoomInto("kv_closeup_bugle", stumpSpot.centre);
                else
                    return false;
                return true;
            },
            Phases::all);
        kit.backStrip("kv_woods5");
        game.saveMapLocation(57);
    }
};

CREEK_SCENE("kv_woods6", KvWoods6);

}  // namespace creek
