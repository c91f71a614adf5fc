// The plaster caster in the ranger station: the machine rolls out a fresh slab of plaster into its tray, up
// to two items from the satchel are pressed into it, and the slab is handed over as the plaster cast. The X
// button drops a slab through the trapdoors; the cast can be put back into the tray for its second imprint.
#include "world/kit/scene_kit.h"
#include "world/kit/shake.h"
#include "world/station/cast_codes.h"

namespace creek {

// Runs the plaster machine as a small state machine kept in saved game data: one flag for a slab
// in the tray, one for a cast in the player's hands, two imprint codes and the second imprint's
// angle. No path here sets both flags at once. Taps go through tapMachine or the two buttons,
// which change that data and then play a timed animation inside kit.oneShot; each animation must
// call done at its end. The images are rebuilt from the data by fillSlab, so the slots decide what
// the slab shows, and a cast keeps its imprints while it is out of the tray.
class KvCloseupPlastercaster : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // Centre of the plaster and of every imprint, in slab_'s own coordinates. pressAnimation ends
    // its descent at the same point, written out as 576 and 278, so the two must change together.
    static constexpr Pos slabAt{576, 278};
    static constexpr Box startButton{120, 120, {125, 130}};
    static constexpr Box xButton{120, 120, {113, 278}};

    static std::string art(const std::string& part) { return "images/kv_closeup_plastercaster_" + part; }

    void build(SceneKit& kit) override {
        kit.background(art("bg.jpg"));
        leftDoor_ = kit.image(art("leftdoor.png"), {399, 281});
        rightDoor_ = kit.image(art("rightdoor.png"), {753, 281});
        slab_ = kit.group();
        // The plaster image is created even when no slab is ready, only hidden, because spread()
        // later reveals that same image.
        fillSlab(kit.is(plasterSlabReady));
        pressLayer_ = kit.group();
        kit.image(art("block.jpg"), {578, 592});
        // While the player has the cast the tray is empty, yet the button stays hidden: a new slab
        // needs the old cast put back and discarded first.
        startBtn_ = kit.overlay(art("startbtn.jpg"), startButton.centre,
                                !kit.is(plasterSlabReady) && !kit.is(plasterCastTaken));
        xBtn_ = kit.overlay(art("xbtn.jpg"), xButton.centre, kit.is(plasterSlabReady));

        pump_ = kit.group();
        log_ = kit.overlay(art("log.png"), {}, false, {}, pump_.get());
        // Anchored at the middle of its bottom edge, so when flatten() halves its height the log
        // squashes down onto the tray instead of shrinking towards its centre.
        SceneKit::anchor(*log_, 0.5f, 1, {581, 494});
        pumpHead_ = kit.image(art("pump.png"), {480, -380}, {}, pump_.get());

        roller_ = kit.group();
        roller_->x = 576;
        roller_->y = -150;
        kit.image(art("rollerarm.png"), {-360, -230}, {}, roller_.get());
        kit.image(art("rollerarm.png"), {360, -230}, {}, roller_.get())->xScale = -1;
        // The mask belongs to the roller and stays put on it, while the picture inside slides
        // past; that sliding is what makes the roller seem to turn.
        auto inner = kit.maskedGroup(art("rollermask.jpg"), sceneCentre, roller_.get());
        rollerImage_ = kit.image(art("roller.jpg"), {0, 290}, {}, inner.get());
        kit.image(art("rollerhl.png"), {0, 0}, {}, inner.get());

        kit.spot("the plaster caster", FullScreen{}, [this] { tapMachine(); });
        kit.spot("the start button", startButton, [this] {
            if (startBtn_->alpha > 0) rollSlab();
        });
        kit.spot("the X button", xButton, [this] {
            // The parameter named kit hides the member and is not captured here, hence this->kit.
            if (this->kit.is(plasterSlabReady)) discard();
        });
    }

    // ---- The slab in the tray

    int code(int slot) const { return game.gameData[slot].integer(); }

    // An imprint of a code in the plaster, at the slab's centre.
    platform::Ptr<platform::Image> imprint(int castCode, float angle, bool shown) {
        auto img = kit.overlay(art(castArtOf(castCode) + "_cast.png"), slabAt, shown, {}, slab_.get());
        img->rotation = angle;
        return img;
    }

    // The slab and the imprints the slots hold.
    void fillSlab(bool shown) {
        // Old images go first, otherwise each refill would stack another plaster and more imprints
        // on the last ones. slabImage_ is replaced too.
        slab_->clear();
        slabImage_ = kit.overlay(art("plaster.png"), slabAt, shown, {}, slab_.get());
        // Code 0 marks an empty slot. The first imprint is always upright; only the second has a
        // stored angle.
        if (code(castImprint1)) imprint(code(castImprint1), 0, shown);
        if (code(castImprint2))
            imprint(code(castImprint2), static_cast<float>(game.gameData[castImprint2Angle].number()), shown);
    }

