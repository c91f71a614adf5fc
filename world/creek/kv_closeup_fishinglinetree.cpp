// Where the fishing line that holds the key over the water is tied in a tree. The pocket knife cuts it, but
// only once the boat floats under the key; the close-up then goes on to the key, which falls.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupFishinglinetree : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_fishinglinetree_bg.jpg");
        line1_ = kit.image("images/kv_closeup_fishinglinetree_line1.png", {253, 448}, Size{680, 470});
        line2_ = kit.image("images/kv_closeup_fishinglinetree_line2.png", {676, 363}, Size{316, 462});
        knife_ =
            kit.overlay("images/kv_closeup_fishinglinetree_knife.png", {600, 500}, false, Size{656, 470});
        knife_->rotation = -20;
        // It only ever shows the line uncut: once cut, the creek no longer opens it.
        kit.spot(FullScreen{}, [this, &kit] {
            if (kit.is(fishingLineCut)) return false;
            if (kit.holding(pocketKnife) && !kit.is(boatUnderKey)) {
                game.popText(102);  // nothing yet to catch the key
            } else {
                kit.use(
                    {.emptyHand = [this] { game.popText(99); },
                     .accepts = {{.item = pocketKnife,
                                  .hint = hintDropKeyInBoat,
                                  .slot = fishingLineCut,
                                  .then = [this] { this->kit.oneShot([this](Done done) { cut(done); }); }}}});
            }
            return true;
        });
        kit.loopSound("kv_sfx_creek", 0.3);
    }

    // The knife comes in and cuts; the two cut ends sag away from each other.
    void cut(const Done& done) {
        kit.to(knife_, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(knife_, {{Prop::x, 710}, {Prop::y, 200}, {Prop::rotation, 10}},
               {.time = 600, .ease = Ease::inOutQuad, .onComplete = [this, done] {
                    game.playSFX("kv_sfx_cutline");
                    kit.to(knife_, {{Prop::x, 730}, {Prop::y, 250}, {Prop::rotation, 15}},
                           {.time = 500, .ease = Ease::inQuad});
                    kit.to(knife_, {{Prop::x, 840}, {Prop::y, 800}},
                           {.time = 800, .delay = 500, .ease = Ease::inQuad});
                    sag(done);
                }});
    }
    void sag(const Done& done) {
        const TweenOptions sagging{.time = 600, .delay = 600, .ease = Ease::inQuad};
        kit.to(line1_,
               {{Prop::x4, -40}, {Prop::y4, -10}, {Prop::x, 273}, {Prop::y, 468}, {Prop::rotation, 0}},
               sagging);
        auto last = sagging;
        last.onComplete = [this, done] {
            done();
            kit.goTo("kv_closeup_keywater");
        };
        kit.to(line2_,
               {{Prop::x1, 40},
                {Prop::y1, -10},
                {Prop::x4, -40},
                {Prop::x, 696},
                {Prop::y, 383},
                {Prop::rotation, -2}},
               last);
    }

    platform::Ptr<platform::Image> line1_, line2_, knife_;
};

CREEK_SCENE("kv_closeup_fishinglinetree", KvCloseupFishinglinetree);

}  // namespace creek
