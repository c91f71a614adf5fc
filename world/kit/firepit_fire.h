// The fire pit's campfire as its room shows it, flames and smoke, and as the woods around show it in the
// distance: the same emitters and particle types in a layer masked like the pit's, made small and faint.
//
//     fire_.emplace(kit, firepitLayer(kit));
//     firepitFire(*fire_);                                   // the room itself
//     distantFirepitFire(*fire_, {0.45f, {295, -63}, 0.7f}); // far away, from a crossroads in the woods
#pragma once

#include "world/kit/particle_effect.h"

namespace creek {

// The layer the fire burns in, clipped by the pit's mask "images/kv_firepit_particlegroupmask.jpg" centred at
// (480, 320).
platform::Ptr<platform::Group> firepitLayer(SceneKit& kit);
// The room's types "Flame" and "Smoke" and their emitters "E1" (480, 380) and "E2" (400, 250) in the layer,
// both looping their 9999 ms feeds (5 flames and 6 puffs of smoke a second).
ParticleLook firepitFlame();
ParticleLook firepitSmoke();
void firepitFire(ParticleEffect& fire);

// The same fire with its layer scaled, placed and faded, as a far-off view of the pit.
struct FarAway {
    float scale = 1;
    Pos at{};
    float alpha = 1;
};
void distantFirepitFire(ParticleEffect& fire, const FarAway& view);

}  // namespace creek
