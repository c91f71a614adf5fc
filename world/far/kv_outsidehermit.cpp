// The hermit's place: he sits before his shack with a dish of bottle caps. Once all three caps are his he
// holds out his toy soldiers; once the right plaster cast has scared him off he flees along the path, the
// place is empty and the shack door, shut with a latch, can be opened.
#include "shell/game.h"
#include "world/far/hermit.h"
#include "world/kit/scene_kit.h"

namespace creek {

// Draws the hermit's place as the saved slots call for and answers taps on door, dish, hermit and
// sign. hermitScaredOff swaps the background, and until hermitRunAwayPlayed is set as well,
// entering plays flee(). While his offer stands, each entry holds input for a second and then
// shows his outstretched hand. tapDoor() picks between rattling, opening and going in. The parts
// that move are members because their tweens run long after build() has returned.
class KvOutsidehermit : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box doorSpot{250, 500, {230, 290}};
    static constexpr Box dishSpot{200, 150, {480, 490}};
    static constexpr Box hermitSpot{350, 500, {755, 400}};
    static constexpr Box middleSpot{200, 330, {455, 220}};
    static constexpr Pos latchAt{298, 249};
    static constexpr Pos runnerAt{200, 230};

    static std::string art(const std::string& part) { return "images/kv_outsidehermit_" + part; }

    void build(SceneKit& kit) override {
        const bool gone = kit.is(hermitScaredOff), doorOpen = kit.is(shackDoorOpened);
        // True just in the gap between the two slots: scared off, but his run not yet played. Once
        // both are set, the two scared poses stay hidden.
        const bool fleeing = gone && !kit.is(hermitRunAwayPlayed);
        kit.overlay(art("bg.jpg"), sceneCentre, !gone, sceneArtSize);
        kit.overlay(art("bg2.jpg"), sceneCentre, gone, sceneArtSize);
        // The mask stays where it is while the door group inside it folds away.
        auto holder = kit.maskedGroup(art("doormask.jpg"));
        doorGroup_ = kit.group(holder.get());
        door_ = kit.overlay(art("door.png"), {227, 302}, !doorOpen, {}, doorGroup_.get());
        latch_ = kit.overlay(art("latch.png"), {}, !doorOpen, {}, doorGroup_.get());
        // The anchor lies 15% in from the latch's left end, so openDoor() swings it round that
        // point, which sits at latchAt, and not round its middle.
        SceneKit::anchor(*latch_, 0.15f, 0.5f, latchAt);
        kit.image(art("hook.png"), {336, 250});
        kit.overlay(art("bottlecap1.jpg"), {530, 476}, kit.is(capGivenToHermit(1)));
        kit.overlay(art("bottlecap2.jpg"), {470, 496}, kit.is(capGivenToHermit(2)));
        kit.overlay(art("bottlecap3.jpg"), {499, 455}, kit.is(capGivenToHermit(3)));
        hand_ = kit.overlay(art("handout.jpg"), {764, 369}, false);
        auto hermit = kit.maskedGroup(art("hermitmask.jpg"));
        hermit_ = hermit;
        scared1_ = kit.overlay(art("scaredhermit1.png"), {765, 193}, fleeing, {}, hermit.get());
        runner_ = runningHermit(hermit.get());
        scared2_ = kit.overlay(art("scaredhermit2.png"), {778, 227}, fleeing);

        kit.spot("the hermit's door", doorSpot, [this] { tapDoor(); });
        kit.backStrip("kv_woods7");
        kit.spot("the dish", dishSpot, [this] {
            static constexpr int lineFor[] = {119, 120, 121};  // by the caps given so far
            const int given = capsGiven(game);
            if (given < capGivenToHermitCount) game.popText(lineFor[given]);
        });
        kit.spot("the hermit", hermitSpot, [this] {
            if (this->kit.is(hermitRunAwayPlayed)) return false;
            this->kit.zoomInto(offersToySoldiers(game) ? "kv_closeup_hermittoysoldiers" : "kv_closeup_hermit",
                               hermitSpot.centre);
            return true;
        });
        kit.spot(
            "the sign", middleSpot, [this] { game.popText(144); }, Phases::all);

        if (offersToySoldiers(game)) {
            // The hold must be released by done(), or input would stay blocked. No slot guards
            // this, so it repeats on each entry while the offer stands.
            auto done = kit.hold();
            kit.after(1000, [this, done] {
                done();
                game.popText(126);
                this->kit.to(hand_, {{Prop::alpha, 1}}, {.time = 400});
            });
        }
        kit.firstEntry(fleeing, hermitRunAwayPlayed, 1000, [this](Done done) { flee(done); });
        game.saveMapLocation(64);
    }

    platform::Ptr<platform::Sprite> runningHermit(platform::Group* parent) {
        auto& display = game.engine.display;
        auto sheet = display.newImageSheet("images/kv_imagesheet_hermitrun.png", 118, 136, 10);
        // Ten frames in 300 ms make 30 ms a frame. flee() starts the cycle and pauses it when the
        // run is over.
        auto sprite = display.newSprite(parent, sheet, {{.name = "normal", .count = 10, .time = 300}});
        sprite->x = runnerAt.x;
        sprite->y = runnerAt.y;
        sprite->setSequence("normal");
        return sprite;
    }

