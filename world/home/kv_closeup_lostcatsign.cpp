// The lost-cat sign on Geneva's fence; the can of cat food is pinned to it. Taking the can, the first super
// item of the game, starts the super-item tutorial on its icon.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupLostcatsign : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_lostcatsign_bg.jpg");
        kit.spot(FullScreen{}, [this] { game.popText(125); });
        kit.emptiedTakeSpot("images/kv_closeup_lostcatsign_can.jpg", {625, 431},
                            {.slot = catFoodTaken, .item = catFood, .line = 124, .then = [this] {
                                 if (!this->kit.is(superItemTutorialDone)) startTutorial();
                             }});
    }

    // Input stays held until the tutorial is up: a tap on the back button in the meantime would leave the
    // close-up, and the tutorial would then start over the next scene with the bar closing under it.
    void startTutorial() {
        game.superItemTutorialIsActive = true;
        kit.holdFor(200, [this] { game.hud.doSuperItemTutuorial1(); });
    }
};

CREEK_SCENE("kv_closeup_lostcatsign", KvCloseupLostcatsign);

}  // namespace creek
