// Inside the ranger station: the locked door of the ranger's office, a wall display of ten mushrooms that
// hides a hatchet, a knife box weighted with pinecones, a mounted grizzly bear whose paw comes off, the
// geocache tracker lying by the bear, and the plaster caster.
#include "world/kit/scene_kit.h"

namespace creek {

// Draws the room from the saved flags at each build, then lays touch spots over the pictures. Each
// changeable picture hangs on a condition, so the background shows through where none holds. The
// office door is the one thing worked from this room: using the key on it fades its open picture
// in on the spot. The other spots lead to close-ups, and what was done there shows here through
// the flags at the next build.
class KvInsiderangerstation : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box displaySpot{300, 180, {900, 180}};
    static constexpr Box knifeBoxSpot{170, 180, {665, 180}};
    static constexpr Box officeDoorSpot{200, 350, {465, 280}};
    static constexpr Box grizzlySpot{300, 500, {145, 240}};
    static constexpr Box trackerSpot{150, 120, {177, 480}};
    static constexpr Skewed casterSpot{{400, 250, {850, 400}}, {.y2 = -40, .y3 = 60}};
    // The holes of the small display, as on the board close up.
    static constexpr Pos smallHoles[] = {{784, 166}, {817, 164}, {853, 163}, {890, 161}, {798, 198},
                                         {832, 198}, {869, 198}, {798, 233}, {832, 233}, {869, 233}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_insiderangerstation_bg.jpg");
        kit.overlay("images/kv_insiderangerstation_plaster.jpg", {850, 400}, kit.is(plasterSlabReady));
        kit.overlay("images/kv_insiderangerstation_tracker.jpg", trackerSpot.centre, !kit.is(trackerTaken));
        kit.overlay("images/kv_insiderangerstation_paw.jpg", {145, 240}, kit.is(bearPawTaken));
        // Made even while the door is locked, only hidden, because unlocking fades in this same
        // picture without building the room again.
        doorOpen_ = kit.overlay("images/kv_insiderangerstation_dooropen.jpg", officeDoorSpot.centre,
                                kit.is(officeDoorUnlocked), Size{284, 380});
        // The two box pictures exclude each other: knife1 while the knife lies in the opened box,
        // knife2 once it is taken, and neither while the box is closed.
        const bool boxOpen = kit.is(knifeBoxOpened), knifeTaken = kit.is(pocketKnifeTaken);
        kit.overlay("images/kv_insiderangerstation_knife1.jpg", knifeBoxSpot.centre, boxOpen && !knifeTaken);
        kit.overlay("images/kv_insiderangerstation_knife2.jpg", knifeBoxSpot.centre, boxOpen && knifeTaken);
        const bool solved = kit.is(mushroomBoardSolved), hatchetGone = kit.is(hatchetTaken);
        kit.overlay("images/kv_insiderangerstation_hatchet1.jpg", displaySpot.centre, solved && !hatchetGone);
        kit.overlay("images/kv_insiderangerstation_hatchet2.jpg", displaySpot.centre, solved && hatchetGone);
        // Each mushroom's saved number is the hole it sits in, counted from 1. Mushroom 3 in hole
        // 5 is drawn at smallHoles[4], which is {798, 198}. A number outside the range, such as 0,
        // draws nothing, and the check also keeps the index inside the table.
        for (int i = 1; i <= mushroomPositionCount; ++i) {
            const int hole = game.gameData[mushroomPosition(i)].integer();
            if (hole < 1 || hole > mushroomPositionCount) continue;
            kit.overlay("images/kv_insiderangerstation_m" + std::to_string(i) + ".png", smallHoles[hole - 1],
                        i < 10 || kit.is(poisonMushroomPlaced));
        }
        kit.image("images/kv_insiderangerstation_numbers.png", displaySpot.centre);

        // The flags are read at the touch: board first, then hatchet, and false once neither
        // close-up has anything left to offer.
        kit.spot("the mushroom display", displaySpot, [&kit] {
            if (!kit.is(mushroomBoardSolved))
                kit.zoomInto("kv_closeup_mushrooms", displaySpot.centre);
            else if (!kit.is(hatchetTaken))
                kit.zoomInto("kv_closeup_hatchet", displaySpot.centre);
            else
                return false;
            return true;
        });
        kit.closeUpSpotUntil(knifeBoxSpot, "kv_closeup_knife", pocketKnifeTaken);
        kit.spot("the office door", officeDoorSpot, [this] { officeDoor(); });
        kit.closeUpSpotUntil(grizzlySpot, "kv_closeup_grizzlypaw", bearPawTaken);
        kit.closeUpSpotUntil(trackerSpot, "kv_closeup_geocachetracker", trackerTaken);
        kit.closeUpSpotUntil(casterSpot, "kv_closeup_plastercaster", hermitScaredOff);
        kit.backStrip("kv_outsiderangerstation");
        game.saveMapLocation(47);
    }

    void officeDoor() {
        // Tested first, so an unlocked door no longer asks for the key. The tap that unlocks it
        // only opens it; going through takes another.
        if (kit.is(officeDoorUnlocked)) return kit.goTo("kv_insiderangeroffice");
        kit.use(
            {.emptyHand =
                 [this] {
                     game.playSFX("kv_sfx_locked_door");
                     game.popText(21);
                 },
             .accepts = {{.item = officeKey,
                          .hint = hintOpenRangerOffice,
                          .slot = officeDoorUnlocked,
                          .then = [this] {
                              // The fade gets done as its completion, so the one-shot lasts the
                              // full 400 ms until the open door is completely visible.
                              kit.oneShot([this](Done done) {
                                  game.playSFX("kv_sfx_open_door");
                                  kit.to(doorOpen_, {{Prop::alpha, 1}}, {.time = 400, .onComplete = done});
                              });
                          }}}});
    }

    platform::Ptr<platform::Image> doorOpen_;
};

CREEK_SCENE("kv_insiderangerstation", KvInsiderangerstation);

}  // namespace creek
