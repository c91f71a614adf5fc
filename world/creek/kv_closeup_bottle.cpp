// A soda bottle stuck among four rocks by the creek at low path 2. The bottle rocket is stood in it, its
// fuse lit by focusing the sun through the magnifying glass, and off it goes at the hornets' nest; then the
// rock hammer breaks the rocks away and the empty bottle can be taken.
#include "world/creek/bottle_rocket.h"
#include "world/kit/sheet_sprite.h"

namespace creek {

// The scene is a chain of four steps, each recorded in a slot: rocketInBottle, rocketLaunched,
// bottleRocksBroken and sodaBottleTaken. build() lays everything out from the slots as they stand,
// nextStep() answers a tap with the first one unset, and the animations play the change from one
// state to the next.
class KvCloseupBottle : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos rocketHome{900, 30}, rocketStands{600, 220};
    // The emptied spot's art spans the four rocks round the bottle; they are drawn over it.
    static constexpr Pos bottleTakenAt{330, 420};
    static constexpr Pos rockAt[4] = {{422, 361}, {331, 442}, {182, 448}, {111, 518}};  // rocks 1 to 4

    void build(SceneKit& kit) override {
        const bool standing = kit.is(rocketInBottle) && !kit.is(rocketLaunched);
        kit.background("images/kv_closeup_bottle_bg.jpg");
        auto bottle = kit.maskedGroup("images/kv_closeup_bottle_bottlemask.jpg");
        rocket_ = rocketAssembly(kit, bottle.get());
        auto& assembly = *rocket_.assembly;
        // The rocket shows only between being stood up and being launched. Before and after that
        // it is built at rocketHome with alpha 0, ready for standRocket() to fade it in there.
        assembly.x = standing ? rocketStands.x : rocketHome.x;
        assembly.y = standing ? rocketStands.y : rocketHome.y;
        assembly.alpha = standing ? 1 : 0;
        fuse_ = kit.image("images/kv_closeup_bottle_fuse.png", {-35, -33}, {}, rocket_.assembly.get());
        game.engine.display.setMask(*fuse_, "images/kv_closeup_bottle_fusemask.jpg");
        // The mask starts 58 px to the left of the fuse's centre; launch() slides it to 58 on the
        // other side to make the fuse vanish along its length.
        fuse_->mask->x = -58;

        // Unlike the fuse, the spark is no child of the assembly. Its path in launch() is in scene
        // positions, which fit a rocket standing at rocketStands.
        spark_ = sheetSprite(kit, {"images/kv_imagesheet_fusespark.jpg", {78, 88}, 12, 600}, {507, 160});
        spark_->isVisible = false;
        beam_ = kit.overlay("images/kv_closeup_bottle_lightbeam.jpg", {379, 150}, false);
        tendril_ = kit.overlay("images/kv_closeup_firepit_tendril.png", {}, false, Size{282, 630});
        SceneKit::anchor(*tendril_, 0.5f, 1, {466, 170});  // smoke rising from its foot
        tendril_->xScale = 0.5f;
        tendril_->yScale = 0.25f;
        auto taken = kit.overlay("images/kv_closeup_bottle_bottletaken.jpg", bottleTakenAt,
                                 kit.is(sodaBottleTaken), Size{600, 452});
        const bool broken = kit.is(bottleRocksBroken);
        // Later pictures lie over earlier ones, so this order puts rock 1 in front. rocks_ is
        // still indexed by rock number less one.
        for (int rock : {3, 4, 2, 1}) {
            const Pos at = rockAt[rock - 1];
            auto art = kit.image("images/kv_closeup_bottle_rock" + std::to_string(rock) + ".png",
                                 {at.x, broken ? 600.f : at.y});
            // Together with y 600, this turn is the pose in which breakRocks() leaves each rock,
            // so a rebuilt scene matches the end of the animation.
            if (broken) art->rotation = 30;
            rocks_[rock - 1] = art;
        }
        hammer_ = kit.overlay("images/kv_closeup_bottle_hammer.png", {}, false, Size{590, 362});
        SceneKit::anchor(*hammer_, 1, 1, {1000, 500});  // held at the end of its handle
        lens_ = kit.overlay("images/kv_closeup_firepit_mag.jpg", {220, 350}, false, Size{1136, 726});
        lens_->rotation = -100;
        game.engine.display.setMask(*lens_, "images/kv_closeup_firepit_magmask.jpg");

        kit.spot(FullScreen{}, [this, taken] { return nextStep(taken); });
        kit.spot("the bottle's scorch marks", Box{240, 140, {740, 440}}, [this] { game.popText(214); });
        kit.loopSound("kv_sfx_creek", 0.1);
    }

