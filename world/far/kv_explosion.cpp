// The dynamite goes off: the safe shoots up out of the trees trailing smoke, the view follows it up, and it
// falls back and lands with a jolt. Then on up the slope to the detonator.
#include "world/kit/particle_effect.h"
#include "world/kit/shake.h"

namespace creek {

// Plays a cutscene on fixed timers, with nothing to tap. The safe's group sits inside the world's
// group, so moving the world pans the view, while moving the safe carries its door and smoke
// along. blast() starts the shake and the door's rattle at 500 ms. land() hangs on the end of the
// world's way down, at 2700 + 1400 = 4100 ms, stops smoke and rattle, and leaves 750 ms later.
class KvExplosion : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        world_ = kit.group();
        kit.image("images/kv_explosion_bg.jpg", {480, -100}, Size{1600, 1600}, world_.get());
        // Made before the tree block, so the trees are drawn in front of the safe at the start and
        // end of its flight.
        safe_ = kit.group(world_.get());
        safe_->x = 390;
        safe_->y = 700;
        smokeGroup_ = kit.group(safe_.get());
        kit.image("images/kv_explosion_safe.png", {0, 0}, {}, safe_.get());
        door_ = kit.image("images/kv_explosion_safedoor.png", {90, 10}, {}, safe_.get());
        door_->rotation = 20;
        kit.image("images/kv_explosion_treeblock.png", {413, 590}, {}, world_.get());

        // The smoke rides with the safe: its emitter sits at the safe's middle and trails below it.
        smoke_.emplace(kit, smokeGroup_);
        smoke_->type("Smoke", platform::ParticleType{.images = {"images/smoke6.png"},
                                                     .imageWidth = 64,
                                                     .imageHeight = 64,
                                                     .velocityStart = -100,
                                                     .alphaStart = 1,
                                                     .fadeInSpeed = 0.3f,
                                                     .fadeOutSpeed = -1.5f,
                                                     .fadeOutDelay = 1200,
                                                     .scaleStart = 0.2f,
                                                     .scaleVariation = 0.5f,
                                                     .scaleChange = 1,
                                                     .rotationVariation = 360,
                                                     .rotationChange = 15,
                                                     .weight = 0.1f,
                                                     .emissionRadius = 140,
                                                     .killOutsideScreen = false,
                                                     .lifeTime = 5000});
        smoke_->emitter({.name = "E1", .at = {0, 0}, .feeds = {{"Smoke", 6, 9999}}});

        done_ = kit.hold();  // no input until the game goes on up the slope
        kit.after(500, [this] { blast(); });
        kit.to(world_, {{Prop::y, 850}}, {.time = 2500, .delay = 700, .ease = Ease::outQuad});
        kit.to(safe_, {{Prop::y, -650}}, {.time = 2000, .delay = 700, .ease = Ease::outQuad});
        kit.to(safe_, {{Prop::rotation, 20}}, {.time = 5000, .delay = 700});
        // The fall begins at 2700 ms, just as the 2000 ms rise that started at 700 ends, so the
        // two never pull on y together. It returns to the 700 set above.
        kit.to(safe_, {{Prop::y, 700}}, {.time = 1500, .delay = 2700, .ease = Ease::inQuad});
        kit.to(world_, {{Prop::y, 0}},
               {.time = 1400, .delay = 2700, .ease = Ease::inQuad, .onComplete = [this] { land(); }});
    }

    void blast() {
        kit.shake(kit.scene.view, {.amplitude = 25, .change = -0.5f});
        // Each round draws a new t. With t = 200 the corners take 250 ms to move out, then 100 ms
        // to return, the second tween being delayed by those same 250 ms.
        rattle_ = &kit.idleLoop([this](IdleLoop& loop) {
            const double t = loop.random(100, 300);
            loop.to(door_, {{Prop::x3, -2}, {Prop::y3, 3}, {Prop::x4, -2}, {Prop::y4, -3}}, {.time = 50 + t});
            loop.to(door_, {{Prop::x3, 0}, {Prop::y3, 0}, {Prop::x4, 0}, {Prop::y4, 0}},
                    {.time = 100, .delay = 50 + t, .onComplete = [&loop] { loop.next(); }});
        });
        // Counted from the blast, so the smoke shrinks and fades from 1500 to 3500 ms and is gone
        // before land() stops its emitter.
        kit.after(1000, [this] {
            kit.to(smokeGroup_, {{Prop::xScale, 0.2f}, {Prop::yScale, -0.1f}, {Prop::alpha, 0}},
                   {.time = 2000});
        });
    }

    void land() {
        smoke_->stop();
        if (rattle_) rattle_->stop();
        // Puts the view back at rest first, so that no offset left by the first shake carries into
        // this one.
        kit.scene.view->x = kit.scene.view->y = 0;
        kit.shake(kit.scene.view, {.amplitude = 10, .change = -0.5f});
        kit.after(750, [this] {
            done_();
            kit.goTo("kv_abovecreek2");
        });
    }

    platform::Ptr<platform::Group> world_, safe_, smokeGroup_;
    platform::Ptr<platform::Image> door_;
    std::optional<ParticleEffect> smoke_;
    // Null until blast() has run, hence the test in land(). The loop belongs to the kit and is
    // only borrowed here.
    IdleLoop* rattle_ = nullptr;
    Done done_;
};

CREEK_SCENE("kv_explosion", KvExplosion);

}  // namespace creek
