// The open soda machine's bottle slot. A soda bottle put back in rolls down into the machine, its light goes
// out, and the view slides down to the freezer at the bottom of the machine.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupSodamachine : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_sodamachine_bg.jpg");
        auto slot = kit.maskedGroup("images/kv_closeup_sodamachine_bottlegroupmask.jpg");
        bottle_ = kit.group(slot.get());
        bottle_->x = 780;
        bottle_->y = 200;
        bottle_->alpha = 0;
        glass_ = kit.image("images/kv_closeup_sodamachine_bottle.png", {}, {}, bottle_.get());
        glass_->alpha = 0.85f;
        kit.image("images/kv_closeup_sodamachine_bottlehl.png", {}, {}, bottle_.get());
        neck_ = kit.overlay("images/kv_closeup_sodamachine_bottleneck.png", {200, 350}, false);
        lightOff_ =
            kit.overlay("images/kv_closeup_sodamachine_lightoff.jpg", {36, 357}, kit.is(bottleInSodaMachine));

        // Either soda bottle, empty or filled, goes back in.
        Accept bottle{.hint = hintPutBottleInSodaMachine, .slot = bottleInSodaMachine, .then = [this] {
                          this->kit.oneShot([this](Done done) { rollIn(done); });
                      }};
        Accept empty = bottle, filled = bottle;
        empty.item = emptySodaBottle;
        filled.item = sodaBottleOfWater;
        kit.useSpot(kit.shape(FullScreen{}), {.done = [&kit] { return kit.is(bottleInSodaMachine); },
                                              .emptyHand = [this] { game.popText(177); },
                                              .accepts = {empty, filled}});
    }

    // It drops into the slot, rolls down into the machine turning over twice (its highlight stays put) and
    // comes to rest with its neck sticking out.
    void rollIn(const Done& done) {
        game.playSFX("kv_sfx_place_bottle");
        kit.to(bottle_, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(bottle_, {{Prop::y, 210}}, {.time = 400, .ease = Ease::outBounce});
        kit.to(bottle_, {{Prop::x, 200}, {Prop::y, 350}}, {.time = 2400, .delay = 350, .ease = Ease::inQuad});
        kit.to(glass_, {{Prop::rotation, -720}}, {.time = 2400, .delay = 350, .ease = Ease::inQuad});
        for (const auto& part : std::initializer_list<platform::Ptr<platform::DisplayObject>>{bottle_, neck_})
            kit.to(part, {{Prop::x, 120}, {Prop::y, 395}},
                   {.time = 800, .delay = 2750, .ease = Ease::outBounce});
        kit.to(neck_, {{Prop::alpha, 1}}, {.time = 100, .delay = 2950});
        kit.after(3550, [this, done] {
            lightOff_->alpha = 1;
            kit.after(200, [this, done] {
                done();
                kit.goTo("kv_closeup_freezer", "slideDown2Screens");
            });
        });
    }

    platform::Ptr<platform::Group> bottle_;
    platform::Ptr<platform::Image> glass_, neck_, lightOff_;
};

CREEK_SCENE("kv_closeup_sodamachine", KvCloseupSodamachine);

}  // namespace creek
