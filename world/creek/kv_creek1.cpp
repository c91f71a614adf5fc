// The creek below the woods by the house. A swan sits on the path at the upper left and will not let anyone
// by to the woods beyond; the bugle sends it off to drift in the middle of the creek for good. A bottle cap
// glints in the shallows until it is taken in its close-up. The creek itself is a water source; ways lead on
// to creek 2 and low path 1, and the bottom strip back to the woods.
#include <deque>

#include "world/kit/running_water.h"
#include "world/kit/shake.h"
#include "world/kit/water_source.h"

namespace creek {

class KvCreek1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box capSpot{120, 120, {427, 480}};
    static constexpr Pos swanHome{215, 250}, swanAfloat{480, 250};

    void build(SceneKit& kit) override {
        const bool swanGone = kit.is(swanChasedOff), capHere = !kit.is(bottleCap2Taken);
        kit.background("images/kv_creek1_bg.jpg");
        shadow_ = kit.overlay("images/kv_creek1_swanshadow.png", {215, 304}, !swanGone);
        shadow_->xScale = 1.2f;
        auto area1 = kit.maskedGroup("images/kv_creek1_water1mask.jpg");
        water_.emplace_back(kit,
                            WaterArt{.frames = numberedFiles("images/kv_creek1water1_", 1, 16, ".jpg", 2),
                                     .frameSize = {400, 210},
                                     .at = {180, 473},
                                     .xScale = 2.3f,
                                     .yScale = 2,
                                     .passTime = 900},
                            area1.get());
        auto area2 = kit.maskedGroup("images/kv_creek1_water2mask.jpg");
        water_.emplace_back(kit,
                            WaterArt{.frames = numberedFiles("images/kv_creek1water2_", 1, 16, ".jpg", 2),
                                     .frameSize = {256, 118},
                                     .at = {940, 360},
                                     .xScale = 2,
                                     .yScale = 1.7f,
                                     .passTime = 900},
                            area2.get());
        reflection_ = kit.overlay("images/kv_creek1_swanreflection.png", {480, 300}, false);
        reflection_->blendMode = platform::BlendMode::additive;
        if (swanGone) wobble(0.3f);
        swan_ = swanSprite(kit, swanGone);
        kit.overlay("images/kv_creek1_bottlecap.jpg", {427, 485}, capHere);
        glint_ = kit.overlay("images/kv_creek1_glint.png", {430, 482}, false);
        glint_->blendMode = platform::BlendMode::additive;
        fill_.emplace(kit);
        bugle_ = kit.overlay("images/kv_creek1_bugle.jpg", {}, false);
        game.engine.display.setMask(*bugle_, "images/kv_creek1_buglemask.jpg");
        SceneKit::anchor(*bugle_, 1, 1, {960, 1100});  // it squashes about its bottom-right corner

        kit.spot("the swan", Box{600, 500, {100, 150}}, [this] { tapSwan(); });
        kit.exit(Skewed{{650, 500, {950, 100}}, {.y3 = -100}}, "kv_creek2");
        kit.exit(Skewed{{120, 200, {650, 340}}, {.x1 = 40, .x2 = -40, .x4 = 40}}, "kv_creek2");
        fill_->spot(MaskedImage{"images/kv_creek1_creektrigger.png",
                                "images/kv_creek1_creektriggermask.jpg",
                                {480, 465},
                                Size{1440, 432}});
        // Above the water: where the water's outline covers the cap, a tap must reach the cap, or bottle cap
        // 2 (which the hermit needs) could never be taken. Once the cap is gone the spot passes taps to the
        // water.
        kit.closeUpSpotUntil(capSpot, "kv_closeup_bottlecap1", bottleCap2Taken);
        kit.exit(Skewed{{600, 200, {1100, 440}}, {.x1 = 40, .y4 = -80}}, "kv_lowpath1");
        kit.backStrip("kv_woods1");

        if (capHere) {
            kit.idleLoop([this](IdleLoop& loop) { glint(loop); });
            // Stopped mid-flash, the glint would stay lit through the fade out: back at rest, unseen.
            kit.onCleanUp([this] { glint_->alpha = 0; });
        }
        if (swanGone) drift();
        for (auto& water : water_) water.startAfter(1500);
        kit.loopSound("kv_sfx_creek", 0.2);
        game.saveMapLocation(33);
    }

    // 36 frames of wing beats: "flap1" raises the wings, "flap2" (frames 35 down to 1) lowers them again.
    platform::Ptr<platform::Sprite> swanSprite(SceneKit& kit, bool afloat) {
        auto& display = game.engine.display;
        auto sheet = display.newImageSheet("images/kv_imagesheet_creek1_swan.png", 236, 152, 36);
        std::vector<int> down;
        for (int frame = 35; frame >= 1; --frame) down.push_back(frame);
        auto swan =
            display.newSprite(kit.scene.view.get(), sheet,
                              {{.name = "flap1", .start = 1, .count = 36, .time = 1000, .loopCount = 1},
                               {.name = "flap2", .frames = down, .time = 1000, .loopCount = 1}});
        const Pos at = afloat ? swanAfloat : swanHome;
        swan->x = at.x;
        swan->y = at.y;
        swan->xScale = swan->yScale = afloat ? 0.8f : 1.2f;
        return swan;
    }
    void flap(const std::string& sequence) {
        swan_->setSequence(sequence);
        swan_->play();
    }
    void wobble(float alpha) {
        reflection_->filter = {.kind = platform::FilterKind::wobble, .amplitude = 8};
        reflection_->alpha = alpha;
    }

