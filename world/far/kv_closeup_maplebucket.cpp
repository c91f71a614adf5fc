// The bucket under the maple tree tap: sap drips into it and splashes. Held under the tap, the repaired vase
// fills with maple sugar, and a vase of creek water becomes sugar water.
#include "world/far/maple_drip.h"

namespace creek {

class KvCloseupMaplebucket : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos landing{502, 520};

    static std::string art(const std::string& part) { return "images/kv_closeup_mapletree_" + part; }

    void build(SceneKit& kit) override {
        kit.background(art("bg.jpg"));
        syrupLayer_ = kit.group();
        ring_ = splashArt("images/kv_behindwaterfall_ring.png", 0.5f);
        splash_ = splashArt("images/kv_behindwaterfall_dripsplash1.png", 1);
        rebound_ = splashArt("images/kv_behindwaterfall_drip.png", 1);
        rebound_->x = 480;
        rebound_->y = -100;
        rebound_->alpha = 1;
        vase_ = kit.overlay(art("vase1.jpg"), {498, 403}, false);
        auto swelling = kit.image(art("drip1.png"), {});
        SceneKit::anchor(*swelling, 0.5f, 0, {502, 186});
        swelling->xScale = 0.8f;
        swelling->yScale = 0.4f;
        auto falling = kit.overlay(art("drip2.png"), {502, 255}, false);
        vaseFront_ = kit.overlay(art("vase2.png"), {514, 416}, false);
        kit.spot("the maple bucket", Box{1440, 726, {480, 350}}, [this] { return tapBucket(); });

        kit.holdFor(1200, [this] {
            auto syrup = this->kit.clip(numberedFiles("images/kv_maplesyrup_", 1, 12, ".jpg", 2), {480, 164},
                                        {495, 520}, syrupLayer_.get());
            syrup->play({.time = 900, .loop = 0});
        });
        kit.idleLoop(
            mapleDrip({.swelling = swelling,
                       .falling = falling,
                       .swellY = 182,
                       .swellTime = 1400,
                       .fallFrom = {502, 228},
                       .fallTo = landing,
                       .landedScale = 0.6f,
                       .fallTime = 600,
                       .hiddenOnLanding = true,
                       .eachDrop = [this](IdleLoop& loop) { loop.after(2000, [this] { splash(); }); }}));
    }

    // The splash art: additive, twice its size, waiting unseen; the flat splash and the droplet stand on
    // their bottom edge.
    platform::Ptr<platform::Image> splashArt(const std::string& file, float anchorY) {
        auto img = kit.overlay(file, {}, false);
        img->blendMode = platform::BlendMode::additive;
        SceneKit::anchor(*img, 0.5f, anchorY, {580, 520});
        img->xScale = img->yScale = 2;
        return img;
    }

    // The drop lands: a ring spreads, the sap splashes flat and a droplet bounces up, louder in the vase.
    void splash() {
        game.playSFX(vase_->alpha > 0 ? "kv_sfx_maplesugar_drip2" : "kv_sfx_maplesugar_drip");
        ring_->x = 502;
        ring_->y = 532;
        ring_->xScale = ring_->yScale = 0.1f;
        kit.to(ring_, {{Prop::alpha, 0.5f}}, {.time = 50});
        kit.to(ring_, {{Prop::xScale, 1}, {Prop::yScale, 1.5f}}, {.time = 1200});
        kit.to(ring_, {{Prop::y, 525}}, {.time = 2000, .ease = Ease::outElastic});
        kit.to(ring_, {{Prop::alpha, 0}}, {.time = 1000, .delay = 100});
        splash_->x = 502;
        splash_->y = 528;
        splash_->xScale = splash_->yScale = 2;
        splash_->alpha = 0.5f;
        kit.to(splash_, {{Prop::xScale, 1.5f}, {Prop::yScale, 0.1f}}, {.time = 300});
        kit.to(splash_, {{Prop::alpha, 0}}, {.time = 300, .delay = 100});
        rebound_->x = 502;
        rebound_->y = 528;
        rebound_->xScale = rebound_->yScale = 1;
        rebound_->alpha = 0.6f;
        kit.to(rebound_, {{Prop::y, 520.f - static_cast<float>(kit.random(6, 24))}},
               {.time = 300, .ease = Ease::outQuad});
        kit.to(rebound_, {{Prop::y, 528}, {Prop::alpha, 0}},
               {.time = 300, .delay = 300, .ease = Ease::inQuad});
    }

    bool tapBucket() {
        if (kit.is(vaseHoldsMapleSugar)) return false;  // the vase's sugar is in it; nothing more to do here
        if (kit.emptyHand())
            game.popText(52);
        else if (kit.holding(repairedVase))
            fill(repairedVase, vaseOfMapleSugar);
        else if (kit.holding(vaseOfWater))
            fill(vaseOfWater, vaseOfSugarWater);
        else
            kit.wrongItem();
        return true;
    }

    void fill(int vase, int becomes) {
        game.updateInventory(kit.entry(vase), kit.entry(becomes), 6400);
        game.gameData[vaseHoldsMapleSugar] = true;
        // Sugar water is made here only from a vase of creek water: a vase emptied since then (poured on the
        // fire) gets plain maple sugar, and the line says so.
        game.gameData[sugarWaterMadeAtTree] = kit.is(vaseHoldsWater);
        game.saveGameData();
        kit.oneShot([this](Done done) {
            kit.to(vase_, {{Prop::alpha, 1}}, {.time = 400});
            kit.to(vaseFront_, {{Prop::alpha, 1}}, {.time = 200, .delay = 200});
            kit.to(vase_, {{Prop::alpha, 0}}, {.time = 400, .delay = 6000});
            kit.to(vaseFront_, {{Prop::alpha, 0}}, {.time = 400, .delay = 6000});
            kit.after(6400, [this, done] {
                done();
                game.playSFX("sfx_takeitem");
                game.popText(kit.is(sugarWaterMadeAtTree) ? 54 : 53);
            });
        });
    }

    platform::Ptr<platform::Group> syrupLayer_;
    platform::Ptr<platform::Image> ring_, splash_, rebound_, vase_, vaseFront_;
};

CREEK_SCENE("kv_closeup_maplebucket", KvCloseupMaplebucket);

}  // namespace creek
