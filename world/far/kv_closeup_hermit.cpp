// The hermit up close. He takes the bottle caps one at a time, smiling and reaching for each, and the
// bottle-caps scene shows him setting it on his dish. The bear paw, or a plaster cast with its print alone,
// startles him; a cast that bears both the paw's and the artifact's prints scares him off for good.
#include "world/far/hermit.h"
#include "world/kit/scene_kit.h"
#include "world/station/cast_codes.h"

namespace creek {

class KvCloseupHermit : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Size clipSize{280, 388};
    static constexpr Pos clipAt{487, 237};

    static std::string art(const std::string& part) { return "images/kv_closeup_hermit_" + part; }

    void build(SceneKit& kit) override {
        kit.background(art("bg.jpg"));
        head_ = kit.image(art("head.png"), {487, 224});
        kit.image("images/kv_hermit_idle_01.jpg", {484, 204});
        faceClips_ = kit.group();

        shadow_ = kit.image(art("leftarmshadow.png"), {450, 745});
        shadow_->rotation = 40;
        shadow_->alpha = 0.3f;
        bicep_ = kit.image(art("leftbicep.png"), {273, 589});
        forearm_ = kit.image(art("leftforearm.png"), {280, 640});
        forearm_->rotation = 50;
        // Hand i holds cap 4 - i: the art's numbers run the other way.
        for (int hand = 1; hand <= 3; ++hand) {
            auto img = kit.overlay(art("lefthand" + std::to_string(hand) + ".png"), {}, hand == 1);
            SceneKit::anchor(*img, 0, 1, {380, 630});
            img->rotation = 120;
            hands_.push_back(img);
        }
        restingArm_ = kit.image(art("leftarmidle.jpg"), {349, 593});

        scaredBlock_ = kit.overlay(art("scaredblock.jpg"), {467, 320}, false, Size{780, 726});
        scaredLayer_ = kit.group();
        scaredArm2_ = kit.overlay(art("scaredarm2.png"), {}, false, Size{426, 470});
        SceneKit::anchor(*scaredArm2_, 0.53f, 0.82f, {625, 390});
        scaredArm2_->rotation = -5;
        scaredArm1_ = kit.overlay(art("scaredarm1.png"), {}, false, Size{518, 222});
        SceneKit::anchor(*scaredArm1_, 0.13f, 0.7f, {220, 380});
        scaredArm1_->rotation = 25;

        kit.spot(FullScreen{}, [this] { tapHermit(); });
        kit.holdFor(1500, [this] { comeAlive(); });
    }

    void comeAlive() {
        auto idle = kit.clip(numberedFiles("images/kv_hermit_idle_", 1, 88, ".jpg", 2), {180, 256},
                             {484, 204}, faceClips_.get());
        idle->play({.time = 4000, .loop = 0});
        smile_ = kit.clip(numberedFiles("images/kv_hermit_smile_", 1, 16, ".jpg", 2), clipSize, clipAt,
                          faceClips_.get());
        smile_->alpha = 0;
        scared_ = kit.clip(numberedFiles("images/kv_hermit_scared_", 1, 16, ".jpg", 2), clipSize, clipAt,
                           scaredLayer_.get());
        scared_->alpha = 0;
        // His breathing: the head widens a little, each breath by a new amount, and settles.
        kit.idleLoop([this](IdleLoop& loop) {
            const float r = static_cast<float>(loop.random(1, 10)) / 200;
            loop.to(head_, {{Prop::xScale, 1 + r}}, {.time = 2000});
            loop.to(head_, {{Prop::xScale, 1}},
                    {.time = 1000, .delay = 2000, .onComplete = [&loop] { loop.next(); }});
        });
    }

    int code(int slot) const { return game.gameData[slot].integer(); }

    void tapHermit() {
        const int paw = castCodeOf(bearPaw), relic = castCodeOf(artifact);
        if (kit.emptyHand()) {
            game.popText(122);
            return;
        }
        for (int cap = 1; cap <= 3; ++cap)
            if (kit.holding(hermitCaps[cap - 1])) return giveCap(cap);
        if (kit.holding(plasterCast)) {
            const int first = code(castImprint1), second = code(castImprint2);
            if ((first == paw && second == relic) || (first == relic && second == paw))
                scaredOff();
            else if (first == paw || second == paw)
                startled();
            else
                kit.wrongItem();  // a cast that means nothing to him, like any other item
        } else if (kit.holding(bearPaw)) {
            startled();
        } else {
            kit.wrongItem();
        }
    }

