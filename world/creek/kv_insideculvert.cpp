// Inside the culvert. A stone closet in the wall at the left holds the dynamite, the bottle rocket and vase
// shard 4 (its close-up is where they are taken); the dark passage further in goes nowhere. The water is a
// water source; the bottom strip leads back out.
#include <deque>

#include "world/kit/running_water.h"
#include "world/kit/water_source.h"

namespace creek {

class KvInsideculvert : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // The closet: corners (0, 0), (360, 40), (360, 470), (0, 640); the zoom goes to (180, 340).
    static constexpr Skewed closet{{360, 640, {180, 320}}, {.y3 = -170, .y4 = 40}};
    static constexpr Pos closetZoom{180, 340};

    void build(SceneKit& kit) override {
        kit.background("images/kv_insideculvert_bg.jpg");
        auto water = kit.group();
        water_.emplace_back(kit,
                            WaterArt{.frames = numberedFiles("images/kv_culvertwater1_", 1, 16, ".jpg", 2),
                                     .frameSize = {200, 190},
                                     .at = {773, 288},
                                     .passTime = 1400},
                            water.get());
        water_.back().still->alpha = 0.6f;
        water_.emplace_back(kit,
                            WaterArt{.frames = numberedFiles("images/kv_culvertwater2_", 1, 16, ".jpg", 2),
                                     .frameSize = {512, 124},
                                     .at = {494, 621},
                                     .passTime = 1400},
                            water.get());
        kit.overlay("images/kv_insideculvert_dynamite.jpg", {192, 341}, !kit.is(dynamiteTaken));
        kit.overlay("images/kv_insideculvert_rocket.jpg", {252, 209}, !kit.is(bottleRocketTaken));
        kit.overlay("images/kv_insideculvert_shard.jpg", {164, 253}, !kit.is(vaseShard4Taken));
        fill_.emplace(kit);

        kit.spot("the stone closet", closet, [this, &kit] {
            if (kit.is(dynamiteTaken) && kit.is(bottleRocketTaken) && kit.is(vaseShard4Taken)) return false;
            kit.zoomInto("kv_closeup_stonecloset", closetZoom);
            return true;
        });
        kit.spot("the dark tunnel", Box{220, 350, {480, 220}}, [this] { game.popText(192); });
        fill_->spot(MaskedImage{"images/kv_insideculvert_creektrigger.png",
                                "images/kv_insideculvert_creektriggermask.jpg",
                                {542, 443},
                                Size{620, 484}},
                    {.emptyHand = [this] { game.popText(138); }});
        kit.backStrip("kv_outsideculvert");

        for (auto& water : water_) water.startAfter(1500);
        kit.loopSound("kv_sfx_insideculvertwater", 0.2);
        game.saveMapLocation(53);
    }

    std::deque<RunningWater> water_;
    std::optional<WaterSource> fill_;
};

CREEK_SCENE("kv_insideculvert", KvInsideculvert);

}  // namespace creek
