// The high path beyond the hornets: a stone panel in the bank opens on a niche that holds a golden wing.
#include "world/kit/scene_kit.h"

namespace creek {

class KvHighpath3 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box panelSpot{250, 200, {260, 380}};

    void build(SceneKit& kit) override {
        const bool open = kit.is(stonePanelOpened), taken = kit.is(goldenWingTaken);
        kit.background("images/kv_highpath3_bg.jpg");
        auto wing = kit.overlay("images/kv_highpath3_wing.jpg", {}, open && !taken);
        auto door = kit.overlay("images/kv_highpath3_stonedoor.jpg", {}, !open);
        wing->x = door->x = panelSpot.centre.x;
        wing->y = door->y = panelSpot.centre.y;
        // The first tap opens the panel where it is; the niche is searched in its close-up.
        kit.spot("the stone panel", panelSpot, [this, &kit, wing, door] {
            if (!kit.is(stonePanelOpened)) {
                game.playSFX("kv_sfx_open_highpath3panel");
                door->alpha = 0;
                wing->alpha = 1;
                kit.set(stonePanelOpened);
            } else if (!kit.is(goldenWingTaken)) {
                kit.zoomInto("kv_closeup_buriedwing", panelSpot.centre);
            }
        });
        kit.exit(Box{1440, 320, {480, 120}}, "kv_highpath4");
        kit.backStrip("kv_highpath2");
        game.saveMapLocation(63);
    }
};

CREEK_SCENE("kv_highpath3", KvHighpath3);

}  // namespace creek
