// The bridge controls, close up: three gears, the middle one missing until the gear handle is fitted; then
// one turn of the crank raises the bridge.
#include "world/kit/scene_kit.h"

namespace creek {

// Runs a gear mechanism in two stages from a single full-screen spot. Until gearHandleFitted is
// set, a tap with an empty hand only rocks the gears and one with the gear handle fits the missing
// parts; the next tap turns everything and leaves for kv_waterfall. Once bridgeRaised is set as
// well, taps do nothing. The parts are kept as members because tap, jiggle and turnCrank all
// animate what build created.
class KvCloseupBridgecontrols : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        const bool fitted = kit.is(gearHandleFitted);
        kit.background("images/kv_closeup_bridgecontrols_bg.jpg");
        const std::string shadow = "images/kv_closeup_bridgecontrols_gearshadow.png";
        shadow1_ = kit.image(shadow, {493, 165});
        shadow2_ = kit.overlay(shadow, {493, 353}, fitted);
        shadow3_ = kit.image(shadow, {493, 543});
        gear1_ = kit.image("images/kv_closeup_bridgecontrols_gear1.png", {494, 138});
        gear2_ = kit.overlay("images/kv_closeup_bridgecontrols_gear2.png", {493, 326}, fitted);
        gear3_ = kit.image("images/kv_closeup_bridgecontrols_gear3.png", {494, 516});
        handleShadow_ = kit.overlay("images/kv_closeup_bridgecontrols_handleshadow.png", {493, 333}, fitted);
        handle_ = kit.overlay("images/kv_closeup_bridgecontrols_handle.png", {}, fitted);
        // The pivot sits near the handle's right end, at 86% of its width, and within two pixels
        // of the position of gear2_, so handle and gear turn about nearly the same point.
        SceneKit::anchor(*handle_, 0.86f, 0.53f, {491, 327});
        kit.spot(FullScreen{}, [this] { tap(); });
        kit.loopSound("kv_sfx_waterfall", 0.3);
    }

    void tap() {
        if (!kit.is(gearHandleFitted)) {
            if (kit.emptyHand()) {
                jiggle();
                game.popText(77);
            } else if (kit.holding(gearHandle)) {
                kit.accept({.item = gearHandle, .slot = gearHandleFitted});
                // These four were built invisible because the slot was unset; a later visit draws
                // them from the slot instead.
                for (const auto& part : {gear2_, shadow2_, handleShadow_, handle_}) part->alpha = 1;
                game.playSFX("kv_sfx_place_generatorcrank");
            } else {
                kit.wrongItem();
            }
        } else if (!kit.is(bridgeRaised)) {
            turnCrank();  // whatever is selected
        }
    }

    // Without the middle gear the others only rock.
    void jiggle() {
        auto done = kit.hold();
        game.playSFX("kv_sfx_missing_bridgecrank");
        for (const auto& part : {gear1_, gear3_, shadow1_, shadow3_}) {
            kit.to(part, {{Prop::rotation, -10}}, {.time = 200});
            // All four parts finish together at 200 + 1200 = 1400 ms, so only shadow3_ carries
            // done and the others get an empty one; the hold is thus released once.
            kit.to(part, {{Prop::rotation, 0}},
                   {.time = 1200,
                    .delay = 200,
                    .ease = Ease::outElastic,
                    .onComplete = part == shadow3_ ? done : Done{}});
        }
    }

    void turnCrank() {
        // Set before the animation, so the state does not depend on the turn being played to its
        // end.
        kit.set(bridgeRaised);
        kit.solveHint(hintEnterWaterfallCave);
        auto done = kit.hold();
        game.playSFX("kv_sfx_turn_bridgecrank");
        const TweenOptions turn{.time = 2000, .ease = Ease::inOutQuad};
        for (const auto& part : {gear1_, gear3_, shadow1_, shadow3_})
            kit.to(part, {{Prop::rotation, -180}}, turn);
        // The middle gear turns the opposite way to its two neighbours, as meshed gears do.
        for (const auto& part : {gear2_, shadow2_}) kit.to(part, {{Prop::rotation, 181}}, turn);
        // A copy of the shared options, so that only the handle's tween carries the callback and
        // the scene changes once.
        auto last = turn;
        last.onComplete = [this, done] {
            done();
            kit.goTo("kv_waterfall");
        };
        kit.to(handle_, {{Prop::rotation, 181}}, last);
    }

    platform::Ptr<platform::Image> shadow1_, shadow2_, shadow3_, gear1_, gear2_, gear3_, handleShadow_,
        handle_;
};

CREEK_SCENE("kv_closeup_bridgecontrols", KvCloseupBridgecontrols);

}  // namespace creek
