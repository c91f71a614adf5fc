// The clearing with the box trap. Once the trap is set and baited with the cookie the squirrel comes for it
// on every visit; pulling the string while it eats brings the box down on it. After the blast the box lies
// blown over.
#include "world/far/box_trap.h"

namespace creek {

// The saved flags choose the starting pose in build, and the animations end in the poses build
// would draw next time. A visit by the squirrel runs from arrive to either pullString or leave,
// both of which end the meal through stopEating; a catch goes on into caughtLoop.
class KvClearing : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // Foot of the stick with the trap down and with it set. The two differ in x alone, which is
    // why the tweens in pullString leave y untouched.
    static constexpr Pos flatAt{615, 358};
    static constexpr Pos proppedAt{715, 358};
    static constexpr Box boxSpot{400, 300, {800, 300}};
    static constexpr Pos squirrelFrom{900, 700};
    static constexpr Pos cookieAt{820, 350};

    void build(SceneKit& kit) override {
        const bool blown = kit.is(safeBlownOpen), down = kit.is(boxTrapDown);
        // Needs a standing, baited trap and a free squirrel, so arrive and caughtLoop cannot both
        // start from build.
        const bool eats = !down && kit.is(trapBaited) && !kit.is(squirrelCaught);
        kit.background(blown ? "images/kv_clearing_bg2.jpg" : "images/kv_clearing_bg1.jpg");
        shadow_ = kit.image("images/kv_clearing_shadow.jpg", {796, 373});
        shadow_->alpha = blown ? 0.f : down ? 1.f : 0.6f;
        cookie_ = kit.overlay("images/kv_clearing_cookie.png", {770, 380}, !down && kit.is(trapBaited));
        const Pos at = down ? flatAt : proppedAt;
        const float turn = down ? 90.f : 0.f;
        string1_ = kit.image("images/kv_clearing_string1.png", down ? Pos{380, 290} : Pos{403, 204}, {},
                             kit.maskedGroup("images/kv_clearing_string1mask.jpg").get());
        string2_ = kit.image("images/kv_clearing_string2.png", {}, {},
                             kit.maskedGroup("images/kv_clearing_string2mask.jpg").get());
        // Anchored at the corner tied to the stick, so the string swings about that point when it
        // turns.
        SceneKit::anchor(*string2_, 1, 1, at);
        string2_->rotation = down ? 15.f : 0.f;
        boxGroup_ = kit.group();
        boxGroup_->x = 600;
        // Also the resting height that caughtLoop returns the box to after each jolt; change both
        // together.
        boxGroup_->y = 240;
        boxGroup_->xScale = boxGroup_->yScale = 0.3f;
        box_ = BoxTrap::build(kit, *boxGroup_, down ? TrapPose::flat : TrapPose::propped);
        // Hidden rather than left out, so box_ and boxGroup_ exist in every state.
        if (blown) boxGroup_->alpha = 0;
        stick1_ = kit.image("images/kv_clearing_stick1.png", at);
        stick2_ = kit.image("images/kv_clearing_stick2.png", at, {},
                            kit.maskedGroup("images/kv_clearing_stick2mask.jpg").get());
        stick1_->rotation = stick2_->rotation = turn;
        knot_ = kit.image("images/kv_clearing_knot.png", at);
        // The squirrel at the cookie has a mask of its own, which pullString shifts to make it
        // disappear under the falling box.
        eatingGroup_ = kit.maskedGroup("images/kv_clearing_squirrelmask.jpg");
        eating_ =
            kit.overlay("images/kv_clearing_squirrelcookie.png", {794, 337}, false, {}, eatingGroup_.get());
        auto& display = game.engine.display;
        running_ = display.newSprite(
            &kit.view(), display.newImageSheet("images/kv_imagesheet_squirrel.png", 226, 168, 17),
            {{.name = "normal", .start = 1, .count = 17, .time = 600, .loopCount = 0}});
        running_->x = squirrelFrom.x;
        running_->y = squirrelFrom.y;
        running_->xScale = -1;
        running_->rotation = 30;
        // Drawn waiting at the edge of the clearing while it is free; once caught it is in the box.
        running_->alpha = kit.is(squirrelCaught) ? 0.f : 1.f;
        kit.overlay("images/kv_clearing_upturnedbox.png", {780, 370}, blown);

        kit.spot("the box trap", Skewed{boxSpot, {.x2 = -100}}, [this] { tapBox(); });
        kit.spot("the box trap's string", Skewed{{350, 430, {420, 320}}, {.x3 = -100}}, [this] {
            // Written with this-> because the bare name would mean build's parameter, which this
            // lambda does not capture.
            if (this->kit.is(boxTrapDown)) return false;
            pullString();
            return true;
        });
        // This way out and the one below go through leave() instead of a plain exit, so that an
        // eating squirrel can run off first.
        kit.spot("to the safe", Box{350, 430, {70, 120}},
                 [this] { leave(this->kit.is(safeBlownOpen) ? "kv_safe2" : "kv_safe1"); });
        kit.spot("back to above the creek 1", backStripBox, [this] { leave("kv_abovecreek1"); });

        if (eats) arrive();
        if (down && kit.is(squirrelCaught) && !blown) caughtLoop();
        game.saveMapLocation(70);
    }

