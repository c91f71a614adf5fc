// The ranger's office behind the locked door of the station: the bow and arrow on the wall, the camping
// lantern in front of it, the field guide to poisonous mushrooms on the desk, and the photo-developing
// machine.
#include "world/kit/scene_kit.h"

namespace creek {

class KvInsiderangeroffice : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box bowSpot{256, 530, {728, 314}};
    static constexpr Box guideSpot{200, 150, {473, 358}};
    static constexpr Box lanternSpot{110, 150, {600, 330}};
    static constexpr Box machineSpot{300, 600, {140, 330}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_insiderangeroffice_bg.jpg");
        kit.overlay("images/kv_insiderangeroffice_book.jpg", guideSpot.centre, !kit.is(fieldGuideTaken));
        auto bow = kit.overlay("images/kv_insiderangeroffice_bow.jpg", bowSpot.centre, !kit.is(bowTaken),
                               Size{256, 530});
        auto lantern =
            kit.overlay("images/kv_insiderangeroffice_lantern.jpg", {607, 330}, !kit.is(lanternTaken));
        kit.overlay("images/kv_insiderangeroffice_photos.jpg", {210, 376},
                    kit.is(filmInPhotoMachine) && !kit.is(photographsTaken));

        // Taking the bow lets the touch on to whatever lies beneath.
        auto bowTake = kit.shape(kit.takeName(brokenBowAndArrow, kit.is(bowTaken)), bowSpot);
        kit.spot({}, bowTake, [&kit, bow, spot = platform::Ref<platform::DisplayObject>(bowTake)] {
            if (!kit.is(bowTaken)) {
                kit.take({.slot = bowTaken, .item = brokenBowAndArrow, .line = 25, .hide = bow});
                if (auto taken = spot.lock()) taken->name = kit.takeName(brokenBowAndArrow, true);
            }
            return false;
        });
        kit.closeUpSpotUntil(guideSpot, "kv_closeup_mushroombook", fieldGuideTaken);
        kit.takeSpot(kit.shape("camping lantern", lanternSpot),
                     {.slot = lanternTaken, .item = campingLantern, .line = 51, .hide = lantern});
        kit.spot("the photo booth", machineSpot, [&kit] {
            if (kit.is(photographsTaken)) return false;
            kit.zoomInto(kit.is(filmInPhotoMachine) ? "kv_closeup_fotomat4" : "kv_closeup_fotomat1",
                         machineSpot.centre);
            return true;
        });
        kit.backStrip("kv_insiderangerstation");
        game.saveMapLocation(46);
    }
};

CREEK_SCENE("kv_insiderangeroffice", KvInsiderangeroffice);

}  // namespace creek
