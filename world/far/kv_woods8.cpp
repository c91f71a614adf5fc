// Woods with a creek and an archery target hung high in a tree. The mended bow shoots an arrow that carries
// a rope up to the target, and the rappelling harness buckle that hangs there slides down it; the first tap
// after that takes the buckle. The creek fills vases and bottles.
#include "world/kit/water_source.h"

namespace creek {

class KvWoods8 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos waterAt{193, 555};
    static constexpr Box targetSpot{300, 400, {160, 150}};

    void build(SceneKit& kit) override {
        const bool taken = kit.is(harnessBuckleTaken);
        kit.background("images/kv_woods8_bg.jpg");
        water_ = kit.maskedGroup("images/kv_woods8_watergroupmask.jpg");
        auto still = kit.image("images/kv_woods8_water_01.jpg", waterAt, {}, water_.get());
        still->xScale = 1.5f;
        still->yScale = 1.2f;
        bow_ = kit.overlay("images/kv_woods8_bow.png", {800, 320}, false, Size{182, 726});
        arrow_ = kit.overlay("images/kv_woods8_arrow.png", {}, false, Size{1024, 116});
        SceneKit::anchor(*arrow_, 0, 0.5f, {500, 300});
        arrow_->rotation = 13;
        arrow_->path = {.y3 = 100, .y4 = -100};  // its far end widened
        rope_ = kit.image("images/kv_woods8_rope.png", {}, Size{890, 452});
        SceneKit::anchor(*rope_, 0, 0, {1500, 300});  // out of sight beyond the right edge
        rope_->xScale = 1.1f;
        target_ = kit.group();
        target_->x = 156;
        target_->y = -222;
        target1_ = hanging("images/kv_woods8_target1.png", {0, 0}, Size{112, 512}, !taken);
        target2_ = hanging("images/kv_woods8_target2.png", {0, 0}, Size{112, 512}, taken);
        for (std::size_t i = 0; i < buckle_.size(); ++i) {
            buckle_[i] = hanging("images/kv_woods8_figure8device" + std::to_string(i + 1) + ".png", {-1, 421},
                                 Size{180, 354}, false);
            buckle_[i]->xScale = buckle_[i]->yScale = 0.16f;
        }
        fill_.emplace(kit);

        kit.spot("the target", targetSpot, [this, &kit] {
            if (kit.is(harnessBuckleTaken)) return false;
            if (kit.emptyHand())
                game.popText(98);
            else if (kit.holding(bowAndArrow))
                shoot();
            else
                kit.wrongItem();
            return true;
        });
        kit.exit(Box{500, 600, {800, 240}}, "kv_biketree");
        fill_->spot(MaskedImage{"images/kv_woods8_creektrigger.png",
                                "images/kv_woods8_creektriggermask.jpg",
                                {150, 540},
                                Size{780, 262}});
        kit.backStrip("kv_safe2");
        // Armed once the buckle has slid down: the first tap anywhere takes it.
        kit.spot(FullScreen{}, [this, &kit] {
            if (!armed_ || kit.is(harnessBuckleTaken)) return false;
            takeBuckle();
            return true;
        });

        sway();
        kit.holdFor(1500, [this] { startWater(); });
        kit.loopSound("kv_sfx_creek", 0.2);
        game.saveMapLocation(77);
    }

    // A picture hanging from the target's rope, by the middle of its top edge.
    platform::Ptr<platform::Image> hanging(const std::string& file, Pos at, Size size, bool shown) {
        auto picture = kit.overlay(file, {}, shown, size, target_.get());
        SceneKit::anchor(*picture, 0.5f, 0, at);
        return picture;
    }

    void startWater() {
        auto clip = kit.clip(numberedFiles("images/kv_woods8_water_", 1, 16, ".jpg", 2), {512, 256}, waterAt,
                             water_.get());
        clip->xScale = 1.5f;
        clip->yScale = 1.2f;
        clip->alpha = 0;
        clip->play({.time = 1000, .loop = 0});
        kit.to(clip, {{Prop::alpha, 1}}, {.time = 1000});
    }

    // The target swings gently from its top, a new swing drawn each time (a draw of 0 keeps it still).
    void sway() {
        sway_ = &kit.idleLoop([this](IdleLoop& loop) {
            const float angle = float(loop.random(-2, 2));
            const double time = loop.random(5000, 7000);
            loop.to(target_, {{Prop::rotation, angle}}, {.time = time, .ease = Ease::inQuad});
            loop.to(target_, {{Prop::rotation, 0}},
                    {.time = time, .delay = time, .ease = Ease::outElastic, .onComplete = [&loop] {
                         loop.next();
                     }});
        });
    }

