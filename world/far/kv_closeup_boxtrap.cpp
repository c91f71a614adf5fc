// The box trap, close up: the first tap props the box up on its stick, and the cookie baits it.
#include "world/far/box_trap.h"

namespace creek {

// Draws a box trap either flat or propped and lets one full-screen spot drive it through its
// stages. While boxTrapDown is set, a tap clears it and setTrap moves the parts from the flat pose
// to the propped one; after that a tap with the cookie runs bait, which ends in kv_clearing. The
// flag alone tells build which pose to draw, so the values setTrap ends on have to match those
// build uses for a propped trap.
class KvCloseupBoxtrap : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos flatAt{124, 448};
    static constexpr Pos stringFlatAt{124, 476};
    static constexpr Pos stickAt{374, 368};
    static constexpr Pos stringAt{390, 368};
    // The propped box's shadow at rest, as every later visit draws it.
    static constexpr float proppedShadow = 0.3f;

    void build(SceneKit& kit) override {
        const bool down = kit.is(boxTrapDown);
        kit.background("images/kv_closeup_boxtrap_bg.jpg");
        shadow_ = kit.image("images/kv_closeup_boxtrap_shadow.jpg", {624, 460});
        shadow_->alpha = down ? 1.f : proppedShadow;
        auto group = kit.group();
        const auto pose = down ? TrapPose::flat : TrapPose::propped;
        box_.bottom = BoxTrap::face(kit, *group, TrapFace::bottom, pose);
        box_.top = BoxTrap::face(kit, *group, TrapFace::top, pose);
        const Pos stick = down ? flatAt : stickAt;
        stick2_ = kit.image("images/kv_closeup_boxtrap_stick2.png", stick, {}, group.get());
        stick3_ = kit.image("images/kv_closeup_boxtrap_stick3.png", stick, {}, group.get());
        stick3_->alpha = down ? 0.f : 1.f;
        box_.front = BoxTrap::face(kit, *group, TrapFace::front, pose);
        box_.side = BoxTrap::face(kit, *group, TrapFace::side, pose);
        stick1_ = kit.image("images/kv_closeup_boxtrap_stick1.png", stick);
        // The sticks lie on their side at 90 degrees while the trap is flat and stand at 0 when it
        // is propped.
        for (const auto& s : {stick1_, stick2_, stick3_}) s->rotation = down ? 90.f : 0.f;
        string_ = kit.image("images/kv_closeup_boxtrap_string.png", {});
        SceneKit::anchor(*string_, 1, 1, down ? stringFlatAt : stringAt);
        string_->rotation = down ? 0.f : 10.f;
        knot_ = kit.image("images/kv_closeup_boxtrap_knot.png", down ? stringFlatAt : stringAt);
        cookie_ = kit.overlay("images/kv_closeup_boxtrap_cookie.png", {540, 476}, false);
        kit.spot(FullScreen{}, [this] { tap(); });
    }

    void tap() {
        // The flag is cleared before the animation starts, so a second tap during it falls through
        // to the branches below and cannot start setTrap again.
        if (kit.is(boxTrapDown)) {
            kit.set(boxTrapDown, false);  // whatever is held: a selected cookie waits for the next tap
            setTrap();
        } else if (kit.emptyHand()) {
            game.popText(112);
        } else if (kit.holding(cookie)) {
            kit.accept({.item = cookie, .slot = trapBaited, .then = [this] { bait(); }});
        } else {
            kit.wrongItem();
        }
    }

    // Takes no input hold: the cookie may already go under the box while it settles.
    void setTrap() {
        game.playSFX("kv_sfx_setboxtrap");
        const TweenOptions lift{.time = 800, .ease = Ease::inOutQuad};
        kit.to(knot_, {{Prop::x, stringAt.x}, {Prop::y, stringAt.y}}, lift);
        kit.to(string_, {{Prop::x, stringAt.x}, {Prop::y, stringAt.y}}, lift);
        for (const auto& s : {stick1_, stick2_, stick3_})
            kit.to(s, {{Prop::x, stickAt.x}, {Prop::y, stickAt.y}, {Prop::rotation, 0}}, lift);
        // The string's turn has its own tween, because it swings elastically for 1600 ms while its
        // position arrives in 800 with the rest.
        kit.to(string_, {{Prop::rotation, 10}}, {.time = 1600, .ease = Ease::outElastic});
        kit.to(stick3_, {{Prop::alpha, 1}}, {.time = 400, .delay = 1200});
        kit.to(shadow_, {{Prop::alpha, proppedShadow}}, {.time = 200, .delay = 100});
        box_.bend(kit, TrapPose::lift, lift);
        // The delay equals the length of the lift, so the box is raised until 800 and then drops,
        // bouncing, onto the propped pose by 1600. The fade of stick3_ ends at the same moment,
        // 1200 + 400.
        box_.bend(kit, TrapPose::propped, {.time = 800, .delay = 800, .ease = Ease::outBounce});
    }

    void bait() {
        // The hold lasts until the cookie has landed, and is released just before the scene
        // changes.
        auto done = kit.hold();
        game.playSFX("kv_sfx_placecookie");
        // Starts the cookie 50 above its resting y of 476, so that it has a height to fall from.
        cookie_->y = 426;
        kit.to(cookie_, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(cookie_, {{Prop::y, 476}}, {.time = 800, .ease = Ease::outBounce, .onComplete = [this, done] {
                                               done();
                                               kit.goTo("kv_clearing");
                                           }});
    }

    platform::Ptr<platform::Image> shadow_, stick1_, stick2_, stick3_, string_, knot_, cookie_;
    BoxTrap box_;
};

CREEK_SCENE("kv_closeup_boxtrap", KvCloseupBoxtrap);

}  // namespace creek
