// The locked grate over the mouth of the culvert, at the end of the boat-and-key chain. Before the boat
// comes the grate only rattles. Carried down the creek, the boat drifts in against the grate; the old key is
// taken out of it and unlocks the grate, which swings open while the boat is swept away.
#include "world/kit/running_water.h"

namespace creek {

class KvCloseupCulvertgrate : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos boatAt{440, 440};
    static constexpr Pos grateAt{550, 231};
    // The grate's shadow lies on the water at the grate's foot (the bottom edge of its 588 x 548 art).
    static constexpr Pos shadowAt{grateAt.x, grateAt.y + 548 / 2};

    void build(SceneKit& kit) override {
        const bool boatCame = kit.is(boatAtCulvert), open = kit.is(culvertGrateOpened);
        const bool keyTaken = kit.is(oldKeyTaken), arrived = kit.is(boatArrivalPlayed);
        kit.background("images/kv_closeup_culvertgrate_bg.jpg");
        water_.emplace(kit,
                       WaterArt{.frames = numberedFiles("images/kv_closeupculvertwater_", 1, 8, ".jpg", 2),
                                .frameSize = {512, 256},
                                .at = {529, 555},
                                .passTime = 800});
        shadow_ = kit.image("images/kv_closeup_culvertgrate_shadow.png", shadowAt, Size{506, 200});
        if (boatCame && !open) {
            auto masked = kit.maskedGroup("images/kv_closeup_culvertgrate_boatmask.jpg");
            boat_ = kit.group(masked.get());
            boat_->x = boatAt.x;
            boat_->y = boatAt.y;
            withKey_ =
                kit.overlay("images/kv_closeup_culvertgrate_boat1.png", {0, 0}, !keyTaken, {}, boat_.get());
            withoutKey_ =
                kit.overlay("images/kv_closeup_culvertgrate_boat2.png", {0, 0}, keyTaken, {}, boat_.get());
            boat_->alpha = arrived ? 1 : 0;
        }
        auto closed = kit.maskedGroup("images/kv_closeup_culvertgrate_gratemask.jpg");
        grate_ =
            kit.image("images/kv_closeup_culvertgrate_grate1.png", grateAt, Size{588, 548}, closed.get());
        sliding_ =
            kit.overlay("images/kv_closeup_culvertgrate_grate1b.png", grateAt, false, {}, closed.get());
        frame_ = kit.overlay("images/kv_closeup_culvertgrate_grate1a.png", grateAt, false, {}, closed.get());
        key_ = kit.overlay("images/kv_closeup_culvertgrate_key.png", {728, 218}, false);
        auto swinging = kit.maskedGroup("images/kv_closeup_culvertgrate_grate2mask.jpg");
        openGrate_ = kit.overlay("images/kv_closeup_culvertgrate_grate2.png", {}, false, Size{588, 548},
                                 swinging.get());
        SceneKit::anchor(*openGrate_, 0, 0.5f, {grateAt.x - 588 / 2, grateAt.y});  // on its hinge

        kit.spot(FullScreen{}, [this] { tap(); });

        if (boat_ && arrived) jostle();
        kit.firstEntry(boatCame && !open, boatArrivalPlayed, 2000, [this](Done done) { arrive(done); });
        if (boatCame && !open && !arrived) game.hud.hideBackButton();  // a cut-scene: no way out
        water_->startAfter(1500);
        kit.loopSound("kv_sfx_waterfall", 0.4);
    }

    void tap() {
        if (kit.is(culvertGrateOpened)) return;
        if (!kit.is(boatAtCulvert)) {
            kit.oneShot([this](Done done) { rattle(done); });
        } else if (!kit.is(oldKeyTaken)) {
            kit.take(
                {.slot = oldKeyTaken, .item = oldKey, .line = 88, .show = withoutKey_, .hide = withKey_});
        } else {
            kit.use({.emptyHand = [this] { game.popText(89); },
                     .accepts = {{.item = oldKey,
                                  .hint = hintOpenCulvertGrate,
                                  .slot = culvertGrateOpened,
                                  .then = [this] { kit.oneShot([this](Done done) { unlock(done); }); }}}});
        }
    }

    // Locked: the grate rattles in its frame and its shadow flickers.
    void rattle(const Done& done) {
        game.playSFX("kv_sfx_locked_culvertgrate");
        kit.to(grate_, {{Prop::x3, 20}, {Prop::y3, 20}, {Prop::x4, 20}, {Prop::y4, -20}}, {.time = 100});
        kit.to(shadow_, {{Prop::alpha, 0.6f}}, {.time = 100});
        kit.to(shadow_, {{Prop::alpha, 1}}, {.time = 1000, .delay = 100, .ease = Ease::outBounce});
        kit.to(grate_, {{Prop::x3, 0}, {Prop::y3, 0}, {Prop::x4, 0}, {Prop::y4, 0}},
               {.time = 1000, .delay = 100, .ease = Ease::outBounce, .onComplete = [this, done] {
                    game.popText(89);
                    done();
                }});
    }