    // The arrow carries the rope up into the target; the buckle drops onto the rope and slides down it. No
    // slot is set: leaving before the buckle is taken leaves everything as it was.
    void shoot() {
        game.hud.lowerInventory();
        auto done = kit.hold();
        sway_->stop();
        game.playSFX("kv_sfx_shoottarget");
        kit.to(target_, {{Prop::rotation, 0}}, {.time = 1000});
        kit.to(bow_, {{Prop::alpha, 1}}, {.time = 400});
        kit.to(arrow_, {{Prop::alpha, 1}}, {.time = 400});
        kit.to(arrow_, {{Prop::x, 700}, {Prop::y, 350}},
               {.time = 1000, .delay = 400, .ease = Ease::inOutQuad});
        kit.to(rope_, {{Prop::x, 1700}, {Prop::y, 350}},
               {.time = 1000, .delay = 400, .ease = Ease::inOutQuad});
        kit.to(bow_, {{Prop::alpha, 0}}, {.time = 400, .delay = 1500});
        kit.to(arrow_, {{Prop::x, 158}, {Prop::y, 210}, {Prop::xScale, 0.05f}, {Prop::yScale, 0.1f}},
               {.time = 600, .delay = 1500, .ease = Ease::inQuad});
        kit.to(rope_, {{Prop::x, 220}, {Prop::y, 222}}, {.time = 600, .delay = 1500, .ease = Ease::inQuad});
        kit.after(2100, [this] { hit(); });
        kit.after(3300, [this] { slideDown(); });
        kit.after(5300, [this, done] {
            armed_ = true;
            done();
        });
    }

    void hit() {
        target_->insert(arrow_);
        target_->insert(rope_);
        target_->insert(buckle_[1]);
        rope_->x = 40;
        rope_->y = 442;
        arrow_->x = -2;
        arrow_->y = 434;
        target1_->alpha = 0;
        target2_->alpha = 1;
        for (auto& layer : buckle_) {
            layer->alpha = 1;
            kit.to(layer, {{Prop::y, 428}}, {.time = 800, .delay = 200, .ease = Ease::outBounce});
            kit.to(layer, {{Prop::x, 8}}, {.time = 800, .delay = 200});
        }
        kit.to(target_, {{Prop::rotation, 4}, {Prop::xScale, 0.95f}, {Prop::yScale, 0.95f}}, {.time = 200});
        kit.to(target_, {{Prop::rotation, 0}, {Prop::xScale, 1}, {Prop::yScale, 1}},
               {.time = 2000, .delay = 200, .ease = Ease::outElastic});
    }

    void slideDown() {
        kit.to(rope_, {{Prop::x3, -10}, {Prop::y3, 20}, {Prop::x4, -20}, {Prop::y4, 30}},
               {.time = 2000, .ease = Ease::inElastic});
        for (auto& layer : buckle_) {
            kit.to(layer, {{Prop::x, 40}, {Prop::y, 438}}, {.time = 500, .ease = Ease::inOutQuad});
            kit.to(layer, {{Prop::rotation, 20}}, {.time = 100, .delay = 500});
            kit.to(layer, {{Prop::rotation, 0}}, {.time = 1000, .delay = 600, .ease = Ease::outElastic});
            kit.to(layer, {{Prop::x, 180}, {Prop::y, 524}, {Prop::xScale, 0.8f}, {Prop::yScale, 0.8f}},
                   {.time = 1500, .delay = 500});
        }
    }

    void takeBuckle() {
        game.gameData[harnessBuckleTaken] = true;
        game.updateInventory(kit.entry(bowAndArrow), 0);
        game.saveGameData();
        game.updateInventory(harnessBuckle);
        kit.solveHint(hintGetBuckleFromTarget);
        for (auto& picture : {buckle_[0], buckle_[1], rope_, arrow_}) picture->alpha = 0;
        sway();
        armed_ = false;
        game.playSFX("sfx_takeitem");
        game.popText(97);
    }

    platform::Ptr<platform::Group> water_, target_;
    platform::Ptr<platform::Image> bow_, arrow_, rope_, target1_, target2_;
    std::array<platform::Ptr<platform::Image>, 2> buckle_;
    std::optional<WaterSource> fill_;
    IdleLoop* sway_ = nullptr;
    bool armed_ = false;
};

CREEK_SCENE("kv_woods8", KvWoods8);

}  // namespace creek
