#include "world/kit/water_source.h"

namespace creek {

namespace {
constexpr platform::Color dimmerColour{0, 0, 0, 1};
}  // namespace

WaterSource::WaterSource(SceneKit& kit) : kit_(kit) {
    dimmer = kit.rect(Box{1440, 726, sceneCentre}, dimmerColour, 0);
    vase = kit.overlay("images/kv_vasefillvase.png", sceneCentre, false, sceneArtSize);
    // The vase water starts opaque: its mask keeps it out of sight until it rises into the vase.
    auto vaseMask = kit.maskedGroup("images/kv_vasefillmask.jpg");
    vaseWater = kit.overlay("images/kv_vasefillwater.png", {498, 240}, true, {}, vaseMask.get());
    bottle = kit.overlay("images/kv_bottlefillbottle.png", sceneCentre, false, sceneArtSize);
    auto bottleMask = kit.maskedGroup("images/kv_bottlefillmask.jpg");
    bottleWater = kit.overlay("images/kv_bottlefillwater.jpg", {498, 650}, false, {}, bottleMask.get());
}

void WaterSource::touch() {
    if (answers_.answers && !answers_.answers()) return;
    if (kit_.emptyHand()) {
        if (answers_.emptyHand)
            answers_.emptyHand();
        else
            kit_.game.popText(139);
    } else if (kit_.holding(repairedVase)) {
        fill(repairedVase, vaseOfWater, vaseHoldsWater, Vessel::vase);
    } else if (kit_.holding(vaseOfMapleSugar)) {
        fill(vaseOfMapleSugar, vaseOfSugarWater, vaseHoldsMapleSugar, Vessel::vase);
    } else if (kit_.holding(emptySodaBottle)) {
        fill(emptySodaBottle, sodaBottleOfWater, sodaBottleHoldsWater, Vessel::bottle);
    } else if (kit_.holding(sealedBoat)) {
        if (answers_.sealedBoat)
            answers_.sealedBoat();
        else
            kit_.game.popText(137);
    } else {
        for (const auto& own : answers_.items) {
            if (kit_.holding(own.item)) return own.answer();
        }
        kit_.wrongItem();
    }
}

void WaterSource::fill(int item, int becomes, int slot, Vessel vessel) {
    // The satchel and the slot are saved before the animation: a game stopped during it keeps the fill.
    kit_.game.updateInventory(kit_.entry(item), kit_.entry(becomes), 2000);
    kit_.set(slot, true);
    kit_.game.playSFX("kv_sfx_fillvasewithwater");
    kit_.oneShot([this, dip = dipOf(vessel)](Done done) { dipAnimation(dip, done); });
}

// The vase dips turning to the left and its water rises into it; the bottle dips turning to the right, its
// water half seen.
WaterSource::Dip WaterSource::dipOf(Vessel vessel) {
    if (vessel == Vessel::bottle) {
        return {.vessel = bottle,
                .water = bottleWater,
                .waterAlpha = 0.55f,
                .tilt = 40,
                .rise = {{Prop::y, 380}},
                .settle = {{Prop::y, 370}},
                .riseTime = 500,
                .fadeDelay = 500,
                .line = [] { return 136; }};
    }
    return {.vessel = vase,
            .water = vaseWater,
            .waterAlpha = 1,
            .tilt = -50,
            .rise = {{Prop::x, 488}, {Prop::y, 190}},
            .settle = {{Prop::x, 488}, {Prop::y, 180}},
            .riseTime = 200,
            .fadeDelay = 400,
            .line = [this] { return kit_.is(vaseHoldsMapleSugar) ? 54 : 135; }};
}

// The vessel comes in over the darkened scene, dips into the water and comes back; its water rises, the line
// shows and everything fades.
void WaterSource::dipAnimation(const Dip& dip, Done done) {
    kit_.to(dimmer, {{Prop::alpha, 0.8f}}, {.time = 400});
    kit_.to(dip.vessel, {{Prop::alpha, 1}}, {.time = 400, .delay = 200});
    kit_.to(
        dip.water, {{Prop::alpha, dip.waterAlpha}},
        {.time = 400, .delay = 200, .onComplete = [this, dip, done] {
             kit_.to(dip.vessel, {{Prop::x, 500}, {Prop::y, 700}, {Prop::rotation, dip.tilt}},
                     {.time = 600, .ease = Ease::inQuad});
             kit_.to(
                 dip.vessel, {{Prop::x, 480}, {Prop::y, 320}, {Prop::rotation, 0}},
                 {.time = 600, .delay = 600, .ease = Ease::outQuad, .onComplete = [this, dip, done] {
                      kit_.to(dip.water, dip.rise, {.time = dip.riseTime});
                      kit_.to(
                          dip.water, dip.settle,
                          {.time = 1000,
                           .delay = dip.riseTime,
                           .ease = Ease::outElastic,
                           .onComplete = [this, dip, done] {
                               kit_.game.popText(dip.line());
                               kit_.to(dimmer, {{Prop::alpha, 0}}, {.time = 400, .delay = dip.fadeDelay});
                               kit_.to(dip.vessel, {{Prop::alpha, 0}}, {.time = 400, .delay = dip.fadeDelay});
                               kit_.to(dip.water, {{Prop::alpha, 0}},
                                       {.time = 400, .delay = dip.fadeDelay, .onComplete = done});
                           }});
                  }});
         }});
}

}  // namespace creek
