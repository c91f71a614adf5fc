// The skipping stone strikes flood beacon 2's plunger: it flies up from below, drops behind the beacon's
// housing as the plunger tips over, and the alarm light comes on; then back to creek 2. A scene, not a
// close-up: a game stopped here plays it again and goes on at the creek.
#include "world/kit/scene_kit.h"

namespace creek {

class KvFloodbeacon2hit : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_floodbeacon2hit_bg.jpg");
        housing_ = kit.maskedGroup("images/kv_floodbeacon2hit_mask.jpg");
        plunger_ = kit.image("images/kv_floodbeacon2hit_plunger.png", {}, Size{484, 240}, housing_.get());
        SceneKit::anchor(*plunger_, 53.f / 484, 83.f / 240, {350, 95});  // its hinge
        light_ = kit.overlay("images/kv_floodbeacon2hit_light.png", {476, 252}, false);
        light_->blendMode = platform::BlendMode::additive;
        stone_ = kit.image("images/kv_creek2_stone.png", {480, 800});

        auto done = kit.hold();
        kit.loopSound("kv_sfx_creek", 0.6);
        kit.after(1000, [this, done] { strike(done); });
    }

    void strike(const Done& done) {
        game.playSFX("kv_sfx_hitbeacon");
        kit.to(stone_, {{Prop::y, 260}, {Prop::rotation, 700}, {Prop::xScale, 0.7f}, {Prop::yScale, 0.7f}},
               {.time = 500, .onComplete = [this, done] { tipOver(done); }});
    }

    // From here on the stone falls inside the beacon's outline only, above the plunger.
    void tipOver(const Done& done) {
        housing_->insert(stone_, true);
        kit.to(stone_, {{Prop::y, 600}}, {.time = 500, .ease = Ease::inQuad});
        kit.to(light_, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(plunger_, {{Prop::rotation, 5}}, {.time = 400, .delay = 100, .ease = Ease::inOutQuad});
        kit.to(plunger_, {{Prop::rotation, -25}},
               {.time = 1000, .delay = 500, .ease = Ease::outBounce, .onComplete = [this, done] {
                    done();
                    kit.goTo("kv_creek2");
                }});
    }

    platform::Ptr<platform::Group> housing_;
    platform::Ptr<platform::Image> plunger_, light_, stone_;
};

CREEK_SCENE("kv_floodbeacon2hit", KvFloodbeacon2hit);

}  // namespace creek
