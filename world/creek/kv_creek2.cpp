// The creek below flood beacon 2, which stands on the rocks at the left, its plunger far out of reach. The
// perfect skipping stone, thrown at the beacon or onto the water, skips twice over the creek and flies up at
// the plunger (the cut-scene kv_floodbeacon2hit); from then on the alarm light stays on and the creek runs
// high. The creek is a water source; a way leads on to creek 3, the bottom strip back to creek 1.
#include <array>
#include <deque>
#include <tuple>

#include "world/kit/running_water.h"
#include "world/kit/water_source.h"

namespace creek {

class KvCreek2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos stoneStart{900, 750};  // below the view

    void build(SceneKit& kit) override {
        const bool alarm = kit.is(floodBeaconHit);
        kit.background("images/kv_creek2_bg.jpg");
        kit.overlay("images/kv_creek2_lighton.jpg", {144, 320}, alarm);
        // The stone's mirror image shows over the running water, wherever the water's mask lets it through.
        auto water = kit.maskedGroup("images/kv_creek2_reflectionmask.jpg");
        water_.emplace_back(
            kit,
            WaterArt{.frames = numberedFiles(alarm ? "images/kv_creek2water2_" : "images/kv_creek2water1_", 1,
                                             15, ".jpg", 2),
                     .frameSize = {340, 184},
                     .at = {300, 498},
                     .xScale = 3.5f,
                     .yScale = 2,
                     .passTime = 1200},
            water.get());
        std::tie(reflection_, reflectionImage_) = stone(kit, water.get());
        reflection_->alpha = 0.3f;
        reflectionImage_->blendMode = platform::BlendMode::additive;
        std::tie(stone_, stoneImage_) = stone(kit, nullptr);
        for (auto& ring : rings_) ring = splashArt(kit, "images/kv_behindwaterfall_ring.png");
        for (auto& splash : splashes_) {
            splash = splashArt(kit, "images/kv_behindwaterfall_dripsplash1.png");
            splash->anchorY = 1;  // it flattens onto the water
        }
        fill_.emplace(kit);

        kit.spot("the flood beacon", Box{250, 250, {150, 250}}, [this] { tapBeacon(); });
        kit.exit(Box{600, 550, {800, 265}}, "kv_creek3");
        fill_->spot(MaskedImage{"images/kv_creek2_creektrigger.png",
                                "images/kv_creek2_creektriggermask.jpg",
                                {170, 500},
                                Size{826, 370}},
                    {.items = {{.item = skippingStone, .answer = [this] { throwStone(); }}}});
        kit.backStrip("kv_creek1");

        for (auto& water : water_) water.startAfter(1500);
        kit.loopSound("kv_sfx_creek", 0.2);
        game.saveMapLocation(43);
    }

    std::pair<platform::Ptr<platform::Group>, platform::Ptr<platform::Image>> stone(SceneKit& kit,
                                                                                    platform::Group* parent) {
        auto group = kit.group(parent);
        group->x = stoneStart.x;
        group->y = stoneStart.y;
        return {group, kit.image("images/kv_creek2_stone.png", {0, 0}, {}, group.get())};
    }
    static platform::Ptr<platform::Image> splashArt(SceneKit& kit, const std::string& file) {
        auto art = kit.overlay(file, {}, false);
        art->blendMode = platform::BlendMode::additive;
        return art;
    }

    void tapBeacon() {
        if (kit.is(floodBeaconHit)) return game.popText(189);
        kit.use({.emptyHand = [this] { game.popText(63); }, .accepts = {throwing()}});
    }
    void throwStone() { kit.accept(throwing()); }
    // The stone is used up, the hint solved and the alarm saved before it flies.
    Accept throwing() {
        return {.item = skippingStone, .hint = hintTriggerFloodAlarm, .slot = floodBeaconHit, .then = [this] {
                    kit.oneShot([this](Done done) { skips(done); });
                }};
    }

