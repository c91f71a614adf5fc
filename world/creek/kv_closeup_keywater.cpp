// The key over the water: it hangs from a fishing line over the creek, swinging and sagging, and once the
// sealed boat floats below it the boat bobs beneath. The boat can be set on the water from here; once the
// line is cut the key drops into the boat, and once the dam is blocked too the boat is dislodged and floats
// away. The whole close-up is a water source.
#include "world/creek/boat_bob.h"
#include "world/kit/running_water.h"
#include "world/kit/water_source.h"

namespace creek {

class KvCloseupKeywater : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr float line1Y = 150, keyY = 139, line2Y = 148;  // where the key rests on its line

    void build(SceneKit& kit) override {
        const bool boatHere = kit.is(boatUnderKey), cut = kit.is(fishingLineCut);
        const bool keyInBoat = kit.is(keyDroppedInBoat);
        water_.emplace(kit, WaterArt{.frames = numberedFiles("images/kv_closeupkeywater_", 1, 14, ".jpg", 2),
                                     .frameSize = {512, 362},
                                     .xScale = 2.72f,
                                     .yScale = 2.1f,
                                     .passTime = 1000});
        if (boatHere) buildBoat(kit);
        buildKey(kit, keyInBoat);
        fill_.emplace(kit);
        fill_->spot(FullScreen{},
                    {.emptyHand = [this] { game.popText(this->kit.is(fishingLineCut) ? 134 : 103); },
                     .sealedBoat = [this] { launchBoat(); }});

        if (bob_) bobbing_->start();
        if (!keyInBoat) swingKey();
        if (cut && !keyInBoat) {
            kit.set(keyDroppedInBoat);
            auto done = kit.hold();
            kit.after(1300, [this, done] { dropKey(done); });
        } else if (cut && kit.is(damBlocked)) {
            kit.set(keyDroppedInBoat);
            auto done = kit.hold();
            kit.after(1300, [this, done] { dislodge(done); });  // rocking on as it drifts
        }
        water_->startAfter(1200);
        kit.loopSound("kv_sfx_creek", 0.4);
    }

    void buildBoat(SceneKit& kit) {
        auto masked = kit.maskedGroup("images/kv_closeup_keywater_boatmask.jpg");
        bob_ = kit.group(masked.get());
        boat_ = kit.group(bob_.get());
        boat_->x = 600;
        boat_->y = 428;
        kit.image("images/kv_closeup_keywater_boat.png", {0, 0}, Size{536, 226}, boat_.get());
        front_ = kit.image("images/kv_closeup_keywater_boat2.png", {0, 0}, Size{536, 226}, boat_.get());
        bobbing_.emplace(kit, boat_, bob_, BobRanges{{-5, 15}, {-5, 10}, {0, 20}}, true);
    }

    void buildKey(SceneKit& kit, bool keyInBoat) {
        line1_ = kit.image("images/kv_closeup_keywater_line1.png", {}, Size{584, 138});
        SceneKit::anchor(*line1_, 1, 1, {497, line1Y});
        key_ = kit.image("images/kv_closeup_keywater_key.png", {});
        SceneKit::anchor(*key_, 0.5f, 0, {495, keyY});
        line2_ = kit.image("images/kv_closeup_keywater_line2.png", {}, Size{554, 154});
        SceneKit::anchor(*line2_, 0, 1, {495, line2Y});
        for (const auto& [line, alpha] : {std::pair{line1_, 0.9f}, std::pair{line2_, 0.91f}}) {
            line->blendMode = platform::BlendMode::additive;
            line->alpha = alpha;
            line->xScale = 1.2f;
        }
        if (!keyInBoat) return;
        line1_->isVisible = line2_->isVisible = false;
        if (boat_) {
            putKeyInBoat(-80);
            key_->rotation = -20;
        } else {
            key_->isVisible = false;
        }
    }
    // Into the boat, below its front.
    void putKeyInBoat(float y) {
        boat_->insertAt(boat_->indexOf(front_.get()), key_);
        key_->x = -105;
        key_->y = y;
    }

