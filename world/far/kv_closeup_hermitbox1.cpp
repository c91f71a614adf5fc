// The hermit's box, padlocked. The padlock rattles under an empty hand; the small brass key opens it, and the
// lock swings down on its shackle.
#include "world/kit/scene_kit.h"

namespace creek {

// Builds a padlock from nested groups and answers a tap anywhere with one of two animations. An
// empty hand leads to rattle, which returns the lock to its resting place; the brass key leads to
// unlock, which leaves it hanging and goes on to another scene. Both run inside a oneShot and call
// the done they are given once their last tween has ended.
class KvCloseupHermitbox1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos lockAt{488, 300};

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_hermitbox1_bg.jpg");
        auto holder = kit.maskedGroup("images/kv_closeup_hermitbox1_lockgroupmask.jpg");
        lock_ = kit.group(holder.get());
        lock_->x = lockAt.x;
        lock_->y = lockAt.y;
        kit.image("images/kv_closeup_hermitbox1_lock1.png", {0, 0}, {}, lock_.get());
        // The art hangs 90 below this group's origin, so turning the group swings the part about
        // the lock's own centre, and the key inside it moves along.
        lower_ = kit.group(lock_.get());
        kit.image("images/kv_closeup_hermitbox1_lock2.png", {0, 90}, {}, lower_.get());
        key_ = kit.overlay("images/kv_closeup_hermitbox1_key.png", {8, 107}, false, {}, lower_.get());

        kit.useSpot(kit.shape(FullScreen{}),
                    {.done = [&kit] { return kit.is(hermitBoxUnlocked); },
                     .emptyHand = [this] { this->kit.oneShot([this](Done done) { rattle(done); }); },
                     .accepts = {{.item = brassKey, .slot = hermitBoxUnlocked, .then = [this] {
                                      this->kit.oneShot([this](Done done) { unlock(done); });
                                  }}}});
    }

    // A jolt to a random place and tilt, then a bounce back.
    PropTargets jolt() {
        // At most 10 either side of the resting x of 488, and 20 to 30 above the resting y of 300;
        // callers add rotation themselves.
        return {{Prop::x, static_cast<float>(kit.random(478, 498))},
                {Prop::y, static_cast<float>(kit.random(270, 280))}};
    }

    void rattle(const Done& done) {
        game.playSFX("kv_sfx_locked_hermitbox");
        auto to = jolt();
        to.emplace_back(Prop::rotation, static_cast<float>(kit.random(-10, 10)));
        kit.to(lock_, to, {.time = 200, .ease = Ease::inOutQuad});
        kit.to(lock_, {{Prop::rotation, 0}, {Prop::x, lockAt.x}, {Prop::y, lockAt.y}},
               {.time = 400, .delay = 200, .ease = Ease::outBounce, .onComplete = [this, done] {
                    done();
                    game.popText(82);
                }});
    }

    void unlock(const Done& done) {
        game.playSFX("kv_sfx_open_hermitbox");
        kit.to(key_, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(lock_, {{Prop::rotation, 80}}, {.time = 400, .delay = 700});
        kit.to(lock_, jolt(), {.time = 200, .delay = 700, .ease = Ease::inOutQuad});
        // The -80 cancels the lock's 80, so this part stays upright until the lock settles at 40,
        // which leaves it at -40.
        kit.to(lower_, {{Prop::rotation, -80}, {Prop::x, 30}, {Prop::y, 45}}, {.time = 400, .delay = 700});
        kit.to(lock_, {{Prop::x, 468}, {Prop::y, lockAt.y}},
               {.time = 800, .delay = 900, .ease = Ease::outBounce});
        kit.to(lock_, {{Prop::rotation, 40}}, {.time = 2000, .delay = 1100, .ease = Ease::outElastic});
        // The last tween ends at 1100 + 2000 = 3100, so the scene changes once the lock is still.
        kit.after(3100, [this, done] {
            done();
            kit.goTo("kv_insidehermitshack");
        });
    }

    platform::Ptr<platform::Group> lock_, lower_;
    platform::Ptr<platform::Image> key_;
};

CREEK_SCENE("kv_closeup_hermitbox1", KvCloseupHermitbox1);

}  // namespace creek