    // The first step not yet done answers.
    bool nextStep(const platform::Ptr<platform::Image>& taken) {
        if (!kit.is(rocketInBottle)) {
            step(58, bottleRocket, rocketInBottle, [this](Done done) { standRocket(done); });
        } else if (!kit.is(rocketLaunched)) {
            if (kit.holding(magnifyingGlass)) {
                game.hud.lowerInventory();  // the glass stays in the satchel
                kit.solveHint(hintRemoveHornetsNest);
                // The slot is set before launch() plays, so a build() from here on already treats
                // the rocket as gone.
                kit.set(rocketLaunched);
                kit.oneShot([this](Done done) { launch(done); });
            } else {
                kit.use({.emptyHand = [this] { game.popText(59); }});
            }
        } else if (!kit.is(bottleRocksBroken)) {
            step(58, rockHammer, bottleRocksBroken, [this](Done done) { breakRocks(done); });
        } else if (!kit.is(sodaBottleTaken)) {
            kit.take({.slot = sodaBottleTaken, .item = emptySodaBottle, .line = 90, .show = taken});
        } else {
            // With all four steps done, the tap is reported as not handled.
            return false;
        }
        return true;
    }
    // Shared by the two steps that use up a tap on an item: the empty hand gets a line, the right
    // item plays the animation. The animation is copied into the handler, so it stays valid after
    // step() has returned.
    void step(int emptyHandLine, int item, int slot, std::function<void(Done)> animation) {
        kit.use({.emptyHand = [this, emptyHandLine] { game.popText(emptyHandLine); },
                 .accepts = {
                     {.item = item, .slot = slot, .then = [this, animation] { kit.oneShot(animation); }}}});
    }