    // The key swings on its line and sags with it: each cycle a turn, a time and a sag are drawn; the line
    // and the key go down by the sag and come back up.
    void swingKey() {
        swing_ = &kit.idleLoop([this](IdleLoop& loop) {
            const float turn = float(loop.random(-10, 10));
            const double time = loop.random(2500, 3500);
            const float sag = float(loop.random(5, 15));
            for (const auto& piece : {line1_, line2_}) {
                const float y = piece->y;
                loop.to(piece, {{Prop::y, y + sag}}, {.time = time, .ease = Ease::inQuad});
                loop.to(piece, {{Prop::y, y}}, {.time = time, .delay = time, .ease = Ease::outElastic});
            }
            const float y = key_->y;
            loop.to(key_, {{Prop::y, y + sag}, {Prop::rotation, turn}}, {.time = time, .ease = Ease::inQuad});
            loop.to(key_, {{Prop::y, y}, {Prop::rotation, 0}},
                    {.time = time, .delay = time, .ease = Ease::outElastic, .onComplete = [&loop] {
                         loop.next();
                     }});
        });
    }

    // The sealed boat from the satchel: set on the water, which the creek then shows.
    void launchBoat() {
        if (kit.is(fishingLineCut)) return kit.wrongItem();
        game.updateInventory(kit.entry(sealedBoat), 0);
        kit.set(boatLaunchedAtKey);
        kit.goTo("kv_creek3");
    }

    // The cut line lets go: the key falls into the boat with a bounce and the boat dips under it.
    void dropKey(const Done& done) {
        game.playSFX("kv_sfx_dropkeyinboat");
        if (swing_) swing_->stop();
        if (bobbing_) bobbing_->stop();
        auto& motion = game.engine.motion;
        for (const platform::DisplayObject* each : std::initializer_list<const platform::DisplayObject*>{
                 key_.get(), line1_.get(), line2_.get(), boat_.get(), bob_.get()})
            if (each) motion.cancel(each);
        if (!boat_) return done();  // the key falls, with no boat under it, out of the line's reach

        kit.to(line1_, {{Prop::y, line1Y}}, {.time = 200});
        kit.to(line2_, {{Prop::y, line2Y}}, {.time = 200});
        kit.to(key_, {{Prop::y, keyY}, {Prop::rotation, 0}}, {.time = 200});
        kit.to(boat_, {{Prop::rotation, 0}}, {.time = 400, .delay = 200, .ease = Ease::inQuad});
        kit.to(bob_, {{Prop::y, 0}}, {.time = 400, .delay = 200, .ease = Ease::inQuad});
        kit.to(line1_, {{Prop::alpha, 0}, {Prop::y, 130}}, {.time = 400, .delay = 200, .ease = Ease::inQuad});
        kit.to(line2_, {{Prop::alpha, 0}, {Prop::y, 128}}, {.time = 400, .delay = 200, .ease = Ease::inQuad});
        kit.to(key_, {{Prop::y, 119}},
               {.time = 400, .delay = 200, .ease = Ease::inQuad, .onComplete = [this, done] {
                    keyLands(done);
                }});
    }
    void keyLands(const Done& done) {
        putKeyInBoat(-310);
        // The longer bounce, made later, is what shows.
        kit.to(key_, {{Prop::y, -100}}, {.time = 200, .ease = Ease::inQuad});
        kit.to(key_, {{Prop::y, -80}}, {.time = 800, .ease = Ease::outBounce});
        kit.to(key_, {{Prop::rotation, -20}}, {.time = 200, .delay = 300});
        kit.to(bob_, {{Prop::y, 20}}, {.time = 100, .delay = 200});
        kit.to(bob_, {{Prop::y, 0}},
               {.time = 1000, .delay = 300, .ease = Ease::outElastic, .onComplete = [this, done] {
                    dislodge(done);
                }});
    }

    // With the dam blocked the risen water takes the boat, key and all, out of view at the lower right.
    void dislodge(const Done& done) {
        if (!kit.is(damBlocked) || !bob_) return done();  // the key lies in the boat, which rests
        game.playSFX("kv_sfx_dislodgeboat");
        bobbing_->stopDipping();  // the drift moves the bob group now
        kit.to(bob_, {{Prop::x, 800}, {Prop::y, 250}, {Prop::rotation, -10}},
               {.time = 1200, .ease = Ease::inQuad, .onComplete = [this, done] {
                    done();
                    kit.goTo("kv_creek3");
                }});
    }

    std::optional<RunningWater> water_;
    std::optional<WaterSource> fill_;
    std::optional<BoatBob> bobbing_;
    IdleLoop* swing_ = nullptr;
    platform::Ptr<platform::Group> bob_, boat_;
    platform::Ptr<platform::Image> front_, line1_, key_, line2_;
};

CREEK_SCENE("kv_closeup_keywater", KvCloseupKeywater);

}  // namespace creek