    // The boat jostled by the water at the grate: each cycle a tilt of at most a degree and a depth of 1 to
    // 3 px, reached at once for a level tilt or in 100 ms, and a slow elastic return from there. Cycles may
    // be a frame long, so a cycle's return replaces the one before rather than piling up on it, and the next
    // cycle starts from the completion of the move, which for a 0 ms move comes on a later frame.
    void jostle() {
        jostling_ = &kit.idleLoop([this](IdleLoop& loop) {
            const float tilt = float(loop.random(-1, 1));
            const float depth = float(boatAt.y + loop.random(1, 3));
            const double time = std::abs(tilt) * 100;
            loop.to(boat_, {{Prop::rotation, tilt}, {Prop::y, depth}},
                    {.time = time, .ease = Ease::inOutQuad, .onComplete = [&loop] { loop.next(); }});
            if (return_) game.engine.motion.cancel(return_);
            return_ = loop.to(boat_, {{Prop::y, boatAt.y}, {Prop::rotation, 0}},
                              {.time = 2000, .delay = time, .ease = Ease::outElastic});
        });
    }

    // The boat drifts in towards the viewer and comes to rest against the grate; then back to the location
    // scene the player came from: creek 3 right after the departure, the outside of the culvert when the
    // departure was cut short by a quit and the grate is opened from there.
    void arrive(const Done& done) {
        boat_->x = 300;
        boat_->y = 400;
        boat_->xScale = boat_->yScale = 0.2f;
        boat_->rotation = -20;
        kit.to(boat_, {{Prop::rotation, 0}}, {.time = 1500, .ease = Ease::outElastic});
        kit.to(boat_,
               {{Prop::alpha, 1},
                {Prop::x, boatAt.x},
                {Prop::y, boatAt.y},
                {Prop::xScale, 1},
                {Prop::yScale, 1}},
               {.time = 1000, .onComplete = [this, done] {
                    jostle();
                    kit.after(2000, [this, done] {
                        done();
                        kit.goTo(game.userSettings[lastRoomScene].text());
                    });
                }});
    }

    // The old key turns in the lock, the bolt slides back and the grate swings open about its hinge; the
    // water sweeps the boat through.
    void unlock(const Done& done) {
        grate_->alpha = 0;
        sliding_->alpha = frame_->alpha = 1;
        game.playSFX("kv_sfx_open_culvertgrate");
        kit.to(key_, {{Prop::alpha, 1}}, {.time = 400, .delay = 400});
        kit.to(sliding_, {{Prop::x, 500}}, {.time = 1300, .delay = 700, .ease = Ease::outBounce});
        kit.after(2000, [this, done] { swingOpen(done); });
    }
    void swingOpen(const Done& done) {
        sliding_->alpha = frame_->alpha = key_->alpha = 0;
        openGrate_->alpha = 1;
        if (jostling_) jostling_->stop();
        if (boat_) {
            game.engine.motion.cancel(boat_.get());
            view->insert(boat_, true);
        }
        view->insert(openGrate_, true);
        kit.to(shadow_, {{Prop::alpha, 0}}, {.time = 400});
        kit.to(openGrate_, {{Prop::y3, 260}, {Prop::y4, -100}, {Prop::x, 286}, {Prop::xScale, -0.9f}},
               {.time = 1000, .delay = 100});
        kit.to(openGrate_, {{Prop::xScale, -1}}, {.time = 1000, .delay = 1100, .ease = Ease::outElastic});
        if (boat_) {
            kit.to(boat_, {{Prop::x, 540}, {Prop::y, 500}, {Prop::rotation, 60}},
                   {.time = 300, .delay = 300});
            kit.to(boat_, {{Prop::x, 740}, {Prop::y, 900}, {Prop::rotation, 40}},
                   {.time = 500, .delay = 600});
        }
        kit.after(2100, [this, done] {
            done();
            kit.goTo("kv_outsideculvert");
        });
    }

    std::optional<RunningWater> water_;
    platform::Ptr<platform::Group> boat_;
    platform::Ptr<platform::Image> shadow_, withKey_, withoutKey_, grate_, sliding_, frame_, key_, openGrate_;
    IdleLoop* jostling_ = nullptr;
    platform::TransitionId return_ = 0;
};

CREEK_SCENE("kv_closeup_culvertgrate", KvCloseupCulvertgrate);

}  // namespace creek
