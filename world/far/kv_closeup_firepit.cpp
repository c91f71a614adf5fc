// The fire pit, close. A pot of paraffin wax goes on the grill; the magnifying glass focuses the sun on the
// kindling and lights it; the wax melts over the flames, and a brush covered in it can be pulled out of the
// pot. A vase or a bottle of water puts the fire out again, as often as the player likes.
#include "world/kit/firepit_fire.h"

namespace creek {

class KvCloseupFirepit : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // What puts the fire out, what the vessel is afterwards and what it no longer holds. Sugar water made at
    // the maple tree is gone with it: the tree's next fill of the empty vase is maple sugar, not sugar water.
    struct Douse {
        int full, empty;
        std::vector<int> cleared;
    };
    inline static const std::vector<Douse> douses = {
        {vaseOfWater, repairedVase, {vaseHoldsWater}},
        {vaseOfSugarWater, repairedVase, {vaseHoldsWater, vaseHoldsMapleSugar, sugarWaterMadeAtTree}},
        {sodaBottleOfWater, emptySodaBottle, {sodaBottleHoldsWater}},
    };

    void build(SceneKit& kit) override {
        const bool pot = kit.is(waxPotOnFire);
        kit.background("images/kv_closeup_firepit_bg.jpg");
        still_ = kit.overlay("images/kv_closeup_firepit_fire.jpg", {488, 321}, false, Size{590, 636});
        beam_ = kit.overlay("images/kv_closeup_firepit_lightbeam.jpg", {553, 509}, false, Size{470, 348});
        flames_ = kit.maskedGroup("images/kv_closeup_firepit_particlegroupmask.jpg");
        pot_ = kit.overlay("images/kv_closeup_firepit_pot.jpg", sceneCentre, pot, Size{1136, 726});
        game.engine.display.setMask(*pot_, "images/kv_closeup_firepit_potmask.jpg");
        brush_ =
            kit.overlay("images/kv_closeup_firepit_brush.png", {590, 185}, pot && !kit.is(waxBrushTaken));
        tendril_ = kit.overlay("images/kv_closeup_firepit_tendril.png", {}, false, Size{282, 630});
        SceneKit::anchor(*tendril_, 0.5f, 1, {470, 540});
        tendril_->yScale = 0.5f;
        glass_ = kit.overlay("images/kv_closeup_firepit_mag.jpg", sceneCentre, false, Size{1136, 726});
        game.engine.display.setMask(*glass_, "images/kv_closeup_firepit_magmask.jpg");
        bubbles_ = kit.maskedGroup("images/kv_closeup_firepit_bubblegroupmask.jpg");
        fire_.emplace(kit, flames_);
        kit.spot(FullScreen{}, [this] { tap(); });

        if (kit.is(fireLit)) startFire();
    }

    void tap() {
        if (kit.emptyHand()) return emptyHand();
        if (kit.holding(paraffinWax) && !kit.is(waxPotOnFire)) return placePot();
        if (kit.holding(magnifyingGlass)) {
            if (kit.is(fireLit)) return game.popText(6);
            return light();
        }
        for (const auto& douse : douses)
            if (kit.holding(douse.full) && kit.is(fireLit)) return putOut(douse);
        kit.wrongItem();
    }

    void emptyHand() {
        const bool pot = kit.is(waxPotOnFire), brushTaken = kit.is(waxBrushTaken);
        if (!kit.is(fireLit)) {
            if (!pot)
                game.popText(7);
            else if (!brushTaken)
                game.popText(4);
        } else if (pot && !brushTaken) {
            kit.take({.slot = waxBrushTaken, .item = waxBrush, .line = 5, .hide = brush_});
        }
    }

    void placePot() {
        game.playSFX("kv_sfx_place_waxpot");
        game.updateInventory(kit.entry(paraffinWax), 0);
        kit.set(waxPotOnFire);
        pot_->alpha = 1;
        brush_->alpha = 1;
        if (kit.is(fireLit)) startBubbles();
    }

    // The glass stays in the satchel: other things still need it.
    void light() {
        kit.solveHint(hintLightFirePit);
        kit.set(fireLit);
        game.hud.lowerInventory();
        kit.oneShot([this](Done done) {
            game.playSFX("kv_sfx_lightfire");
            kit.to(glass_, {{Prop::alpha, 1}}, {.time = 400});
            kit.to(beam_, {{Prop::alpha, 1}}, {.time = 1000, .delay = 200});
            kit.to(tendril_, {{Prop::alpha, 1}}, {.time = 400, .delay = 2000});
            kit.to(tendril_, {{Prop::yScale, 1}}, {.time = 800, .delay = 2000});
            kit.to(glass_, {{Prop::alpha, 0}}, {.time = 400, .delay = 2800});
            kit.to(beam_, {{Prop::alpha, 0}}, {.time = 400, .delay = 2800});
            kit.to(tendril_, {{Prop::yScale, 1.5f}}, {.time = 1200, .delay = 2800});
            kit.to(tendril_, {{Prop::alpha, 0}}, {.time = 400, .delay = 3600});
            kit.after(3200, [this] { startFire(); });
            kit.after(4000, done);
        });
    }

    void startFire() {
        fire_->play(firepitCloseUpFire());
        kit.loopSound("kv_sfx_fire", 0.5);
        if (kit.is(waxPotOnFire)) startBubbles();
    }

    void startBubbles() {
        fire_->play(firepitWaxBubbles(), bubbles_.get());
        kit.loopSound("kv_sfx_boilingwax", 0.7);
    }

    void putOut(const Douse& douse) {
        game.playSFX("kv_sfx_dousefire");
        game.updateInventory(kit.entry(douse.full), kit.entry(douse.empty));
        for (int slot : douse.cleared) game.gameData[slot] = false;
        game.gameData[fireLit] = false;
        game.saveGameData();
        game.stopLoopingSFX("kv_sfx_fire");
        if (kit.is(waxPotOnFire)) game.stopLoopingSFX("kv_sfx_boilingwax");
        fire_->stop();
        tendril_->yScale = 0.5f;
    }

    void cleanUpScene() override {
        if (!kit.is(fireLit)) return;
        still_->alpha = 1;
    }

    platform::Ptr<platform::Image> still_, beam_, pot_, brush_, tendril_, glass_;
    platform::Ptr<platform::Group> flames_, bubbles_;
    std::optional<ParticleEffect> fire_;  // the flames and smoke, and the bubbling wax
};

CREEK_SCENE("kv_closeup_firepit", KvCloseupFirepit);

}  // namespace creek