    void tapSwan() {
        if (kit.is(swanChasedOff)) return kit.goTo("kv_woods4");
        kit.use({.emptyHand = [this] { kit.oneShot([this](Done done) { charge(done); }); },
                 .accepts = {{.item = bugle, .hint = hintGetPastSwan, .slot = swanChasedOff, .then = [this] {
                                  kit.oneShot([this](Done done) { bugleCall(done); });
                              }}}});
    }

    // The swan rises up at the player with an angry call and beating wings and settles back. It says nothing:
    // the line of its leaving (55) would tell the player the path is clear while the swan still bars it.
    void charge(const Done& done) {
        game.playSFX("kv_sfx_angryswan");
        flap("flap1");
        kit.to(swan_, {{Prop::x, 195}, {Prop::y, 200}}, {.time = 500, .delay = 200});
        kit.to(shadow_, {{Prop::xScale, 0.8f}, {Prop::yScale, 0.8f}, {Prop::alpha, 0.5f}}, {.time = 500});
        kit.after(1000, [this] {
            kit.to(swan_, {{Prop::x, swanHome.x}, {Prop::y, swanHome.y}},
                   {.time = 600, .ease = Ease::outBounce});
            kit.to(shadow_, {{Prop::xScale, 1.2f}, {Prop::yScale, 1}, {Prop::alpha, 1}},
                   {.time = 600, .ease = Ease::outBounce});
            flap("flap2");
        });
        kit.after(2000, done);
    }

    // The bugle rises into view and blares, the scene shakes, and the swan flies off to land mid-creek, where
    // it drifts from then on; its leaving line follows once it has landed.
    void bugleCall(const Done& done) {
        game.playSFX("kv_sfx_playbugle");
        kit.to(bugle_, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(bugle_, {{Prop::y, 680}}, {.time = 1000, .ease = Ease::inOutQuad});
        kit.after(1000, [this] {
            kit.to(bugle_, {{Prop::xScale, 0.95f}, {Prop::yScale, 0.98f}},
                   {.time = 400, .ease = Ease::inQuad});
            kit.to(bugle_, {{Prop::xScale, 1}, {Prop::yScale, 1}},
                   {.time = 1000, .delay = 400, .ease = Ease::outElastic});
        });
        kit.after(1500, [this] {
            auto& blare = kit.shake(kit.scene.view, {.rangeX = 2, .rangeY = 2});
            kit.after(500, [this, &blare] { flyOff(blare); });
        });
        kit.after(2700, [this] { land(); });
        kit.after(3100, [this, done] {
            done();
            game.popText(55);
            drift();
        });
    }
    void flyOff(Shake& blare) {
        blare.stopAtRest();
        kit.to(bugle_, {{Prop::alpha, 0}}, {.time = 400});
        flap("flap2");
        kit.to(swan_, {{Prop::x, 400}, {Prop::y, 80}, {Prop::xScale, 1}, {Prop::yScale, 1}},
               {.time = 500, .delay = 200});
        kit.to(shadow_, {{Prop::xScale, 0.1f}, {Prop::yScale, 0.1f}, {Prop::alpha, 0}}, {.time = 200});
    }
    void land() {
        swan_->x = 390;
        kit.to(swan_, {{Prop::x, swanAfloat.x}}, {.time = 400, .ease = Ease::outQuad});
        kit.to(swan_,
               {{Prop::y, swanAfloat.y}, {Prop::xScale, 0.8f}, {Prop::yScale, 0.8f}, {Prop::rotation, -5}},
               {.time = 400});
        wobble(0);
        kit.to(reflection_, {{Prop::alpha, 0.3f}}, {.time = 200, .delay = 300});
    }

    // Afloat, the swan and its mirror image sway a little about mid-creek, each turn springing back.
    void drift() {
        kit.idleLoop([this](IdleLoop& loop) {
            const int turn = loop.random(-2, 2), sway = loop.random(-8, 8);
            const float x = swanAfloat.x + float(sway);
            loop.to(swan_, {{Prop::x, x}, {Prop::rotation, float(turn)}}, {.time = 1000});
            loop.to(swan_, {{Prop::rotation, 0}},
                    {.time = 2000, .delay = 1000, .ease = Ease::outElastic, .onComplete = [&loop] {
                         loop.next();
                     }});
            loop.to(reflection_, {{Prop::x, x}, {Prop::rotation, float(-turn)}}, {.time = 1000});
            loop.to(reflection_, {{Prop::rotation, 0}},
                    {.time = 2000, .delay = 1000, .ease = Ease::outElastic});
        });
    }

    // A flash off the cap at a random moment, turning as it comes and goes.
    void glint(IdleLoop& loop) {
        glint_->xScale = glint_->yScale = 0.5f;
        glint_->rotation = -60;
        const double wait = loop.random(1000, 4000);
        loop.to(glint_, {{Prop::xScale, 1.5f}, {Prop::yScale, 1.5f}, {Prop::alpha, 0.8f}},
                {.time = 200, .delay = wait});
        loop.to(glint_, {{Prop::rotation, 20}}, {.time = 500, .delay = wait});
        loop.to(glint_, {{Prop::alpha, 0}},
                {.time = 400, .delay = wait + 200, .onComplete = [&loop] { loop.next(); }});
    }

    std::deque<RunningWater> water_;
    std::optional<WaterSource> fill_;
    platform::Ptr<platform::Image> shadow_, reflection_, glint_, bugle_;
    platform::Ptr<platform::Sprite> swan_;
};

CREEK_SCENE("kv_creek1", KvCreek1);

}  // namespace creek
