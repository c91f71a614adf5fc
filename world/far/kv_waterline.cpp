// The waterline: a lever on the rock raises four goose figures out of the creek and lowers them again. Once
// the bridge at the waterfall is up, a small bridge shows at the upper right. The creek fills vessels.
#include <array>

#include "world/kit/water_source.h"

namespace creek {

// The saved slot waterlineLeverDown is the whole state of the puzzle. build draws the finished
// pose for either value and pull animates from one to the other, so the end values in pull have to
// match what build would draw for anything that stays visible.
class KvWaterline : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // A goose moves straight up and down, so the raised pose needs only a y. The reflection has
    // its own x but takes its resting y from lowered; splash is where the water breaks around the
    // figure.
    struct Goose {
        const char* figure;
        Pos lowered;
        float raisedY;
        const char* reflection;
        float reflectionX;
        Pos splash;
    };
    // The picture, reflection and splash arrays below are indexed like this table and fixed at
    // four entries, as are the heights in pull.
    static constexpr std::array<Goose, 4> geese{{
        {"images/kv_waterline_goose1.png",
         {113, 562},
         206,
         "images/kv_waterline_goose1r.png",
         117,
         {120, 405}},
        {"images/kv_waterline_goose2.png",
         {212, 632},
         402,
         "images/kv_waterline_goose2r.png",
         212,
         {220, 480}},
        {"images/kv_waterline_goose3.png",
         {338, 664},
         84,
         "images/kv_waterline_goose3r.png",
         350,
         {348, 500}},
        {"images/kv_waterline_goose4.png",
         {484, 624},
         239,
         "images/kv_waterline_goose4r.png",
         486,
         {496, 480}},
    }};
    static constexpr Pos leverUp{666, 118};
    static constexpr Pos leverDown{681, 324};
    static constexpr Pos upperWaterAt{928, 77};
    static constexpr Pos lowerWaterAt{340, 460};

    void build(SceneKit& kit) override {
        const bool down = kit.is(waterlineLeverDown);
        kit.background("images/kv_waterline_bg.jpg");
        upperStill_ = kit.image("images/kv_waterlinewater1_01.jpg", upperWaterAt);
        lowerWater_ = kit.maskedGroup("images/kv_waterline_water2mask.jpg");
        lowerStill_ = kit.image("images/kv_waterlinewater2_01.jpg", lowerWaterAt, {}, lowerWater_.get());
        lowerStill_->xScale = 2.4f;
        lowerStill_->yScale = 2.5f;
        kit.exit(Skewed{{400, 480, {880, 200}}, {.x1 = -60, .x2 = 60}}, "kv_waterfall");

        // The lever's hit area rides in its group, so it follows the lever up and down.
        lever_ = kit.group(kit.maskedGroup("images/kv_waterline_levergroupmask.jpg").get());
        // Everything inside the group sits at 0, 0, so moving the group alone places both the
        // picture and the touch area.
        const Pos leverAt = down ? leverDown : leverUp;
        lever_->x = leverAt.x;
        lever_->y = leverAt.y;
        kit.image("images/kv_waterline_lever.png", {0, 0}, {}, lever_.get());
        auto leverSpot = game.engine.display.newRect(lever_.get(), 0, 0, 200, 150);
        leverSpot->alpha = 0;
        kit.spot("the lever", platform::Ptr<platform::DisplayObject>(leverSpot), [this] { pull(); });

        kit.image("images/kv_waterline_shadow.png", {480, 316}, sceneArtSize)->alpha = 0.8f;
        auto figures = kit.maskedGroup("images/kv_waterline_goosegroupmask.jpg");
        for (std::size_t i = 0; i < geese.size(); ++i)
            figures_[i] = kit.image(geese[i].figure,
                                    down ? Pos{geese[i].lowered.x, geese[i].raisedY} : geese[i].lowered, {},
                                    figures.get());
        for (std::size_t i = 0; i < geese.size(); ++i) {
            // With the lever down only the second goose keeps a visible reflection, at y 532 and
            // alpha 0.3. pull ends on the same two numbers; change them together.
            const bool second = i == 1 && down;
            reflections_[i] =
                kit.image(geese[i].reflection, {geese[i].reflectionX, second ? 532.f : geese[i].lowered.y});
            reflections_[i]->alpha = second ? 0.3f : 0.f;
            reflections_[i]->filter = {.kind = platform::FilterKind::wobble, .amplitude = 10};
        }
        auto& display = game.engine.display;
        const auto sheet = display.newImageSheet("images/kv_imagesheet_splash.png", 142, 158, 10);
        for (std::size_t i = 0; i < geese.size(); ++i) {
            // The sprites go straight into the scene's view, not into the masked goose group, so
            // that mask does not cut the splashes.
            splashes_[i] =
                display.newSprite(&kit.view(), sheet,
                                  {{.name = "splash", .start = 1, .count = 10, .time = 400, .loopCount = 1}});
            splashes_[i]->x = geese[i].splash.x;
            splashes_[i]->y = geese[i].splash.y;
            splashes_[i]->alpha = 0;
        }
        if (kit.is(bridgeRaised)) kit.image("images/kv_waterline_smallbridge.png", {849, 123});
        water_.emplace(kit);
        water_->spot(MaskedImage{"images/kv_waterline_creektrigger.png",
                                 "images/kv_waterline_creektriggermask.jpg",
                                 {280, 510},
                                 Size{1056, 350}});
        kit.backStrip("kv_woods5");

        kit.holdFor(1500, [this] { startWater(); });
        kit.loopSound("kv_sfx_creek", 0.2);
        kit.onCleanUp([this] {
            for (const auto& r : reflections_) r->filter = {};
        });
        game.saveMapLocation(59);
    }

