// The gnawed trunk, close: three blows of the hatchet finish what the beaver began.
#include "world/kit/scene_kit.h"

namespace creek {

// Plays a timed chopping sequence when the hatchet is used on a full-screen spot. The hatchet
// image starts hidden; chop shows it and books three swings at fixed offsets from the tap, and
// each swing ends in a blow that sounds and shakes the view. Nothing chains the swings together,
// so changing the length of one means moving the start of those after it and of the closing fade.
class KvCloseupBeavertree : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_beavertree_bg.jpg");
        auto swing = kit.maskedGroup("images/kv_closeup_beavertree_hatchetgroupmask.jpg");
        hatchet_ =
            kit.overlay("images/kv_closeup_beavertree_hatchet.png", {-100, 309}, false, {}, swing.get());
        hatchet_->rotation = -20;
        kit.useSpot(
            kit.shape(FullScreen{}),
            {.done = [&kit] { return kit.is(beaverTreeChopped); },
             .emptyHand = [this] { game.popText(10); },
             .accepts = {{.item = hatchet, .hint = hintCrossGorge, .slot = beaverTreeChopped, .then = [this] {
                              // The parameter kit hides the member of that name and is not
                              // captured here, so the member is reached through this.
                              this->kit.oneShot([this](Done done) { chop(done); });
                          }}}});
    }

    // One swing of the hatchet, `at` ms after the tap: drawn back over `back` ms, then brought down in 400.
    void swing(double at, double back, Pos backTo, float backTurn, Pos hit, float hitTurn) {
        if (back > 0)
            kit.to(hatchet_, {{Prop::x, backTo.x}, {Prop::y, backTo.y}, {Prop::rotation, backTurn}},
                   {.time = back, .delay = at, .ease = Ease::inOutQuad});
        kit.to(hatchet_, {{Prop::x, hit.x}, {Prop::y, hit.y}, {Prop::rotation, hitTurn}},
               {.time = 400, .delay = at + back, .ease = Ease::inQuad});
        kit.after(at + back + 400, [this] { blow(); });
    }

    // Each start is the end of the swing before: the first hits at 400, the second draws back from
    // 400 to 1400 and hits at 1800, and the third hits at 1800 + 1000 + 400 = 3200, when the fade
    // begins.
    void chop(const Done& done) {
        kit.to(hatchet_, {{Prop::alpha, 1}}, {.time = 200});
        swing(0, 0, {}, 0, {300, 409}, 10);
        swing(400, 1000, {-100, 309}, -10, {340, 550}, -20);
        swing(1800, 1000, {0, 309}, -20, {320, 400}, 10);
        kit.to(hatchet_, {{Prop::alpha, 0}, {Prop::x, 0}, {Prop::y, 309}, {Prop::rotation, -20}},
               {.time = 1000, .delay = 3200, .ease = Ease::inOutQuad, .onComplete = [this, done] {
                    done();
                    kit.goTo("kv_beavertree");
                }});
    }

    // The close-up jolts to the right with the blow and springs back.
    void blow() {
        game.playSFX("kv_sfx_choptree");
        auto view = kit.scene.view;
        // Out and back take 100 + 500 = 600 ms, less than the 1400 between blows, so one jolt ends
        // before the next starts.
        kit.to(view, {{Prop::x, float(kit.random(20, 40))}},
               {.time = 100, .onComplete = [this, view] {
                    kit.to(view, {{Prop::x, 0}}, {.time = 500, .ease = Ease::outElastic});
                }});
    }

    platform::Ptr<platform::Image> hatchet_;
};

CREEK_SCENE("kv_closeup_beavertree", KvCloseupBeavertree);

}  // namespace creek
