// The detonator's plunger, close up. Pressed before the squirrel is caught or before the dynamite is on the
// safe's wires it only springs back; with both done it fires the dynamite.
#include "world/kit/scene_kit.h"

namespace creek {

// Animates a plunger that either fires or springs back, decided by two slots at the moment of the
// tap. pressPlunger takes an input hold and hands its done on to fire or springBack, and whichever
// runs must call it to release the hold. The rest positions are shared by build and springBack, so
// the plunger returns to exactly where it was drawn.
class KvCloseupDetonator : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos rodAt{529, 215};
    static constexpr Pos handleAt{519, 115};

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_detonator_bg.jpg");
        // Only the rod goes inside the masked group; the handle and its shadow are drawn outside
        // it and are not clipped.
        auto clip = kit.maskedGroup("images/kv_closeup_detonator_plungergroupmask.jpg");
        rod_ = kit.group(clip.get());
        rod_->x = rodAt.x;
        rod_->y = rodAt.y;
        kit.image("images/kv_closeup_detonator_plunger1.png", {0, 0}, {}, rod_.get());
        shadow_ = kit.overlay("images/kv_closeup_detonator_shadow.png", {519, 320}, false);
        shadow_->xScale = 0.8f;
        shadow_->yScale = 0.7f;
        shadow_->rotation = -1;
        handle_ = kit.image("images/kv_closeup_detonator_plunger2.png", handleAt);
        kit.spot(FullScreen{}, [this] { pressPlunger(); });
    }

    void pressPlunger() {
        // Read once and captured by value, so the state set below and the ending chosen later come
        // from the same answer.
        const bool fires = kit.is(squirrelCaught) && kit.is(dynamiteOnSafe);
        if (fires) {
            kit.solveHint(hintBlowOpenSafe);
            kit.set(safeBlownOpen);
        }
        auto done = kit.hold();
        game.playSFX("kv_sfx_pressplunger");
        const TweenOptions down{.time = 800, .ease = Ease::inOutQuad};
        // Rod and handle both sink by 145 (215 to 360 and 115 to 260), which keeps them together
        // on the way down.
        kit.to(rod_, {{Prop::x, 530}, {Prop::y, 360}}, down);
        kit.to(handle_, {{Prop::x, 520}, {Prop::y, 260}, {Prop::y1, 20}, {Prop::y2, 20}, {Prop::x4, -5}},
               down);
        // Ends at 300 + 500 = 800 ms, the same moment as the downstroke, so the outcome follows
        // when the plunger reaches the bottom.
        kit.to(shadow_, {{Prop::xScale, 1}, {Prop::yScale, 0.8f}, {Prop::alpha, 0.35f}},
               {.time = 500, .delay = 300, .onComplete = [this, fires, done] {
                    if (fires)
                        fire(done);
                    else
                        springBack(done);
                }});
    }

    void fire(const Done& done) {
        done();
        game.playSFX("kv_sfx_blowupdynamite");
        kit.goTo("kv_explosion");
    }

    // Nothing at the other end of the wires goes off.
    void springBack(const Done& done) {
        game.playSFX("kv_sfx_releaseplunger");
        kit.to(shadow_, {{Prop::xScale, 0.8f}, {Prop::yScale, 0.7f}, {Prop::alpha, 0}}, {.time = 350});
        const TweenOptions back{.time = 1200, .ease = Ease::outBounce};
        // Besides the position, the corner offsets bent by the press go back to 0, which restores
        // the handle's shape.
        kit.to(handle_,
               {{Prop::x, handleAt.x}, {Prop::y, handleAt.y}, {Prop::y1, 0}, {Prop::y2, 0}, {Prop::x4, 0}},
               back);
        // The rod's tween alone carries the callback, so the hold ends and the text appears once,
        // after the bounce.
        auto rodBack = back;
        rodBack.onComplete = [this, done] {
            done();
            game.popText(105);
        };
        kit.to(rod_, {{Prop::x, rodAt.x}, {Prop::y, rodAt.y}}, rodBack);
    }

    platform::Ptr<platform::Group> rod_;
    platform::Ptr<platform::Image> shadow_, handle_;
};

CREEK_SCENE("kv_closeup_detonator", KvCloseupDetonator);

}  // namespace creek