    void startWater() {
        // Only the lower water is stretched, by the same factors as its still: 460 by 182 becomes
        // 1104 by 455.
        auto upper =
            kit.clip(numberedFiles("images/kv_waterlinewater1_", 1, 9, ".jpg", 2), {104, 112}, upperWaterAt);
        auto lower = kit.clip(numberedFiles("images/kv_waterlinewater2_", 1, 10, ".jpg", 2), {460, 182},
                              lowerWaterAt, lowerWater_.get());
        lower->xScale = 2.4f;
        lower->yScale = 2.5f;
        upper->play({.time = 550, .loop = 0});
        lower->play({.time = 800, .loop = 0});
        for (const auto& clip : {upper, lower}) {
            clip->alpha = 0;
            kit.to(clip, {{Prop::alpha, 1}}, {.time = 1000});
        }
    }

    // Each pull flips the lever, saved before anything moves.
    void pull() {
        // The hold lasts until the lever's tween completes, so the movements that matter are timed
        // to finish within 1000.
        auto done = kit.hold();
        // From here on, down means the new position, the one being moved to. As the slot already
        // holds it, a scene rebuilt after leaving halfway shows the finished pose.
        const bool down = !kit.is(waterlineLeverDown);
        kit.set(waterlineLeverDown, down);
        game.playSFX(down ? "kv_sfx_waterlinelever_down" : "kv_sfx_waterlinelever_up");
        // The splash comes earlier on the way down than on the way up. Even the later one has
        // faded by 550 + 400 = 950, before the hold ends.
        kit.after(down ? 250 : 550, [this] { splash(); });
        const TweenOptions move{.time = 1000, .ease = Ease::inOutQuad};
        for (std::size_t i = 0; i < geese.size(); ++i)
            kit.to(figures_[i], {{Prop::y, down ? geese[i].raisedY : geese[i].lowered.y}}, move);
        // Reflections 1, 3 and 4 flash up on the way and end unseen; the second one is the one that stays.
        const std::array<float, 4> heights =
            down ? std::array<float, 4>{562, 532, 664, 624} : std::array<float, 4>{462, 632, 564, 524};
        // Reflections 1, 3 and 4 aim for their lowered y when the geese rise and 100 above it when
        // they sink, for instance 562 and 462 for the first.
        for (std::size_t i = 0; i < geese.size(); ++i) kit.to(reflections_[i], {{Prop::y, heights[i]}}, move);
        kit.to(reflections_[1], {{Prop::alpha, down ? 0.3f : 0.f}}, move);
        for (std::size_t i : {0u, 3u}) flash(reflections_[i], 0, 500, 500);
        // The third reflection has its own timing: going down it peaks at 400 and is gone at 800,
        // going up it starts at 400, peaks at 600 and is gone at 1000.
        if (down)
            flash(reflections_[2], 0, 400, 400);
        else
            flash(reflections_[2], 400, 200, 400);
        const Pos to = down ? leverDown : leverUp;
        kit.to(lever_, {{Prop::x, to.x}, {Prop::y, to.y}},
               {.time = 1000, .ease = Ease::inOutQuad, .onComplete = [this, done] {
                    for (const auto& s : splashes_) s->pause();
                    done();
                }});
    }

    // The fade-out is delayed by delay + up, so it starts just as the fade-in ends. With 400, 200,
    // 400 the alpha rises from 400 to 600 and falls until 1000.
    void flash(const platform::Ptr<platform::Image>& reflection, double delay, double up, double out) {
        kit.to(reflection, {{Prop::alpha, 0.3f}}, {.time = up, .delay = delay, .ease = Ease::inQuad});
        kit.to(reflection, {{Prop::alpha, 0}}, {.time = out, .delay = delay + up, .ease = Ease::outQuad});
    }

    void splash() {
        for (std::size_t i = 0; i < geese.size(); ++i) {
            const auto& s = splashes_[i];
            // The previous splash left the sprite 1.5 wide and 5 lower, so both are reset before
            // it plays again.
            s->xScale = 1;
            s->y = geese[i].splash.y;
            s->setSequence("splash");
            s->play();
            // Visible from 100 to 200 at full strength and gone at 400, which is also the length
            // of the ten-frame sequence, so the last frame never stands still on screen.
            kit.to(s, {{Prop::alpha, 1}}, {.time = 100});
            kit.to(s, {{Prop::alpha, 0}}, {.time = 200, .delay = 200});
            // This stretch runs on to 1000, but what happens after 400 is unseen.
            kit.to(s, {{Prop::xScale, 1.5f}, {Prop::y, geese[i].splash.y + 5}},
                   {.time = 1000, .ease = Ease::outElastic});
        }
    }

    platform::Ptr<platform::Image> upperStill_, lowerStill_;
    platform::Ptr<platform::Group> lowerWater_, lever_;
    // Slot i belongs to geese[i] in both arrays.
    std::array<platform::Ptr<platform::Image>, 4> figures_, reflections_;
    std::array<platform::Ptr<platform::Sprite>, 4> splashes_;
    std::optional<WaterSource> water_;
};

CREEK_SCENE("kv_waterline", KvWaterline);

}  // namespace creek