    // The delays chain the moves: fade in until 200 ms, carry to (630, 200) until 700, drop into
    // place until 1200. The last move ends at rocketStands, where build() puts a standing rocket,
    // and its completion ends the one-shot.
    void standRocket(const Done& done) {
        game.playSFX("kv_sfx_place_bottlerocket");
        kit.to(rocket_.assembly, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(rocket_.assembly, {{Prop::x, 630}, {Prop::y, 200}}, {.time = 500, .delay = 200});
        kit.to(rocket_.assembly, {{Prop::x, rocketStands.x}, {Prop::y, rocketStands.y}},
               {.time = 500, .delay = 700, .ease = Ease::outBounce, .onComplete = done});
    }

    // The sun through the glass: a beam, smoke, the fuse spark running down the fuse, and lift-off.
    void launch(const Done& done) {
        // Every step is queued now, on one clock that starts here: glass and beam are gone at 3200
        // ms, the spark shows at 3600 and runs from 4000 to 6000, the flare lights at 6200, and
        // the rocket leaves at 7200 and is away at 7700. A change to one time has to be carried
        // through to those after it.
        game.playSFX("kv_sfx_lightbottlerocket");
        kit.to(lens_, {{Prop::alpha, 1}}, {.time = 400});
        kit.to(beam_, {{Prop::alpha, 1}}, {.time = 1000, .delay = 200});
        kit.to(tendril_, {{Prop::alpha, 1}}, {.time = 400, .delay = 2000});
        kit.to(tendril_, {{Prop::yScale, 1}}, {.time = 800, .delay = 2000});
        kit.to(lens_, {{Prop::alpha, 0}}, {.time = 400, .delay = 2800});
        kit.to(beam_, {{Prop::alpha, 0}}, {.time = 400, .delay = 2800});
        // Anchored at its foot, the smoke grows upwards to full height by 2800 ms, then sinks to
        // three quarters. The fade starts later but is shorter, so both end at 4000.
        kit.to(tendril_, {{Prop::yScale, 0.75f}}, {.time = 1200, .delay = 2800});
        kit.to(tendril_, {{Prop::alpha, 0}}, {.time = 400, .delay = 3600});
        kit.after(3600, [this] {
            spark_->isVisible = true;
            spark_->play();
        });
        static constexpr Pos fuse[] = {{518, 173}, {529, 183}, {540, 189}, {551, 193}, {562, 196},
                                       {573, 199}, {584, 200}, {595, 193}, {606, 189}, {617, 183}};
        // Ten legs of 200 ms fill the same 2000 ms as the mask's slide below. Leg 4 starts at 4800
        // and reaches (562, 196) at 5000, when the mask has half its time left.
        for (int i = 0; i < 10; ++i)
            kit.to(spark_, {{Prop::x, fuse[i].x}, {Prop::y, fuse[i].y}},
                   {.time = 200, .delay = 4000.0 + 200 * i});
        kit.to(fuse_, {{Prop::maskX, 58}}, {.time = 2000, .delay = 4000});  // burnt away behind the spark
        kit.after(6000, [this] { spark_->pause(); });
        kit.to(spark_,
               {{Prop::x, 620}, {Prop::y, 187}, {Prop::xScale, 0.1f}, {Prop::yScale, 0.1f}, {Prop::alpha, 0}},
               {.time = 200, .delay = 6000});
        kit.after(6200, [this] { lightFlare(kit, rocket_, 200); });
        // Before lift-off the rocket settles 4 px left and 4 px down from where it stood.
        kit.to(rocket_.assembly, {{Prop::x, 596}, {Prop::y, 224}},
               {.time = 800, .delay = 6400, .ease = Ease::inQuad});
        kit.to(rocket_.assembly, {{Prop::x, 1500}, {Prop::y, -350}, {Prop::rotation, -5}},
               {.time = 500, .delay = 7200, .ease = Ease::inQuad, .onComplete = [this, done] {
                    // The one-shot is ended before the change to kv_highpath1 is asked for.
                    done();
                    rocket_.flare->pause();
                    kit.goTo("kv_highpath1");
                }});
    }

    // Four strikes, right to left, one for each rock: it sinks under the blow, then drops away.
    void breakRocks(const Done& done) {
        game.playSFX("kv_sfx_use_rockhammer");
        // Times are in ms from the start of the animation. A strike raises the hammer for 400 ms
        // from `at` and brings it down in the next 400, so strike 2 lands at 1600. Its rock starts
        // sinking at 1500, just ahead of the blow, and `drops` is 600 after `sinks`, when the
        // sinking tween has run out.
        struct Strike {
            double at;
            Pos raised, hit;
            int rock;
            double sinks, drops;
        };
        static constexpr Strike strikes[] = {{0, {950, 400}, {970, 380}, 1, 700, 1300},
                                             {800, {820, 450}, {840, 420}, 2, 1500, 2100},
                                             {1600, {720, 470}, {740, 490}, 3, 2300, 2900},
                                             {2400, {620, 520}, {640, 550}, 4, 2800, 3400}};
        kit.to(hammer_, {{Prop::alpha, 1}}, {.time = 400});
        for (const auto& s : strikes) {
            // The first raise is linear, since the hammer is fading in at the same time; the later
            // ones slow down towards the top of the swing.
            kit.to(hammer_, {{Prop::x, s.raised.x}, {Prop::y, s.raised.y}, {Prop::rotation, 30}},
                   {.time = 400, .delay = s.at, .ease = s.at > 0 ? Ease::outQuad : Ease::linear});
            kit.to(hammer_, {{Prop::x, s.hit.x}, {Prop::y, s.hit.y}, {Prop::rotation, 0}},
                   {.time = 400, .delay = s.at + 400, .ease = Ease::inQuad});
            const auto& rock = rocks_[s.rock - 1];
            // Rock 1 sinks from y 361 to 401 and turns to 30 here; the drop below then changes y
            // alone.
            kit.to(rock, {{Prop::y, rockAt[s.rock - 1].y + 40}, {Prop::rotation, 30}},
                   {.time = 600, .delay = s.sinks, .ease = Ease::inElastic});
            TweenOptions drop{.time = 400, .delay = s.drops, .ease = Ease::outBounce};
            // Rock 4 lands last, at 3800 ms, after the hammer has faded at 3600, so its completion
            // can stand for the whole animation. If another rock came to finish later, `done`
            // would have to move to it.
            if (s.rock == 4) drop.onComplete = done;
            kit.to(rock, {{Prop::y, 600}}, drop);
        }
        kit.to(hammer_, {{Prop::alpha, 0}}, {.time = 400, .delay = 3200});
    }

    BottleRocket rocket_;
    platform::Ptr<platform::Image> fuse_, beam_, tendril_, hammer_, lens_;
    platform::Ptr<platform::Sprite> spark_;
    platform::Ptr<platform::Image> rocks_[4];
};

CREEK_SCENE("kv_closeup_bottle", KvCloseupBottle);

}  // namespace creek
