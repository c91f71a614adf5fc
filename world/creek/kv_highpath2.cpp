// The high path under the hornets' nest. While the nest hangs, twenty hornets swarm about it and bar the way
// on; the rocket lit at the bottle flies into it on the next entry, the nest blows up and falls, the swarm
// chasing it, and the game goes down to low path 2 by itself. From then on the path lies open.
#include "world/creek/bottle_rocket.h"
#include "world/creek/hornet_swarm.h"
#include "world/kit/sheet_sprite.h"

namespace creek {

class KvHighpath2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos nestAt{600, 128};

    void build(SceneKit& kit) override {
        const bool nestGone = kit.is(hornetsNestDestroyed);
        kit.background("images/kv_highpath2_bg.jpg");
        auto nestGroup = kit.group();
        nest_ = kit.overlay("images/kv_highpath2_nest.png", nestAt, !nestGone, {}, nestGroup.get());
        target_ = kit.rect(Box{10, 10, HornetSwarm::firstTarget}, {0, 0, 0, 1}, 0, nestGroup.get());
        rocket_ = rocketAssembly(kit);
        rocket_.assembly->x = -300;
        rocket_.assembly->y = 500;
        rocket_.assembly->rotation = 30;
        rocket_.assembly->isVisible = false;
        explosion_ =
            sheetSprite(kit, {"images/kv_imagesheet_brexplode.jpg", {126, 126}, 48, 600, 1}, {595, 125});
        explosion_->xScale = explosion_->yScale = 1.8f;
        explosion_->isVisible = false;

        kit.spot(FullScreen{}, [&kit, this] {
            if (!kit.is(hornetsNestDestroyed)) return game.popText(60);  // whatever is selected
            kit.goTo("kv_highpath3");
        });
        kit.backStrip("kv_highpath1");

        // Built before the slot is set, so that the explosion has a live swarm to chase the nest.
        if (!nestGone) buildSwarm(kit, nestGroup.get());
        if (kit.is(rocketLaunched) && !nestGone) {
            kit.set(hornetsNestDestroyed);
            auto done = kit.hold();
            kit.after(1000, [this, done] { rocketHits(done); });
        }
        game.saveMapLocation(54);
    }

    void buildSwarm(SceneKit& kit, platform::Group* nestGroup) {
        swarm_.emplace([&kit](int lo, int hi) { return kit.random(lo, hi); });
        auto group = kit.group(nestGroup);
        for (const auto& hornet : swarm_->hornets)
            hornets_.push_back(kit.image("images/kv_highpath2_hornet.png", {float(hornet.x), float(hornet.y)},
                                         {}, group.get()));
        game.playLoopingSFX("kv_sfx_hornets", 0.7);
        moveSwarm_ = kit.everyFrame([this](double timeMs) { moveSwarm(timeMs); });
    }

    // Once a frame: the target follows the nest, wherever it goes, and the hornets follow the target.
    void moveSwarm(double timeMs) {
        const auto target = HornetSwarm::targetAt(timeMs, {nest_->x, nest_->y});
        target_->x = target.x;
        target_->y = target.y;
        swarm_->step(target);
        for (std::size_t i = 0; i < hornets_.size(); ++i) {
            const auto& hornet = swarm_->hornets[i];
            hornets_[i]->x = float(hornet.x);
            hornets_[i]->y = float(hornet.y);
            hornets_[i]->xScale = hornet.xScale;
        }
    }
    void stopSwarm() {
        if (!moveSwarm_) return;
        game.engine.frames.remove(moveSwarm_);
        moveSwarm_ = 0;
    }

    // The cut-scene stops the hornets' sound and their swarming itself, so cleanUp() has nothing left to do.
    void cleanUpScene() override {
        if (kit.is(hornetsNestDestroyed)) return;
        game.stopLoopingSFX("kv_sfx_hornets");
        stopSwarm();
    }

    void rocketHits(const Done& done) {
        game.playSFX("kv_sfx_lightbottlerocket3");
        auto& assembly = *rocket_.assembly;
        assembly.x = -300;
        assembly.y = 600;
        assembly.rotation = 0;
        assembly.xScale = assembly.yScale = 1;
        assembly.isVisible = true;
        lightFlare(kit, rocket_);
        kit.to(rocket_.assembly,
               {{Prop::x, 535},
                {Prop::y, 195},
                {Prop::rotation, -10},
                {Prop::xScale, 0.3f},
                {Prop::yScale, 0.3f}},
               {.time = 600, .onComplete = [this, done] { nestBlowsUp(done); }});
    }

    // The nest swells in the blast, jumps, and falls out of the scene with a bounce.
    void nestBlowsUp(const Done& done) {
        game.stopLoopingSFX("kv_sfx_hornets");
        rocket_.assembly->isVisible = false;
        rocket_.flare->pause();
        explosion_->isVisible = true;
        explosion_->play();
        kit.to(explosion_, {{Prop::xScale, 5}, {Prop::yScale, 5}, {Prop::rotation, 45}}, {.time = 600});
        kit.to(nest_, {{Prop::xScale, 1.2f}, {Prop::yScale, 1.2f}, {Prop::rotation, 5}},
               {.time = 400, .ease = Ease::outElastic});
        kit.to(nest_, {{Prop::y, 124}}, {.time = 100, .delay = 200});
        kit.to(nest_, {{Prop::y, 550}}, {.time = 700, .delay = 300, .ease = Ease::inQuad});
        kit.to(nest_, {{Prop::x, 1000}, {Prop::rotation, 70}}, {.time = 1100, .delay = 1000});
        kit.to(nest_, {{Prop::y, 800}},
               {.time = 1100, .delay = 1100, .ease = Ease::outBounce, .onComplete = [this, done] {
                    done();
                    stopSwarm();
                    kit.goTo("kv_lowpath2");
                }});
    }

    std::optional<HornetSwarm> swarm_;
    std::vector<platform::Ptr<platform::Image>> hornets_;
    platform::ListenerId moveSwarm_ = 0;
    platform::Ptr<platform::Image> nest_;
    platform::Ptr<platform::Rect> target_;
    platform::Ptr<platform::Sprite> explosion_;
    BottleRocket rocket_;
};

CREEK_SCENE("kv_highpath2", KvHighpath2);

}  // namespace creek