    void tapBox() {
        if (!kit.is(squirrelCaught)) {
            // With the bait laid and the squirrel still free, a tap here does nothing; the string
            // is what counts then.
            if (!kit.is(trapBaited)) kit.zoomInto("kv_closeup_boxtrap", boxSpot.centre);
        } else {
            game.popText(kit.is(safeBlownOpen) ? 118 : 113);
        }
    }

    bool eating() const { return eats_; }

    // The squirrel comes out of the bushes for the cookie; no input until it eats.
    void arrive() {
        // Held until the run ends, about 1.8 seconds: 1000 ms of waiting and 800 ms of running.
        auto done = kit.hold();
        kit.after(1000, [this, done] {
            running_->play();
            kit.to(
                running_,
                {{Prop::x, cookieAt.x}, {Prop::y, cookieAt.y}, {Prop::xScale, -0.8f}, {Prop::yScale, 0.8f}},
                {.time = 800, .onComplete = [this, done] {
                     kit.loopSound("kv_sfx_squirreleating");
                     running_->pause();
                     kit.to(running_, {{Prop::alpha, 0}}, {.time = 100});
                     cookie_->alpha = 0;
                     kit.to(eating_, {{Prop::alpha, 1}}, {.time = 100});
                     // Set before done() gives input back, so the very first tap already finds the
                     // squirrel eating.
                     eats_ = true;
                     // Kept so that stopEating can end the loop. The same random lift goes to two
                     // corners, so that edge of the picture bobs evenly.
                     nibble_ = &kit.idleLoop([this](IdleLoop& loop) {
                         const float n = float(loop.random(0, 4));
                         loop.to(eating_, {{Prop::y1, n}, {Prop::y4, n}}, {.time = 50});
                         loop.to(eating_, {{Prop::y1, 0}, {Prop::y4, 0}},
                                 {.time = 50, .delay = 100, .onComplete = [&loop] { loop.next(); }});
                     });
                     done();
                 }});
        });
    }

    void stopEating() {
        eats_ = false;
        game.stopLoopingSFX("kv_sfx_squirreleating");
        // Null when no squirrel came on this visit, for pullString calls this for an empty trap
        // too.
        if (nibble_) nibble_->stop();
    }

    void pullString() {
        // Stored before anything moves, so a second pull is refused and a visit cut short still
        // finds the trap down.
        kit.set(boxTrapDown, true);
        auto done = kit.hold();
        // Has to be read before stopEating, which clears the flag behind it.
        const bool catches = eating();
        stopEating();
        game.playSFX("kv_sfx_springboxtrap");
        const TweenOptions fall{.time = 500, .ease = Ease::inOutQuad};
        // The targets of these tweens are the values build uses for a trap that is down, so the
        // next visit shows the same picture.
        kit.to(string1_, {{Prop::x, 380}, {Prop::y, 290}}, fall);
        kit.to(string2_, {{Prop::x, flatAt.x}, {Prop::rotation, 15}}, fall);
        kit.to(knot_, {{Prop::x, flatAt.x}}, fall);
        kit.to(stick1_, {{Prop::x, flatAt.x}, {Prop::rotation, 90}}, fall);
        kit.to(stick2_, {{Prop::x, flatAt.x}, {Prop::rotation, 90}}, fall);
        kit.to(shadow_, {{Prop::alpha, 1}}, {.time = 500, .delay = 200});
        if (catches) {
            kit.solveHint(hintCatchSquirrel);
            // Must be set before the box lands, because the callback below reads it to decide
            // whether the rattling starts. An empty trap just lies still.
            kit.set(squirrelCaught);
            kit.to(eatingGroup_, {{Prop::maskY, 370}}, {.time = 200, .delay = 200});
        }
        box_.bend(kit, TrapPose::flat,
                  {.time = 800, .delay = 200, .ease = Ease::outBounce, .onComplete = [this, done] {
                       done();
                       if (kit.is(squirrelCaught)) caughtLoop();
                   }});
    }

