// The inner cave behind the panel, the end of the trail: the gang's note lies on a ledge, and reading it
// tells the end of the story.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCave2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box noteSpot{220, 250, {300, 290}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_cave2_bg.jpg");
        kit.spot("the hidden room", FullScreen{}, [this] { game.popText(191); });
        kit.spot("the gang's note", noteSpot, [this, &kit] {
            kit.solveHint(hintReadGangNote);
            kit.scene.cleanUp();
            game.hud.changeHUDfromGameToMenu();
            game.director.changeScene("kv_finale", "zoomAndFade", noteSpot.centre.x, noteSpot.centre.y);
        });
        kit.backStrip("kv_cave1");
        game.saveMapLocation(93);
    }
};

CREEK_SCENE("kv_cave2", KvCave2);

}  // namespace creek
