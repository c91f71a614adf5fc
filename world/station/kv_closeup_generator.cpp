// The garage's generator up close: the hand crank fits on its axle, and one turn of it starts the
// generator: the crank spins, the needle swings over and the panel lights come on one by one, then the
// player is back in the yard, where the lights come on.
#include <array>

#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupGenerator : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        const bool crank = kit.is(crankOnGenerator), running = kit.is(generatorRunning);
        kit.background("images/kv_closeup_generator_bg.jpg");
        for (int n = 1; n <= 6; ++n) {
            lights_[n - 1] = kit.overlay("images/kv_closeup_generator_light" + std::to_string(n) + ".jpg",
                                         {481, 292}, running && n == 6);
        }
        needle_ = kit.image("images/kv_closeup_generator_needle.png", {});
        SceneKit::anchor(*needle_, 0.5f, 1, {482, 126});
        needle_->rotation = running ? 45 : 0;
        // The crank turns about its axle, the shadow with it; the handle turns back as it goes round, so it
        // stays upright in the hand.
        shadow_ = kit.group();
        shadow_->x = 500;
        shadow_->y = 360;
        kit.image("images/kv_closeup_generator_crankshadow.png", {0, 51}, {}, shadow_.get());
        crank_ = kit.group();
        crank_->x = 482;
        crank_->y = 340;
        kit.image("images/kv_closeup_generator_crank1.png", {0, 31}, {}, crank_.get());
        handle_ = kit.image("images/kv_closeup_generator_crank2.png", {0, 190}, {}, crank_.get());
        shadow_->alpha = crank_->alpha = crank ? 1.f : 0.f;

        kit.spot(FullScreen{}, [this] { return tap(); });
        if (running) kit.loopSound("kv_sfx_generator", 0.5);
    }

    bool tap() {
        if (!kit.is(crankOnGenerator)) {
            kit.use({.emptyHand = [this] { game.popText(16); },
                     .accepts = {{.item = handCrank, .slot = crankOnGenerator, .then = [this] {
                                      game.playSFX("kv_sfx_place_generatorcrank");
                                      shadow_->alpha = crank_->alpha = 1;
                                  }}}});
            return true;
        }
        if (kit.is(generatorRunning)) return false;
        // Fitted, the crank turns whatever is in the hand.
        kit.set(generatorRunning);
        kit.solveHint(hintRestoreGaragePower);
        kit.oneShot([this](Done done) { turnCrank(done); });
        return true;
    }

    void turnCrank(const Done& done) {
        game.playSFX("kv_sfx_turngeneratorcrank");
        for (const auto& part : {crank_, shadow_}) {
            kit.to(part, {{Prop::rotation, 1000}}, {.time = 3500, .ease = Ease::inQuad});
            kit.to(part, {{Prop::rotation, 1080}}, {.time = 1200, .delay = 3500, .ease = Ease::outElastic});
        }
        kit.to(handle_, {{Prop::rotation, -1000}}, {.time = 3500, .ease = Ease::inQuad});
        kit.to(needle_, {{Prop::rotation, 45}}, {.time = 3500, .delay = 1000, .ease = Ease::inOutElastic});
        constexpr std::array<double, 6> lightAt = {1000, 1200, 1700, 2200, 2700, 3200};
        for (int n = 1; n <= 6; ++n) {
            TweenOptions options{.time = 400, .delay = lightAt[n - 1]};
            if (n == 4) options.onComplete = [this] { kit.loopSound("kv_sfx_generator", 0.5); };
            kit.to(lights_[n - 1], {{Prop::alpha, 1}}, options);
        }
        kit.to(handle_, {{Prop::rotation, -1080}},
               {.time = 1200, .delay = 3500, .ease = Ease::outElastic, .onComplete = [this, done] {
                    done();
                    kit.goTo("kv_outsidemechanics");
                }});
    }

    std::array<platform::Ptr<platform::Image>, 6> lights_;
    platform::Ptr<platform::Image> needle_, handle_;
    platform::Ptr<platform::Group> crank_, shadow_;
};

CREEK_SCENE("kv_closeup_generator", KvCloseupGenerator);

}  // namespace creek