    // The squirrel rattles the box it is caught under.
    void caughtLoop() {
        kit.idleLoop([this](IdleLoop& loop) {
            // j is the strength of the jolt, r its tilt. A j of 8 lifts the box from 240 to 232
            // and plays the thump at 8/15 of full volume; 9 and 10 add a cry.
            const int j = loop.random(5, 10), r = loop.random(-2, 2);
            // Louder or softer, but never silent and never beyond full volume.
            const double cry = 0.5 + 0.2 * r;
            if (j == 9) game.playSFX("kv_sfx_angrysquirrel", cry);
            if (j == 10) game.playSFX("kv_sfx_angrysquirrel2", cry);
            loop.after(400, [this, j] { game.playSFX("kv_sfx_squirrelinbox", j / 15.0); });
            loop.to(boxGroup_, {{Prop::y, 240.f - float(j)}, {Prop::rotation, float(r)}},
                    {.time = 100, .delay = 300});
            loop.to(shadow_, {{Prop::alpha, 0.5f}}, {.time = 100, .delay = 300});
            loop.to(shadow_, {{Prop::alpha, 1}}, {.time = 400, .delay = 400});
            // Begins when the 100 ms jolt ends at 400 ms and finishes at 800, where it asks for
            // the next round.
            loop.to(
                boxGroup_, {{Prop::y, 240}, {Prop::rotation, 0}},
                {.time = 400, .delay = 400, .ease = Ease::outBounce, .onComplete = [&loop] { loop.next(); }});
        });
    }

    // Leaving while the squirrel eats sends it off first; the cookie stays under the trap.
    void leave(const std::string& target) {
        if (!eating()) return kit.goTo(target);
        auto done = kit.hold();
        stopEating();
        running_->play();
        // arrive left the sprite here, invisible and mirrored. The positive xScale now turns it
        // round for the way back.
        running_->x = cookieAt.x;
        running_->y = cookieAt.y;
        running_->xScale = running_->yScale = 0.8f;
        running_->alpha = 0;
        kit.to(running_, {{Prop::alpha, 1}}, {.time = 100});
        cookie_->alpha = 1;
        // Dropped from 345 to 380, the height build gives it. trapBaited is not touched, so the
        // squirrel comes again on the next visit.
        cookie_->y = 345;
        kit.to(cookie_, {{Prop::y, 380}}, {.time = 600, .ease = Ease::outBounce});
        kit.to(eating_, {{Prop::alpha, 0}}, {.time = 100});
        kit.to(running_, {{Prop::x, 1000}, {Prop::y, 800}, {Prop::xScale, 1}, {Prop::yScale, 1}},
               {.time = 1200, .onComplete = [this, done, target] {
                    done();
                    kit.goTo(target);
                }});
    }

    platform::Ptr<platform::Image> shadow_, cookie_, string1_, string2_, stick1_, stick2_, knot_, eating_;
    platform::Ptr<platform::Group> boxGroup_, eatingGroup_;
    platform::Ptr<platform::Sprite> running_;
    BoxTrap box_;
    // Refers to a loop the kit handed out; set on arrival and not owned here.
    IdleLoop* nibble_ = nullptr;
    bool eats_ = false;  // at the cookie, from its arrival until it is caught or runs off
};

// The name that the exit in kv_abovecreek1 leads to.
CREEK_SCENE("kv_clearing", KvClearing);

}  // namespace creek
