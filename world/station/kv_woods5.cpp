// A crossroads in the woods beyond the rock pile: paths lead on to the stump, the fire pit and the waterline,
// the fire pit's campfire shows far off while it burns, and in the ground lies the grate of tunnel pipe 2.
// Locked from above, the grate opens from below the first time the player climbs up the pipe; from then on
// it is a way down into the tunnels.
#include "world/kit/firepit_fire.h"
#include "world/kit/tunnel_pipe.h"

namespace creek {

class KvWoods5 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box grateSpot{240, 220, {400, 410}};

    void build(SceneKit& kit) override {
        const bool open = kit.is(tunnelGrate2Opened);
        kit.background("images/kv_woods5_bg.jpg", {1440, 1452}, {480, 683});
        fireStill_ = kit.overlay("images/kv_woods5_fire.jpg", {501, 44}, false);
        kit.overlay("images/kv_woods5_tinypot.jpg", {518, 84}, kit.is(waxPotOnFire));
        kit.overlay("images/kv_woods5_waterlinebirds.jpg", {837, 94}, kit.is(waterlineLeverDown));
        shaft_ = kit.overlay("images/kv_woods5_grateopen.jpg", {400, 321}, open);
        // Closed, the grate is part of the background; open, it lies flipped over behind its hinge.
        grate_ = kit.overlay("images/kv_woods5_grate.png", {}, open);
        SceneKit::anchor(*grate_, 0.5f, 0, {403, 310});
        grate_->yScale = open ? -1 : 0.17f;
        if (kit.is(fireLit)) {
            fire_.emplace(kit, firepitLayer(kit));
            distantFirepitFire(*fire_, {.scale = 0.45f, .at = {295, -63}, .alpha = 0.7f});
        }

        kit.exit(Box{450, 500, {120, 200}}, "kv_woods6");
        kit.exit(Box{360, 500, {525, 200}}, "kv_firepit");
        kit.exit(Box{350, 500, {880, 200}}, "kv_waterline");
        kit.spot("tunnel pipe 2", grateSpot, [&kit] {
            if (kit.is(tunnelGrate2Opened))
                climbDownPipe(kit, 2);
            else
                kit.zoomInto("kv_closeup_tunnelaccess2", grateSpot.centre);  // it only rattles
        });
        kit.backStrip("kv_woods2");

        // Up out of the pipe the first time: the grate swings open just before the slide settles.
        if (arriveFromPipe(kit, tunnelGrate2Opened).opensGrate) {
            auto done = kit.hold();
            kit.after(4800, [this, done] {
                shaft_->alpha = 1;
                swingGrateOpen(this->kit, grate_, {.soundScale = 0.7}, done);
            });
        }
        game.saveMapLocation(49);
    }

    // The fire stays in sight, as a still, while the scene fades out.
    void cleanUpScene() override {
        if (fire_) fireStill_->alpha = 0.8f;
    }

    platform::Ptr<platform::Image> fireStill_, shaft_, grate_;
    std::optional<ParticleEffect> fire_;
};

CREEK_SCENE("kv_woods5", KvWoods5);

}  // namespace creek
