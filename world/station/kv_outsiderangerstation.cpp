// In front of the ranger station. The front door opens with a plain tap; a wind chime carrying the
// dreamcatcher and a hummingbird feeder hang in the wind, each with its close-up, and a newspaper lies by the
// door. Once the feeder holds sugar water a small hummingbird roams around it.
#include "world/station/station.h"

namespace creek {

class KvOutsiderangerstation : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box doorSpot{200, 350, {553, 365}};
    static constexpr Box chimeSpot{200, 350, {340, 365}};
    static constexpr Box feederSpot{200, 350, {840, 365}};
    static constexpr Box newspaperSpot{100, 200, {260, 365}};
    static constexpr Pos chimeHangsFrom{372, 190};
    static constexpr Pos feederHangsFrom{835, 264};

    void build(SceneKit& kit) override {
        kit.background("images/kv_outsiderangerstation_bg.jpg");
        door_ = kit.overlay("images/kv_outsiderangerstation_door.jpg", doorSpot.centre,
                            !kit.is(stationDoorOpened));
        buildChime(kit);
        const bool filled = kit.is(feederFilled);
        auto feeder = kit.image(
            filled ? "images/kv_outsiderangerstation_bf2.png" : "images/kv_outsiderangerstation_bf1.png", {});
        SceneKit::anchor(*feeder, 0.5f, 0, feederHangsFrom);
        auto bird = hummingbird(kit, {"images/kv_imagesheet_birdsmall.png", {56, 38}, 130}, {875, 300});
        bird->isVisible = filled;

        kit.spot("the station door", doorSpot, [this, &kit] {
            if (kit.is(stationDoorOpened)) return kit.goTo("kv_insiderangerstation");
            kit.set(stationDoorOpened);
            door_->alpha = 0;
            game.playSFX("kv_sfx_open_door");
        });
        kit.closeUpSpotUntil(chimeSpot, "kv_closeup_dreamcatcher", artifactCutOut);
        kit.closeUpSpotUntil(feederSpot, "kv_closeup_birdfeeder", hummingbirdPhotographed);
        kit.closeUpSpot(newspaperSpot, "kv_closeup_newspaper1");
        kit.backStrip("kv_woods2");

        // The feeder sways on its own, by up to 2 degrees either way (a cycle of 0 keeps it still).
        kit.idleLoop([feeder](IdleLoop& loop) {
            swayOnce(loop, feeder, static_cast<float>(loop.random(-2, 2)), [&loop] { loop.next(); });
        });
        if (filled) {
            bird->play();
            roam(kit, bird,
                 {.points = {{780, 340},
                             {795, 335},
                             {792, 320},
                             {798, 325},
                             {790, 300},
                             {880, 340},
                             {870, 335},
                             {872, 320},
                             {865, 325},
                             {875, 300}},
                  .facesRightBelowX = 835});
            kit.onCleanUp([bird] { bird->pause(); });
        }
        game.saveMapLocation(48);
    }

    // The chime hangs as one group; its two hanging parts swing a little more each cycle, with the group.
    void buildChime(SceneKit& kit) {
        auto chime = kit.group();
        chime->x = chimeHangsFrom.x;
        chime->y = chimeHangsFrom.y;
        auto hang = [&kit, &chime](const std::string& file, float below) {
            auto part = kit.image(file, {}, {}, chime.get());
            SceneKit::anchor(*part, 0.5f, 0, {0, below});
            return part;
        };
        hang(kit.is(artifactCutOut) ? "images/kv_outsiderangerstation_chime1b.png"
                                    : "images/kv_outsiderangerstation_chime1a.png",
             0);
        auto part3 = hang("images/kv_outsiderangerstation_chime3.png", 128);
        auto part2 = hang("images/kv_outsiderangerstation_chime2.png", 115);
        kit.idleLoop([chime, part2, part3](IdleLoop& loop) {
            swayOnce(loop, part2, static_cast<float>(loop.random(1, 2)));
            swayOnce(loop, part3, static_cast<float>(loop.random(1, 6)));
            swayOnce(loop, chime, static_cast<float>(loop.random(1, 2)), [&loop] { loop.next(); });
        });
    }

    platform::Ptr<platform::Image> door_;
};

CREEK_SCENE("kv_outsiderangerstation", KvOutsiderangerstation);

}  // namespace creek