    // The code of the selected item, 0 when it cannot be cast.
    int selectedCode() const {
        for (int item = 1; item <= itemCount; ++item)
            if (kit.holding(item)) return castCodeOf(item);
        return 0;
    }

    // With a slab in the tray, an empty hand feels a blank one or takes an imprinted one, and an
    // item is pressed if it has a code. Without a slab, only the cast itself is accepted.
    void tapMachine() {
        if (kit.is(plasterSlabReady)) {
            const bool blank = code(castImprint1) == 0 && code(castImprint2) == 0;
            if (kit.emptyHand()) {
                if (blank)
                    touchPlaster();
                else if (!kit.is(plasterCastTaken))
                    takeCast();
            } else if (const int c = selectedCode()) {
                press(c);
            } else {
                kit.wrongItem();
            }
        } else if (kit.emptyHand()) {
            game.popText(109);
        } else if (kit.holding(plasterCast)) {
            putBack();
        } else {
            kit.wrongItem();
        }
    }

    // The imprint slots are left alone on purpose: putBack() needs them to redraw the slab and to
    // know whether a second imprint still fits.
    void takeCast() {
        game.gameData[plasterSlabReady] = false;
        game.gameData[plasterCastTaken] = true;
        game.saveGameData();
        game.updateInventory(plasterCast);
        slab_->alpha = 0;
        startBtn_->alpha = 0;
        xBtn_->alpha = 0;
        game.playSFX("sfx_takeitem");
        game.popText(111);
    }

    // The empty hand on a blank slab: the plaster gives under the finger.
    void touchPlaster() {
        kit.oneShot([this](Done done) {
            game.playSFX("kv_sfx_touchplaster");
            // The bulge starts and ends at intensity 1: it dips to 0.96 in 200 ms, then springs
            // back over 1400 ms, and the line appears at 1600 ms.
            slabImage_->filter = {.kind = platform::FilterKind::bulge, .intensity = 1};
            kit.to(slabImage_, {{Prop::filterIntensity, 0.96f}}, {.time = 200});
            kit.to(slabImage_, {{Prop::filterIntensity, 1}},
                   {.time = 1400, .delay = 200, .ease = Ease::outElastic, .onComplete = [this, done] {
                        done();
                        game.popText(108);
                    }});
        });
    }

    // ---- Pressing an item into the plaster

    void press(int c) {
        float angle = 0;
        if (code(castImprint1) == 0) {
            game.gameData[castImprint1] = c;
        } else if (code(castImprint2) == 0) {
            game.gameData[castImprint2] = c;
            // The same item twice would leave two prints exactly on top of each other, so the
            // second is turned. If the random value is 12, the slot holds 12 and both the
            // animation and later redraws use 12. A different item keeps the slot's 0.
            if (c == code(castImprint1)) game.gameData[castImprint2Angle] = kit.random(-20, 20);
            angle = static_cast<float>(game.gameData[castImprint2Angle].number());
        } else {
            game.popText(110);
            return;
        }
        // Saved before the animation, so the imprint is kept even if the scene ends halfway;
        // fillSlab() will draw it from the slot.
        game.saveGameData();
        game.playSFX("kv_sfx_castitem");
        game.hud.lowerInventory();
        // Input is held while the item goes down and up again: a take or an X in the middle of it would leave
        // the item pressing into a slab that is no longer there.
        kit.oneShot([this, c, angle](Done done) { pressAnimation(c, angle, done); });
    }

