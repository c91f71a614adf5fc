// The second stretch of the low path along the creek. A soda bottle lies among the rocks at the left: its
// spot opens the bottle close-up until the bottle is taken, and the overlays show how far its puzzle has
// gone. The path climbs to high path 1 at the upper right and goes back to low path 1 at the upper left; the
// creek is a water source. There is no way back along the bottom.
#include <deque>

#include "world/kit/running_water.h"
#include "world/kit/water_source.h"

namespace creek {

class KvLowpath2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box bottleSpot{250, 200, {160, 320}};
    // The bottle's pictures lie on the bottle spot.
    static constexpr Pos bottleAt = bottleSpot.centre;

    void build(SceneKit& kit) override {
        kit.background("images/kv_lowpath2_bg.jpg");
        auto water = kit.group();
        water_.emplace_back(kit,
                            WaterArt{.frames = numberedFiles("images/kv_lowpath2water1_", 1, 9, ".jpg", 2),
                                     .frameSize = {400, 146},
                                     .at = {469, 206},
                                     .passTime = 600},
                            water.get());
        auto pool = kit.maskedGroup("images/kv_lowpath2_water2mask.jpg", sceneCentre, water.get());
        water_.emplace_back(kit,
                            WaterArt{.frames = numberedFiles("images/kv_lowpath2water2_", 1, 9, ".jpg", 2),
                                     .frameSize = {340, 340},
                                     .at = {878, 465},
                                     .passTime = 800},
                            pool.get());

        const bool freed = kit.is(bottleRocksBroken), taken = kit.is(sodaBottleTaken);
        kit.overlay("images/kv_lowpath2_rocket.jpg", bottleAt,
                    kit.is(rocketInBottle) && !kit.is(rocketLaunched));
        kit.overlay("images/kv_lowpath2_bottle1.jpg", bottleAt, freed && !taken);
        kit.overlay("images/kv_lowpath2_bottle2.jpg", bottleAt, freed && taken);
        fill_.emplace(kit);

        kit.exit(Box{580, 380, {840, 100}}, "kv_highpath1");
        kit.exit(Box{480, 380, {70, 90}}, "kv_lowpath1");
        kit.closeUpSpotUntil(bottleSpot, "kv_closeup_bottle", sodaBottleTaken);
        fill_->spot(MaskedImage{"images/kv_lowpath2_creektrigger.png",
                                "images/kv_lowpath2_creektriggermask.jpg",
                                {740, 414},
                                Size{926, 540}});

        for (auto& water : water_) water.startAfter(1500);
        kit.loopSound("kv_sfx_creek", 0.2);
        game.saveMapLocation(35);
    }

    std::deque<RunningWater> water_;
    std::optional<WaterSource> fill_;
};

CREEK_SCENE("kv_lowpath2", KvLowpath2);

}  // namespace creek
