// The low path along the creek, where the path forks up to the culvert and on to low path 2. A shard of the
// broken vase lies on the ground; its spot opens the close-up where the shard is taken. The creek is a water
// source; the left edge and the lower left lead back to creek 1.
#include <deque>

#include "world/kit/running_water.h"
#include "world/kit/water_source.h"

namespace creek {

class KvLowpath1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box shardSpot{160, 120, {600, 370}};
    // The path up to the culvert: corners (450, -140), (1050, -140), (650, 440), (80, 440).
    static constexpr Skewed culvertPath{{970, 580, {565, 150}}, {.x1 = 370, .x3 = -400}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_lowpath1_bg.jpg", {1136, 726});
        auto area1 = kit.maskedGroup("images/kv_lowpath1_water1mask.jpg");
        water_.emplace_back(kit,
                            WaterArt{.frames = numberedFiles("images/kv_lowpath1water1_", 1, 13, ".jpg", 2),
                                     .frameSize = {480, 128},
                                     .at = {115, 312},
                                     .xScale = 1.3f,
                                     .yScale = 1.2f,
                                     .passTime = 800},
                            area1.get());
        auto area2 = kit.maskedGroup("images/kv_lowpath1_water2mask.jpg");
        water_.emplace_back(kit,
                            WaterArt{.frames = numberedFiles("images/kv_lowpath1water2_", 1, 13, ".jpg", 2),
                                     .frameSize = {480, 128},
                                     .at = {690, 312},
                                     .passTime = 800},
                            area2.get());
        kit.overlay("images/kv_lowpath1_shard.png", {597, 340}, !kit.is(vaseShard1Taken));
        fill_.emplace(kit);

        kit.exit(Box{300, 726, {-70, 320}}, "kv_creek1");
        kit.exit(Box{770, 200, {805, 540}}, "kv_lowpath2");
        kit.exit(culvertPath, "kv_outsideculvert");
        fill_->spot(MaskedImage{"images/kv_lowpath1_creektrigger.png",
                                "images/kv_lowpath1_creektriggermask.jpg",
                                {277, 302},
                                Size{1034, 136}});
        // Above the water: a tap on the shard never fills anything.
        kit.spot("the vase shard", shardSpot, [this, &kit] {
            if (kit.is(vaseShard1Taken))
                game.popText(139);
            else
                kit.zoomInto("kv_closeup_vaseshard1", shardSpot.centre);
        });
        kit.exit(Box{720, 140, {60, 580}}, "kv_creek1");

        for (auto& water : water_) water.startAfter(1500);
        kit.loopSound("kv_sfx_creek", 0.2);
        game.saveMapLocation(34);
    }

    std::deque<RunningWater> water_;
    std::optional<WaterSource> fill_;
};

CREEK_SCENE("kv_lowpath1", KvLowpath1);

}  // namespace creek