    // He smiles and reaches out for the cap with the hand that holds it, then sets it on his dish.
    void giveCap(int cap) {
        game.updateInventory(kit.entry(hermitCaps[cap - 1]), 0);
        kit.set(capGivenToHermit(cap), true);
        for (int hand = 1; hand <= 3; ++hand) hands_[hand - 1]->alpha = hand == 4 - cap ? 1.f : 0.f;
        auto done = kit.hold();
        kit.after(300, [this, done] { reach(done); });
    }

    void reach(const Done& done) {
        restingArm_->alpha = 0;
        kit.to(head_, {{Prop::xScale, 1}}, {.time = 100});
        kit.to(smile_, {{Prop::alpha, 1}}, {.time = 100});
        smile_->play({.time = 800, .loop = 1});
        kit.to(shadow_, {{Prop::x, 450}, {Prop::y, 605}, {Prop::rotation, 0}},
               {.time = 1800, .ease = Ease::outElastic});
        kit.to(bicep_, {{Prop::x, 273}, {Prop::y, 589}, {Prop::rotation, 0}},
               {.time = 1800, .ease = Ease::outElastic});
        kit.to(forearm_, {{Prop::x, 293}, {Prop::y, 611}, {Prop::rotation, 10}},
               {.time = 1200, .ease = Ease::outElastic});
        for (int hand = 1; hand <= 3; ++hand) {
            const auto& img = hands_[hand - 1];
            kit.to(img, {{Prop::x, 309}, {Prop::y, 594}, {Prop::rotation, 50}}, {.time = 100});
            TweenOptions settle{.time = 1500, .delay = 100, .ease = Ease::outElastic};
            if (hand == 3)
                settle.onComplete = [this, done] {
                    done();
                    kit.goTo("kv_closeup_bottlecaps");
                };
            kit.to(img, {{Prop::x, 329}, {Prop::y, 614}, {Prop::rotation, 0}}, settle);
        }
    }

    // He jerks back behind raised arms; `then` runs when the arms have settled.
    void scaredReaction(const std::function<void()>& then) {
        scared_->play({.time = 800, .loop = 1});
        kit.to(head_, {{Prop::xScale, 1}}, {.time = 100});
        kit.to(scared_, {{Prop::alpha, 1}}, {.time = 100});
        for (const auto& img : {scaredBlock_, scaredArm1_, scaredArm2_})
            kit.to(img, {{Prop::alpha, 1}}, {.time = 400, .delay = 700});
        kit.to(scaredArm1_, {{Prop::rotation, 0}}, {.time = 2500, .delay = 700, .ease = Ease::outElastic});
        kit.to(scaredArm2_, {{Prop::rotation, 0}},
               {.time = 2500, .delay = 700, .ease = Ease::outElastic, .onComplete = then});
    }

    // The cast with both prints: the bear and the relic together are too much for him. Everything of the
    // chase leaves the satchel, and he is gone for good.
    void scaredOff() {
        for (int item : {plasterCast, bearPaw, artifact, oldPhotograph}) {
            if (game.inv.contains(kit.entry(item))) game.updateInventory(kit.entry(item), 0);
        }
        game.removedHints[hintScareOffHermit] = 0;
        game.removedHints[hintExamineSafePhoto] = 0;
        game.saveRemovedHints();
        kit.set(hermitScaredOff, true);
        auto done = kit.hold();
        kit.after(300, [this, done] {
            scaredReaction([this, done] {
                done();
                kit.goTo("kv_outsidehermit");
            });
        });
    }

    // The paw alone only startles him; he calms down again.
    void startled() {
        auto done = kit.hold();
        game.hud.lowerInventory();
        kit.after(300, [this, done] {
            scaredReaction([this, done] {
                for (const auto& img : std::initializer_list<platform::Ptr<platform::DisplayObject>>{
                         scared_, scaredBlock_, scaredArm1_, scaredArm2_})
                    kit.to(img, {{Prop::alpha, 0}}, {.time = 400});
                kit.after(400, [this, done] {
                    done();
                    game.popText(128);
                });
            });
        });
    }

    platform::Ptr<platform::Image> head_, shadow_, bicep_, forearm_, restingArm_, scaredBlock_, scaredArm1_,
        scaredArm2_;
    std::vector<platform::Ptr<platform::Image>> hands_;
    platform::Ptr<platform::Group> faceClips_, scaredLayer_;
    platform::Ptr<Clip> smile_, scared_;
};

CREEK_SCENE("kv_closeup_hermit", KvCloseupHermit);

}  // namespace creek
