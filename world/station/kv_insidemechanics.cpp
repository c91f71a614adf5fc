// Inside the mechanics' garage: a truck whose door swings open onto its cab, a soda machine that opens only
// while the generator runs, and a workbench with a small toolchest and a tube of epoxy. With the bottle back
// in the machine, its freezer door is gone and the fan behind it spins.
#include "world/kit/keyframes.h"
#include "world/kit/scene_kit.h"
#include "world/kit/spinning.h"

namespace creek {

class KvInsidemechanics : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box truckA{600, 600, {900, 420}};
    static constexpr Box truckB{150, 260, {550, 440}};
    static constexpr Box machineSpot{220, 440, {140, 340}};
    static constexpr Box benchSpot{210, 180, {365, 340}};
    static constexpr Pos machineAt{140, 340};
    static constexpr Pos benchAt{365, 340};
    // The truck door drawn open; the swung-open machine door, unfolded and folded onto its hinge.
    static constexpr platform::CornerOffsets doorOpen{.x1 = -60, .y1 = -30, .x2 = -60, .y2 = 50, .x3 = 5};
    static constexpr platform::CornerOffsets machineDoorOpen{.y1 = -30, .y2 = 30};
    static constexpr platform::CornerOffsets machineDoorFolded{.x1 = 222, .y1 = -30, .x2 = 222, .y2 = 30};

    void build(SceneKit& kit) override {
        const bool open = kit.is(sodaMachineOpened), bottleIn = kit.is(bottleInSodaMachine);
        kit.background(kit.is(generatorRunning) ? "images/kv_insidemechanics_bg2.jpg"
                                                : "images/kv_insidemechanics_bg.jpg");
        auto doorFrame = kit.maskedGroup("images/kv_insidemechanics_doormask.jpg");
        door_ = kit.image("images/kv_insidemechanics_door.png", {}, {}, doorFrame.get());
        SceneKit::anchor(*door_, 1, 1, {871, 533});
        if (kit.is(truckDoorOpened)) {
            door_->path = doorOpen;
            door_->rotation = -5;
        }
        machineOpen_ = kit.overlay("images/kv_insidemechanics_sodamachineopen.jpg", machineAt, open);
        film_ =
            kit.overlay("images/kv_insidemechanics_film.jpg", machineAt, open && !kit.is(freezerFilmTaken));
        bottle_ = kit.overlay("images/kv_insidemechanics_emptybottle.jpg", machineAt, open && !bottleIn);
        auto fanFrame = kit.maskedGroup("images/kv_insidemechanics_fangroupmask.jpg");
        fan_ = kit.image("images/kv_insidemechanics_fan.png", {183, 392}, {}, fanFrame.get());
        fan_->alpha = open ? 0.8f : 0;
        freezerDoor_ = kit.overlay("images/kv_insidemechanics_freezerdoor.jpg", machineAt, open && !bottleIn);
        frontDoor_ =
            kit.overlay("images/kv_insidemechanics_sodadoor1.png", {142, 330}, false, Size{222, 424});
        swungDoor_ = kit.overlay("images/kv_insidemechanics_sodadoor2.png", {-76, 330}, open, Size{222, 424});
        if (open) swungDoor_->path = machineDoorOpen;
        handle_ = kit.overlay("images/kv_insidemechanics_sodahandle.png", {195, 308}, !open);
        kit.overlay("images/kv_insidemechanics_toolchest.jpg", benchAt, !kit.is(toolchestTaken));
        kit.overlay("images/kv_insidemechanics_epoxy.jpg", benchAt, !kit.is(epoxyTaken));

        kit.spot("the truck", Skewed{truckA, {.x1 = 100}}, [this] { return truck(truckA.centre); });
        kit.spot("the truck", Skewed{truckB, {.x4 = 45}}, [this] { return truck(truckB.centre); });
        kit.spot("the soda machine", machineSpot, [this] { return sodaMachine(); });
        kit.closeUpSpotUntil(benchSpot, "kv_closeup_workbench", {toolchestTaken, epoxyTaken});
        kit.backStrip("kv_outsidemechanics");

        if (open && bottleIn) kit.idleLoop(spinning(fan_, 350));
        game.saveMapLocation(51);
    }

