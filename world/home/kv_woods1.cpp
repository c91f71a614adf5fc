// The woods beyond the stairs: a creek runs through them, and under a grate at the left edge lies the top of
// tunnel pipe 1, which opens from below the first time the player climbs out of it. Paths lead on to the
// gazebo and along the creek; the strip at the bottom leads back to the stairs.
#include "world/kit/tunnel_pipe.h"
#include "world/kit/water_source.h"

namespace creek {

class KvWoods1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos waterAt{108, 494};

    void build(SceneKit& kit) override {
        kit.background("images/kv_woods1_bg.jpg", {1440, 1452}, {480, 683});
        water_ = kit.maskedGroup("images/kv_woods1_watergroupmask.jpg");
        kit.image("images/kv_woods1_water1.jpg", waterAt, {}, water_.get())->xScale = 1.25f;
        // Closed, the grate is part of the background; open, it stands flipped up over its hinge.
        const bool open = kit.is(tunnelGrate1Opened);
        grate_ = kit.overlay("images/kv_woods1_grate.png", {}, open);
        SceneKit::anchor(*grate_, 0.5f, 0, {75, 205});
        grate_->yScale = open ? -1 : 0.01f;
        fill_.emplace(kit);

        kit.exit(Box{600, 250, {150, 100}}, "kv_outsidegazebo");
        auto grateSpot = kit.spot("tunnel pipe 1", Box{150, 180, {90, 260}}, [&kit] {
            if (kit.is(tunnelGrate1Opened))
                climbDownPipe(kit, 1, 0.2);
            else
                kit.zoomInto("kv_closeup_tunnelaccess1", {90, 260});  // it only rattles
        });
        grateSpot->name = open ? "down tunnel pipe 1" : SceneKit::closeUpName("kv_closeup_tunnelaccess1");
        kit.exit(Box{600, 450, {750, 160}}, "kv_creek1");
        kit.exit(Skewed{{250, 160, {580, 260}}, {.x4 = -140}}, "kv_outsidegazebo");
        fill_->spot(MaskedImage{
            "images/kv_woods1_creektrigger.png", "images/kv_woods1_creektriggermask.jpg", {90, 500}});
        kit.backStrip("kv_stairs");

        // No way out until the water runs; up out of the pipe, the water starts as the slide settles.
        const auto arrival = arriveFromPipe(kit, tunnelGrate1Opened);
        kit.holdFor(arrival.fromBelow ? 5800 : 1500, [this] { startWater(); });
        if (arrival.opensGrate) {
            auto done = kit.hold();
            kit.after(6200, [this, done] { swingGrateOpen(this->kit, grate_, {0.2, 1000, 1500}, done); });
        }
        kit.loopSound("kv_sfx_creek", 0.1);
        game.saveMapLocation(23);
    }

    void startWater() {
        auto clip = kit.clip(numberedFiles("images/kv_woods1_water", 1, 16, ".jpg"), {512, 378}, waterAt,
                             water_.get());
        clip->xScale = 1.25f;
        clip->alpha = 0;
        clip->play({.time = 800, .loop = 0});
        kit.to(clip, {{Prop::alpha, 1}}, {.time = 1000});
    }

    platform::Ptr<platform::Group> water_;
    platform::Ptr<platform::Image> grate_;
    std::optional<WaterSource> fill_;
};

CREEK_SCENE("kv_woods1", KvWoods1);

}  // namespace creek
