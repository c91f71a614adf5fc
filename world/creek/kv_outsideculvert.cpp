// The mouth of the culvert that carries the creek under the path. A long metal bar lies against the wall.
// The mouth is closed by a grate until the old key opens it (the grate close-up); the paper boat that floated
// down the creek rests at the grate until then. Once open, the mouth leads inside. The creek is a water
// source; the bottom strip leads back to low path 1.
#include <deque>

#include "world/kit/running_water.h"
#include "world/kit/water_source.h"

namespace creek {

class KvOutsideculvert : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box mouth{250, 300, {480, 220}};

    void build(SceneKit& kit) override {
        const bool open = kit.is(culvertGrateOpened);
        kit.background("images/kv_outsideculvert_bg.jpg");
        auto bar = kit.overlay("images/kv_outsideculvert_bar.jpg", {772, 178}, !kit.is(metalBarTaken));
        kit.overlay("images/kv_outsideculvert_grateclosed.jpg", {464, 212}, !open);
        kit.overlay(kit.is(oldKeyTaken) ? "images/kv_outsideculvert_boat_b.jpg"
                                        : "images/kv_outsideculvert_boat_a.jpg",
                    {458, 303}, kit.is(boatAtCulvert) && !open);
        auto water = kit.group();
        water_.emplace_back(
            kit,
            WaterArt{.frames = numberedFiles("images/kv_outsideculvertwater1_", 1, 7, ".jpg", 2),
                     .frameSize = {260, 274},
                     .at = {455, 456},
                     .passTime = 600},
            water.get());
        auto outflow =
            kit.maskedGroup("images/kv_outsideculvert_watergroupmask.jpg", sceneCentre, water.get());
        water_.emplace_back(
            kit,
            WaterArt{.frames = numberedFiles("images/kv_outsideculvertwater2_", 1, 11, ".jpg", 2),
                     .frameSize = {680, 88},
                     .at = {110, 630},
                     .xScale = 2.3f,
                     .yScale = 1.2f,
                     .passTime = 800},
            outflow.get());
        kit.overlay("images/kv_outsideculvert_grateopen.jpg", {310, 214}, open);
        fill_.emplace(kit);

        kit.takeSpot(kit.shape("metal bar", Box{100, 300, {772, 178}}),
                     {.slot = metalBarTaken, .item = metalBar, .line = 66, .hide = bar});
        kit.spot("the culvert's mouth", mouth, [this, &kit] {
            if (kit.is(culvertGrateOpened))
                kit.goTo("kv_insideculvert");
            else
                kit.zoomInto("kv_closeup_culvertgrate", mouth.centre);
        });
        fill_->spot(MaskedImage{"images/kv_outsideculvert_creektrigger.png",
                                "images/kv_outsideculvert_creektriggermask.jpg",
                                {300, 500},
                                Size{1070, 358}},
                    {.emptyHand = [this] { game.popText(138); }});
        kit.backStrip("kv_lowpath1");

        for (auto& water : water_) water.startAfter(1500);
        kit.loopSound("kv_sfx_waterfall", 0.2);
        game.saveMapLocation(44);
    }

    std::deque<RunningWater> water_;
    std::optional<WaterSource> fill_;
};

CREEK_SCENE("kv_outsideculvert", KvOutsideculvert);

}  // namespace creek
