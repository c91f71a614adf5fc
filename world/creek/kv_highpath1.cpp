// The first stretch of the high path: the way on to high path 2 at the upper right, a soda crate holding
// bottle cap 1, the creek at the lower left, and the hornets' nest high at the top right. Once the rocket is
// lit at the bottle, every entry while the nest still hangs shows the rocket flying up at it.
#include "world/creek/bottle_rocket.h"
#include "world/kit/running_water.h"
#include "world/kit/water_source.h"

namespace creek {

class KvHighpath1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box crateSpot{180, 120, {835, 390}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_highpath1_bg.jpg");
        auto creek = kit.maskedGroup("images/kv_highpath1_watergroupmask.jpg");
        water_.emplace(kit,
                       WaterArt{.frames = numberedFiles("images/kv_hp1water_", 1, 10, ".jpg", 2),
                                .frameSize = {300, 160},
                                .at = {280, 603},
                                .xScale = 3.5f,
                                .passTime = 800},
                       creek.get());
        kit.overlay("images/kv_highpath1_nest.jpg", {910, 27}, !kit.is(hornetsNestDestroyed));
        rocket_ = rocketAssembly(kit);
        rocket_.assembly->isVisible = false;
        fill_.emplace(kit);

        kit.exit(Box{480, 380, {840, 140}}, "kv_highpath2");
        kit.closeUpSpotUntil(crateSpot, "kv_closeup_sodacrate", bottleCap1Taken);
        fill_->spot(MaskedImage{"images/kv_highpath1_creektrigger.png",
                                "images/kv_highpath1_creektriggermask.jpg",
                                {-13, 600},
                                Size{454, 170}});
        kit.backStrip("kv_lowpath2");  // over the creek's lower part

        water_->startAfter(1500);
        if (kit.is(rocketLaunched) && !kit.is(hornetsNestDestroyed)) {
            auto done = kit.hold();
            kit.after(1800, [this, done] { flight(done); });
        }
        kit.loopSound("kv_sfx_creek", 0.2);
        game.saveMapLocation(45);
    }

    // Up from below the lower left edge, the rocket streaks away into the distance towards the nest.
    void flight(const Done& done) {
        game.playSFX("kv_sfx_lightbottlerocket2");
        auto& assembly = *rocket_.assembly;
        assembly.x = -100;
        assembly.y = 1400;
        assembly.rotation = -60;
        assembly.xScale = assembly.yScale = 2;
        assembly.isVisible = true;
        lightFlare(kit, rocket_);
        const auto& rocket = rocket_.assembly;
        kit.to(rocket,
               {{Prop::x, 420},
                {Prop::y, 395},
                {Prop::rotation, -15},
                {Prop::xScale, 0.4f},
                {Prop::yScale, 0.4f}},
               {.time = 700});
        kit.to(
            rocket,
            {{Prop::x, 700}, {Prop::y, 200}, {Prop::rotation, 0}, {Prop::xScale, 0.3f}, {Prop::yScale, 0.3f}},
            {.time = 300, .delay = 700});
        kit.to(rocket,
               {{Prop::x, 820},
                {Prop::y, 80},
                {Prop::rotation, -10},
                {Prop::xScale, 0.1f},
                {Prop::yScale, 0.1f}},
               {.time = 300, .delay = 1000, .onComplete = [this, done] {
                    done();
                    rocket_.flare->pause();
                    kit.goTo("kv_highpath2");
                }});
    }

    std::optional<RunningWater> water_;
    std::optional<WaterSource> fill_;
    BottleRocket rocket_;
};

CREEK_SCENE("kv_highpath1", KvHighpath1);

}  // namespace creek