    // The first tap opens the door; after that the cab, while the wax lies in it.
    bool truck(Pos touched) {
        if (!kit.is(truckDoorOpened)) {
            kit.set(truckDoorOpened);
            kit.oneShot([this](Done done) { openTruckDoor(done); });
        } else if (!kit.is(paraffinWaxTaken)) {
            kit.zoomInto("kv_closeup_insidetruck", touched);
        } else {
            return false;
        }
        return true;
    }

    // Its free left edge swings out toward the viewer, settles and tilts as it hangs open.
    void openTruckDoor(const Done& done) {
        game.playSFX("kv_sfx_open_truckdoor");
        auto swingOut = cornerTargets({.x1 = -70, .y1 = -10, .x2 = -70, .y2 = 20, .x3 = 5});
        swingOut.emplace_back(Prop::x, 874);
        keyframes(kit, door_,
                  {{swingOut, 500, 0, Ease::inQuad},
                   {cornerTargets(doorOpen), 1500, 500, Ease::outElastic},
                   {{{Prop::rotation, -5}}, 800, 1200, Ease::outBounce}},
                  done);
    }

    bool sodaMachine() {
        if (!kit.is(generatorRunning)) {
            kit.oneShot([this](Done done) { rattle(done); });
        } else if (!kit.is(sodaMachineOpened)) {
            kit.set(sodaMachineOpened);
            kit.oneShot([this](Done done) { openMachine(done); });
        } else if (!kit.is(freezerFilmTaken) || !kit.is(brassKeyTaken)) {
            kit.zoomInto(kit.is(bottleInSodaMachine) ? "kv_closeup_freezer" : "kv_closeup_sodamachine",
                         machineSpot.centre);
        } else {
            return false;
        }
        return true;
    }

    // No power: the handle gives a little and springs back; the line comes once it has settled.
    void rattle(const Done& done) {
        game.playSFX("kv_sfx_locked_sodamachine");
        keyframes(kit, handle_,
                  {{{{Prop::rotation, 40}}, 200, 0, Ease::linear},
                   {{{Prop::rotation, 0}}, 1000, 200, Ease::outElastic}},
                  [this, done] {
                      done();
                      game.popText(79);
                  });
    }

    // The handle turns and goes with the front door, which folds onto its hinge and unfolds to the left of
    // the machine.
    void openMachine(const Done& done) {
        game.playSFX("kv_sfx_open_sodamachine");
        kit.to(handle_, {{Prop::rotation, 40}}, {.time = 200});
        kit.after(200, [this] {
            machineOpen_->alpha = 1;
            frontDoor_->alpha = 1;
            fan_->alpha = 0.8f;
            if (!kit.is(freezerFilmTaken)) film_->alpha = 1;
            if (!kit.is(bottleInSodaMachine)) bottle_->alpha = freezerDoor_->alpha = 1;
            kit.to(handle_, {{Prop::rotation, 120}, {Prop::xScale, 0.1f}, {Prop::x, 20}},
                   {.time = 500, .ease = Ease::inQuad});
            kit.to(frontDoor_, cornerTargets({.x3 = -222, .y3 = 30, .x4 = -222, .y4 = -30}),
                   {.time = 500, .ease = Ease::inQuad});
        });
        kit.after(700, [this, done] {
            handle_->alpha = 0;
            frontDoor_->alpha = 0;
            swungDoor_->path = machineDoorFolded;
            swungDoor_->alpha = 1;
            kit.to(swungDoor_, cornerTargets(machineDoorOpen),
                   {.time = 2500, .ease = Ease::outElastic, .onComplete = done});
        });
    }

    platform::Ptr<platform::Image> door_, machineOpen_, film_, bottle_, fan_, freezerDoor_, frontDoor_,
        swungDoor_, handle_;
};

CREEK_SCENE("kv_insidemechanics", KvInsidemechanics);

}  // namespace creek