    // Times from the throw. The stone and its reflection are mirrored about the water line at y 440 as they
    // come down to it, flatten at each touch of the water and fly on smaller; each touch leaves a ring and a
    // splash. Each step starts from the completion of the one before, so that no step's last frame undoes
    // the flattening of the next.
    void skips(const Done& done) {
        stone_->yScale = 0.3f;
        reflection_->yScale = 0.2f;
        kit.to(stoneImage_, {{Prop::rotation, 8000}}, {.time = 1550});
        kit.to(reflectionImage_, {{Prop::rotation, 8000}}, {.time = 1550});
        kit.to(reflection_, {{Prop::xScale, 0.2f}, {Prop::yScale, 0.2f}, {Prop::x, 340}}, {.time = 650});
        kit.to(stone_, {{Prop::y, 300}}, {.time = 400, .ease = Ease::outQuad});
        kit.to(stone_, {{Prop::y, 440}}, {.time = 250, .delay = 400, .ease = Ease::inQuad});
        kit.to(reflection_, {{Prop::y, 580}}, {.time = 400, .ease = Ease::outQuad});
        kit.to(reflection_, {{Prop::y, 440}}, {.time = 250, .delay = 400, .ease = Ease::inQuad});
        kit.to(stone_, {{Prop::xScale, 0.2f}, {Prop::yScale, 0.2f}, {Prop::x, 340}},
               {.time = 650, .onComplete = [this, done] { firstSkip(done); }});
    }
    void firstSkip(const Done& done) {  // 650 ms, at (340, 440)
        touchWater(0, {340, 452}, {340, 448});
        kit.to(reflection_, {{Prop::xScale, 0.15f}, {Prop::x, 226}}, {.time = 500});
        kit.to(stone_, {{Prop::y, 310}}, {.time = 300, .ease = Ease::outQuad});
        kit.to(stone_, {{Prop::y, 385}}, {.time = 200, .delay = 300, .ease = Ease::inQuad});
        kit.to(reflection_, {{Prop::y, 460}}, {.time = 300, .ease = Ease::outQuad});
        kit.to(reflection_, {{Prop::y, 385}}, {.time = 200, .delay = 300, .ease = Ease::inQuad});
        kit.to(stone_, {{Prop::xScale, 0.15f}, {Prop::x, 226}},
               {.time = 500, .onComplete = [this, done] { secondSkip(done); }});
    }
    void secondSkip(const Done& done) {  // 1150 ms, at (226, 385): up at the beacon
        touchWater(1, {226, 397}, {226, 393});
        kit.to(stone_, {{Prop::xScale, 0.1f}, {Prop::x, 163}}, {.time = 400});
        kit.to(reflection_, {{Prop::xScale, 0.1f}, {Prop::x, 163}}, {.time = 400});
        kit.to(stone_, {{Prop::y, 230}}, {.time = 400, .ease = Ease::outQuad});
        kit.to(reflection_, {{Prop::y, 540}}, {.time = 400, .ease = Ease::outQuad});
        kit.to(reflection_, {{Prop::alpha, 0}}, {.time = 400});
        kit.to(stone_, {{Prop::alpha, 0}}, {.time = 200, .delay = 400, .onComplete = [this, done] {
                                                done();
                                                kit.goTo("kv_floodbeacon2hit");
                                            }});
    }
    void touchWater(int n, Pos ringAt, Pos splashAt) {
        game.playSFX("kv_sfx_maplesugar_drip");
        stone_->yScale = reflection_->yScale = 0.05f;
        const auto& ring = rings_[n];
        ring->x = ringAt.x;
        ring->y = ringAt.y;
        ring->xScale = ring->yScale = 0.1f;
        ring->alpha = 1;
        kit.to(ring, {{Prop::xScale, 1}, {Prop::yScale, 1}}, {.time = 1200});
        kit.to(ring, {{Prop::y, ringAt.y - 7}}, {.time = 2000, .ease = Ease::outElastic});
        kit.to(ring, {{Prop::alpha, 0}}, {.time = 1000, .delay = 100});
        const auto& splash = splashes_[n];
        splash->x = splashAt.x;
        splash->y = splashAt.y;
        splash->xScale = splash->yScale = 1;
        splash->alpha = 0.5f;
        kit.to(splash, {{Prop::xScale, 1.5f}, {Prop::yScale, 0.1f}}, {.time = 300});
        kit.to(splash, {{Prop::alpha, 0}}, {.time = 300, .delay = 100});
    }

    std::deque<RunningWater> water_;
    std::optional<WaterSource> fill_;
    platform::Ptr<platform::Group> stone_, reflection_;
    platform::Ptr<platform::Image> stoneImage_, reflectionImage_;
    std::array<platform::Ptr<platform::Image>, 2> rings_, splashes_;
};

CREEK_SCENE("kv_creek2", KvCreek2);

}  // namespace creek
