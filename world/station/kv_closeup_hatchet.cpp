// The hatchet hidden behind the mushroom display. On the first visit, which the solved display leads to, the
// display's panel slides away from over it.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupHatchet : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos hatchetAt{473, 308};
    static constexpr Size hatchetSize{520, 508};

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_hatchet_bg.jpg");
        // The spot takes touches from the start; the panel's hold keeps it inert until the panel is gone.
        kit.emptiedTakeSpot("images/kv_closeup_hatchet_hatchet.jpg", hatchetAt,
                            {.slot = hatchetTaken, .item = hatchet, .line = 20}, hatchetSize);
        if (kit.is(hatchetPanelOpened)) return;
        auto window = kit.maskedGroup("images/kv_closeup_hatchet_panelmask.jpg");
        auto panel = kit.image("images/kv_closeup_hatchet_panel.jpg", hatchetAt, hatchetSize, window.get());
        kit.firstEntry(true, hatchetPanelOpened, 1500, [this, panel](Done done) {
            game.playSFX("kv_sfx_open_hatchetpanel");
            this->kit.to(panel, {{Prop::xScale, 0.95f}, {Prop::yScale, 0.95f}, {Prop::y, 321}},
                         {.time = 400});
            this->kit.to(panel, {{Prop::tintR, 0.7f}, {Prop::tintG, 0.7f}, {Prop::tintB, 0.7f}},
                         {.time = 400});
            this->kit.to(panel, {{Prop::x, 990}},
                         {.time = 1400, .delay = 400, .ease = Ease::inQuad, .onComplete = done});
        });
    }
};

CREEK_SCENE("kv_closeup_hatchet", KvCloseupHatchet);

}  // namespace creek
