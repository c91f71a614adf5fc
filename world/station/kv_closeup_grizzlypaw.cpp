// The mounted grizzly's paw in the ranger station: locked to the bear until the taxidermist's key turns in
// its lock, then pulled loose.
#include "world/kit/scene_kit.h"

namespace creek {

// Sends each tap by two saved flags: a taken paw declines it, an unlocked one is pulled loose, and
// a locked one goes to kit.use. There an empty hand rattles the paw and the taxidermist's key
// unlocks it. Each animation runs as a one-shot that calls its done before the closing text.
// Unlocking doesn't take the paw; that needs another tap.
class KvCloseupGrizzlypaw : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_grizzlypaw_bg.jpg");
        paw_ = kit.overlay("images/kv_closeup_grizzlypaw_paw.png", {}, !kit.is(bearPawTaken), Size{670, 482});
        // The pivot sits a tenth of the way in from the left edge, so the rotations below swing
        // the paw from that end.
        SceneKit::anchor(*paw_, 0.1f, 0.5f, {184, 330});
        // Hidden on every visit, since the key shows only while unlock() plays.
        key_ = kit.overlay("images/kv_closeup_grizzlypaw_key.jpg", {134, 262}, false, Size{210, 344});
        kit.spot(FullScreen{}, [this] { return tapped(); });
    }

    bool tapped() {
        if (kit.is(bearPawTaken)) return false;
        // Tested before kit.use, so an unlocked paw never rattles or asks for the key again.
        if (kit.is(bearPawUnlocked)) {
            pullLoose();  // with whatever is selected
            return true;
        }
        kit.use({.emptyHand = [this] { kit.oneShot([this](Done done) { rattle(done); }); },
                 .accepts = {{.item = taxidermistKey,
                              .hint = hintTakeBearPaw,
                              .slot = bearPawUnlocked,
                              .then = [this] { kit.oneShot([this](Done done) { unlock(done); }); }}}});
        return true;
    }

    void rattle(const Done& done) {
        game.playSFX("kv_sfx_locked_paw");
        kit.to(paw_, {{Prop::rotation, static_cast<float>(kit.random(-3, 3))}}, {.time = 100});
        kit.to(paw_, {{Prop::rotation, 0}},
               {.time = 1000, .delay = 100, .ease = Ease::outElastic, .onComplete = [this, done] {
                    done();
                    game.popText(26);
                }});
    }

    void unlock(const Done& done) {
        game.playSFX("kv_sfx_unlock_paw");
        kit.to(key_, {{Prop::alpha, 1}}, {.time = 200});
        // The key is fully visible from 200 to 1000 and gone at 1200, when the text appears.
        kit.to(key_, {{Prop::alpha, 0}}, {.time = 200, .delay = 1000, .onComplete = [this, done] {
                                              done();
                                              game.popText(210);
                                          }});
    }

    void pullLoose() {
        // Set before the animation starts, so a later tap is declined and the paw can't be given
        // twice.
        kit.set(bearPawTaken);
        game.updateInventory(bearPaw, {}, 2000);
        kit.oneShot([this](Done done) {
            game.playSFX("kv_sfx_remove_paw");
            const TweenOptions pull{.time = 300, .ease = Ease::inOutQuad};
            kit.to(paw_, {{Prop::rotation, 5}, {Prop::x, 200}}, pull);
            kit.to(paw_, {{Prop::rotation, -5}, {Prop::x, 220}},
                   {.time = 400, .delay = 300, .ease = Ease::inOutQuad});
            kit.to(paw_, {{Prop::rotation, 0}, {Prop::xScale, 1.1f}, {Prop::yScale, 1.1f}, {Prop::x, 400}},
                   {.time = 1000, .delay = 700, .ease = Ease::inOutQuad});
            // The fade overlaps the last pull and ends with it: 1500 + 200 and 700 + 1000 are both
            // 1700.
            kit.to(paw_, {{Prop::alpha, 0}}, {.time = 200, .delay = 1500, .onComplete = [this, done] {
                                                  done();
                                                  game.playSFX("sfx_takeitem");
                                                  game.popText(27);
                                              }});
        });
    }

    platform::Ptr<platform::Image> paw_, key_;
};

CREEK_SCENE("kv_closeup_grizzlypaw", KvCloseupGrizzlypaw);

}  // namespace creek