    void pressAnimation(int c, float angle, const Done& done) {
        // The print lies hidden in slab_ from the start and fades in at 1700 ms, as the item
        // begins to lift off it.
        auto print = imprint(c, angle, false);
        auto item = kit.overlay(art(castArtOf(c) + ".png"), {546, 78}, false, {}, pressLayer_.get());
        item->rotation = -10;
        game.engine.display.setMask(*item, art(castArtOf(c) + "_mask.jpg"));
        kit.to(item, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(item, {{Prop::x, 576}, {Prop::y, 273}, {Prop::rotation, angle}},
               {.time = 800, .ease = Ease::inOutQuad});
        // The item sinks only 5 units, but its mask moves by 20 as well, which makes its lower
        // part seem to go into the plaster. The next step moves the mask back during the lift.
        kit.to(item, {{Prop::y, 278}, {Prop::maskY, -20}}, {.time = 500, .delay = 900});
        kit.to(item, {{Prop::maskY, 0}}, {.time = 500, .delay = 1700});
        kit.to(print, {{Prop::alpha, 1}}, {.time = 200, .delay = 1700});
        kit.to(item, {{Prop::x, 546}, {Prop::y, 28}, {Prop::rotation, -10}},
               {.time = 800, .delay = 1700, .ease = Ease::inOutQuad});
        kit.to(item, {{Prop::alpha, 0}}, {.time = 200, .delay = 2400, .onComplete = done});
    }

    // ---- A fresh slab: the pump lays a log of plaster, the roller flattens it into the tray.

    void rollSlab() {
        kit.oneShot([this](Done done) {
            startBtn_->alpha = 0;
            game.playSFX("kv_sfx_plastercaster_poopbutton");
            game.hud.lowerInventory();
            // The last run left the head at x 1050 and the log widened and flattened, so position,
            // wipe and scale are all reset before the pump comes down.
            pumpHead_->x = 480;
            log_->filter = {.kind = platform::FilterKind::linearWipe, .smoothness = 0.1f, .progress = 0};
            log_->xScale = log_->yScale = 1;
            log_->alpha = 1;
            kit.to(pumpHead_, {{Prop::y, 120}}, {.time = 700, .ease = Ease::inQuad});
            kit.to(pumpHead_, {{Prop::y, 197}}, {.time = 1000, .delay = 700, .ease = Ease::outElastic});
            kit.after(1700, [this] { layLog(); });
            kit.after(4000, [this] { flatten(); });
            kit.after(5200, [this] { spread(); });
            // The stages must add up: spread() starts at 5200 and runs 2600 ms, ending at 7800.
            // The flag is set only now, so an interrupted run leaves no slab behind.
            kit.after(7800, [this, done] {
                done();
                kit.set(plasterSlabReady, true);
                xBtn_->alpha = 1;
            });
        });
    }

    void layLog() {
        kit.to(pumpHead_, {{Prop::x, 1050}}, {.time = 1500, .ease = Ease::inOutQuad});
        kit.to(log_, {{Prop::filterProgress, 1}}, {.time = 1200});
        auto& shake = kit.shake(pump_, {.amplitude = 6, .change = -0.07f});
        // The lambda holds a reference to the shake, not a copy, so the shake must still exist
        // after 1200 ms. The head's lift waits 400 ms more, until its 1500 ms sideways run is
        // over.
        kit.after(1200, [this, &shake] {
            shake.stop();
            kit.to(pumpHead_, {{Prop::y, 237}}, {.time = 200, .delay = 400, .ease = Ease::inOutQuad});
            kit.to(pumpHead_, {{Prop::y, -380}}, {.time = 500, .delay = 600, .ease = Ease::inQuad});
        });
    }

    void flatten() {
        // spread() leaves the roller at 0.85 scale with its picture scrolled to -300; both go back
        // to their starting values here.
        roller_->xScale = roller_->yScale = 1;
        rollerImage_->y = 290;
        kit.to(roller_, {{Prop::y, 350}}, {.time = 600, .ease = Ease::inQuad});
        kit.to(roller_, {{Prop::y, 420}}, {.time = 600, .delay = 600, .ease = Ease::outBounce});
        kit.to(log_, {{Prop::xScale, 1.1f}, {Prop::yScale, 0.5f}}, {.time = 300, .delay = 600});
    }

    void spread() {
        log_->alpha = 0;
        slabImage_->filter = {.kind = platform::FilterKind::linearWipe,
                              .directionX = 0,
                              .directionY = -1,
                              .smoothness = 0.1f,
                              .progress = 0};
        // build() or discard() left this image hidden, so its alpha has to be raised; the wipe at
        // progress 0 then uncovers it over the roller's 2000 ms.
        slabImage_->alpha = 1;
        slab_->alpha = 1;
        kit.to(roller_, {{Prop::y, 80}, {Prop::xScale, 0.85f}, {Prop::yScale, 0.85f}},
               {.time = 2000, .ease = Ease::inOutQuad});
        kit.to(rollerImage_, {{Prop::y, -300}}, {.time = 2000, .ease = Ease::inOutQuad});
        kit.to(slabImage_, {{Prop::filterProgress, 1}}, {.time = 2000});
        kit.to(roller_, {{Prop::y, -150}}, {.time = 600, .delay = 2000, .ease = Ease::inQuad});
    }

    // ---- Putting the cast back and throwing the slab away

    void putBack() {
        game.updateInventory(kit.entry(plasterCast), 0);
        game.gameData[plasterSlabReady] = true;
        game.gameData[plasterCastTaken] = false;
        game.saveGameData();
        kit.oneShot([this](Done done) {
            // Redrawn rather than just shown: if the scene was opened with the cast taken, the
            // images in the group were created hidden, and raising the group's alpha alone would
            // show nothing.
            fillSlab(true);
            slab_->alpha = 0;
            slab_->y = -50;
            game.playSFX("kv_sfx_place_plaster");
            kit.to(slab_, {{Prop::alpha, 1}}, {.time = 200});
            kit.to(slab_, {{Prop::y, 0}}, {.time = 800, .ease = Ease::outBounce, .onComplete = [this, done] {
                                               done();
                                               xBtn_->alpha = 1;
                                           }});
        });
    }

    // The trapdoors' corners at one step of their opening: the left door's top-left corner, and its two
    // right-hand corners, which move together; the right door mirrors them.
    struct DoorStep {
        // Offsets from the shut position, not screen points. In the last step the left door's
        // right-hand corners move 316 left and 316 down.
        float topX, topY, sideX, sideY;
    };
    static constexpr DoorStep doorSteps[] = {{0, -5, -4, 52},      {2, -10, -14, 98},    {3, -16, -32, 146},
                                             {5, -22, -58, 190},   {7, -28, -90, 230},   {12, -32, -126, 260},
                                             {17, -36, -174, 280}, {22, -40, -220, 300}, {27, -44, -268, 314},
                                             {32, -48, -316, 316}};

    void moveDoors(const DoorStep& s, double time, double delay, Ease ease = Ease::linear) {
        kit.to(leftDoor_,
               {{Prop::x1, s.topX},
                {Prop::y1, s.topY},
                {Prop::x3, s.sideX},
                {Prop::y3, s.sideY},
                {Prop::x4, s.sideX},
                {Prop::y4, s.sideY}},
               {.time = time, .delay = delay, .ease = ease});
        // Mirroring flips the sign of x and swaps corners: the left door's 1 becomes 4 here, and
        // its 3 and 4 become 1 and 2. The outer bottom corners stay fixed.
        kit.to(rightDoor_,
               {{Prop::x4, -s.topX},
                {Prop::y4, s.topY},
                {Prop::x1, -s.sideX},
                {Prop::y1, s.sideY},
                {Prop::x2, -s.sideX},
                {Prop::y2, s.sideY}},
               {.time = time, .delay = delay, .ease = ease});
    }
    void tintDoors(float grey, double delay) {
        for (const auto& door : {leftDoor_, rightDoor_})
            kit.to(door, {{Prop::tintR, grey}, {Prop::tintG, grey}, {Prop::tintB, grey}},
                   {.time = 400, .delay = delay});
    }

    void discard() {
        // All three slots are cleared together, so an old angle cannot tilt the next slab's second
        // imprint. The images stay until the slab has fallen.
        for (int slot : {castImprint1, castImprint2, castImprint2Angle}) game.gameData[slot] = 0;
        game.gameData[plasterSlabReady] = false;
        game.gameData[plasterCastTaken] = false;
        game.saveGameData();
        xBtn_->alpha = 0;
        kit.oneShot([this](Done done) {
            game.playSFX("kv_sfx_plastercaster_xbutton");
            tintDoors(0.4f, 100);
            moveDoors(doorSteps[0], 100, 0);
            // Each step starts as the one before ends: step 1 at 100 ms, step 8 at 450, and the
            // elastic last step at 500.
            for (int step = 1; step < 9; ++step) moveDoors(doorSteps[step], 50, 50.0 + 50 * step);
            moveDoors(doorSteps[9], 1000, 500, Ease::outElastic);
            kit.to(slab_, {{Prop::y, -10}}, {.time = 100, .delay = 300});
            kit.to(slab_, {{Prop::y, 600}}, {.time = 600, .delay = 400, .ease = Ease::inQuad});
            kit.after(1000, [this] { closeDoors(); });
            kit.after(2500, [this, done] {
                done();
                // The refill comes before the group returns to y 0, so a hidden blank slab takes
                // the place of the fallen one. By 2500 ms the doors have settled shut.
                fillSlab(false);
                slab_->y = 0;
                slab_->alpha = 1;
                startBtn_->alpha = 1;
            });
        });
    }

    // Back through the opening's steps, then an elastic settle shut; started after the opening's own settle,
    // so it takes over from it.
    void closeDoors() {
        tintDoors(1, 100);
        moveDoors(doorSteps[8], 100, 0);
        // Step 7 starts at 100 ms and step 0 at 450, so the settle to zero offsets follows at 500.
        for (int step = 7; step >= 0; --step) moveDoors(doorSteps[step], 50, 100.0 + 50 * (7 - step));
        moveDoors({0, 0, 0, 0}, 1000, 500, Ease::outElastic);
    }

    platform::Ptr<platform::Image> leftDoor_, rightDoor_, slabImage_, startBtn_, xBtn_, log_, pumpHead_,
        rollerImage_;
    platform::Ptr<platform::Group> slab_, pressLayer_, pump_, roller_;
};

CREEK_SCENE("kv_closeup_plastercaster", KvCloseupPlastercaster);

}  // namespace creek