    // He jumps up, ducks behind his shack and runs off down the path.
    void flee(const Done& done) {
        // Two images make up one figure. They stand 13 apart at each stop (765 and 778, 805 and
        // 818, 685 and 698), so both need the same time, delay and ease.
        kit.to(scared1_, {{Prop::x, 805}}, {.time = 300, .delay = 500, .ease = Ease::inOutQuad});
        kit.to(scared2_, {{Prop::x, 818}}, {.time = 300, .delay = 500, .ease = Ease::inOutQuad});
        kit.after(800, [this] {
            // The jump ends at 500 + 300 = 800 ms. Only now does the second pose join the first
            // under the mask, so that both are clipped alike as he slides left.
            hermit_->insert(scared2_, true);
            kit.to(scared1_, {{Prop::x, 685}}, {.time = 400, .ease = Ease::inQuad});
            kit.to(scared2_, {{Prop::x, 698}}, {.time = 400, .ease = Ease::inQuad});
        });
        kit.after(1200, [this] { runner_->play(); });
        kit.to(runner_, {{Prop::x, -280}, {Prop::y, 260}},
               {.time = 3000, .delay = 2000, .onComplete = [this, done] {
                    runner_->pause();
                    done();
                }});
    }

    void tapDoor() {
        // The later stage is tested first: hermitScaredOff still holds once the door is open, so
        // in the other order each tap would open it again.
        if (kit.is(shackDoorOpened)) {
            kit.goTo("kv_insidehermitshack");
        } else if (kit.is(hermitScaredOff)) {
            // Set as the swing starts, not when it ends, so a scene built from here on shows the
            // door open. Going in takes a further tap.
            kit.set(shackDoorOpened, true);
            kit.oneShot([this](Done done) { openDoor(done); });
        } else {
            kit.oneShot([this](Done done) { rattleDoor(done); });
        }
    }

    // The latch swings up and round, and the door folds back toward its left edge into the dark.
    void openDoor(const Done& done) {
        game.playSFX("kv_sfx_hermitdooropen");
        kit.to(latch_, {{Prop::rotation, -180}}, {.time = 500, .ease = Ease::inQuad});
        kit.to(latch_, {{Prop::rotation, -270}}, {.time = 1500, .delay = 500, .ease = Ease::outElastic});
        // The group scales about its own origin, not the door's middle: the door's centre at x 227
        // ends at 227 * 0.1 + 100 = 122.7, and the shift keeps the narrowed door near its left
        // edge.
        kit.to(doorGroup_, {{Prop::x, 100}, {Prop::xScale, 0.1f}},
               {.time = 1600, .delay = 1200, .ease = Ease::inOutQuad});
        kit.to(door_, {{Prop::y3, -40}, {Prop::y4, 20}},
               {.time = 1600, .delay = 1200, .ease = Ease::inOutQuad});
        for (const auto& part : {door_, latch_})
            kit.to(part, {{Prop::tintR, 0.2f}, {Prop::tintG, 0.2f}, {Prop::tintB, 0.2f}},
                   {.time = 800, .delay = 1600});
        // Ends the one-shot when the darkening is complete, at 1600 + 800 ms; the fold itself runs
        // on until 2800.
        kit.after(2400, done);
    }

    // Shut from the inside: the door jerks on its latch and settles back.
    void rattleDoor(const Done& done) {
        game.playSFX("kv_sfx_hermitdoorrattle");
        kit.to(door_, {{Prop::x3, -10}, {Prop::y3, -10}, {Prop::x4, -10}, {Prop::y4, 5}}, {.time = 200});
        kit.to(door_, {{Prop::x3, 0}, {Prop::y3, 0}, {Prop::x4, 0}, {Prop::y4, 0}},
               {.time = 1500, .delay = 200, .ease = Ease::outElastic});
        kit.to(latch_, {{Prop::x, 292}, {Prop::y, 248}, {Prop::xScale, 1.1f}, {Prop::rotation, -3}},
               {.time = 200});
        // Goes back to the very values build() gave it, so repeated rattles don't add up and
        // openDoor() starts from a level latch.
        kit.to(latch_, {{Prop::x, latchAt.x}, {Prop::y, latchAt.y}, {Prop::xScale, 1}, {Prop::rotation, 0}},
               {.time = 1500, .delay = 200, .ease = Ease::outElastic});
        // Waits for the 200 ms jerk and the 1500 ms settling, so the text comes up over a door at
        // rest.
        kit.after(1700, [this, done] {
            done();
            game.popText(127);
        });
    }

    platform::Ptr<platform::Group> doorGroup_, hermit_;
    platform::Ptr<platform::Image> door_, latch_, hand_, scared1_, scared2_;
    platform::Ptr<platform::Sprite> runner_;
};

CREEK_SCENE("kv_outsidehermit", KvOutsidehermit);

}  // namespace creek
