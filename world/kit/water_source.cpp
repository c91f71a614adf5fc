#include "world/kit/water_source.h"

namespace creek {

namespace {
constexpr platform::Color black{0, 0, 0, 1};
}  // namespace

WaterSource::WaterSource(SceneKit& kit) : kit_(kit) {
    dimmer = kit.rect(Box{1440, 726, sceneCentre}, black, 0);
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
    if (vessel == Vessel::vase)
        kit_.oneShot([this](Done done) { vaseAnimation(done); });
    else
        kit_.oneShot([this](Done done) { bottleAnimation(done); });
}

// The vase dips into the water turning to the left, comes back and its water rises into it.
void WaterSource::vaseAnimation(Done done) {
    kit_.to(dimmer, {{Prop::alpha, 0.8f}}, {.time = 400});
    kit_.to(vase, {{Prop::alpha, 1}}, {.time = 400, .delay = 200});
    kit_.to(
        vaseWater, {{Prop::alpha, 1}},
        {.time = 400, .delay = 200, .onComplete = [this, done] {
             kit_.to(vase, {{Prop::x, 500}, {Prop::y, 700}, {Prop::rotation, -50}},
                     {.time = 600, .ease = Ease::inQuad});
             kit_.to(
                 vase, {{Prop::x, 480}, {Prop::y, 320}, {Prop::rotation, 0}},
                 {.time = 600, .delay = 600, .ease = Ease::outQuad, .onComplete = [this, done] {
                      kit_.to(vaseWater, {{Prop::x, 488}, {Prop::y, 190}}, {.time = 200});
                      kit_.to(
                          vaseWater, {{Prop::x, 488}, {Prop::y, 180}},
                          {.time = 1000, .delay = 200, .ease = Ease::outElastic, .onComplete = [this, done] {
                               kit_.game.popText(kit_.is(vaseHoldsMapleSugar) ? 54 : 135);
                               kit_.to(dimmer, {{Prop::alpha, 0}}, {.time = 400, .delay = 400});
                               kit_.to(vase, {{Prop::alpha, 0}}, {.time = 400, .delay = 400});
                               kit_.to(vaseWater, {{Prop::alpha, 0}},
                                       {.time = 400, .delay = 400, .onComplete = done});
                           }});
                  }});
         }});
}

// The bottle dips turning to the right; its water, half seen, rises in it.
void WaterSource::bottleAnimation(Done done) {
    kit_.to(dimmer, {{Prop::alpha, 0.8f}}, {.time = 400});
    kit_.to(bottle, {{Prop::alpha, 1}}, {.time = 400, .delay = 200});
    kit_.to(
        bottleWater, {{Prop::alpha, 0.55f}},
        {.time = 400, .delay = 200, .onComplete = [this, done] {
             kit_.to(bottle, {{Prop::x, 500}, {Prop::y, 700}, {Prop::rotation, 40}},
                     {.time = 600, .ease = Ease::inQuad});
             kit_.to(
                 bottle, {{Prop::x, 480}, {Prop::y, 320}, {Prop::rotation, 0}},
                 {.time = 600, .delay = 600, .ease = Ease::outQuad, .onComplete = [this, done] {
                      kit_.to(bottleWater, {{Prop::y, 380}}, {.time = 500});
                      kit_.to(
                          bottleWater, {{Prop::y, 370}},
                          {.time = 1000, .delay = 500, .ease = Ease::outElastic, .onComplete = [this, done] {
                               kit_.game.popText(136);
                               kit_.to(dimmer, {{Prop::alpha, 0}}, {.time = 400, .delay = 500});
                               kit_.to(bottle, {{Prop::alpha, 0}}, {.time = 400, .delay = 500});
                               kit_.to(bottleWater, {{Prop::alpha, 0}},
                                       {.time = 400, .delay = 500, .onComplete = done});
                           }});
                  }});
         }});
}

}  // namespace creek
