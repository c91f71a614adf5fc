// The fire pit's campfire in the woods as particles: the room's flames and smoke, the close-up's, and the wax
// bubbling in the pot over it; and the room's fire as the woods around show it in the distance, the same
// emitters and types in a layer masked like the pit's, made small and faint.
//
//     fire_.emplace(kit, firepitLayer(kit));
//     fire_->play(firepitRoomFire());                        // the room itself (kv_firepit)
//     distantFirepitFire(*fire_, {0.45f, {295, -63}, 0.7f}); // far away, from a crossroads in the woods
//
// The effect stops with the scene's cleanUp(), or at once with stop() when the fire is put out.
#pragma once

#include "world/kit/particle_effect.h"

namespace creek {

// The layer the room's fire burns in, clipped by the pit's mask "images/kv_firepit_particlegroupmask.jpg"
// centred at (480, 320).
platform::Ptr<platform::Group> firepitLayer(SceneKit& kit, platform::Group* parent = nullptr);

// "Flame" from "E1" at (480, 380), 5 a second, and "Smoke" from "E2" at (400, 250), 6 a second, both
// looping their 9999 ms feeds.
ParticleTable firepitRoomFire();
// "Flame" and "Smoke" both from "E1" at (550, 480).
ParticleTable firepitCloseUpFire();
// "WaxBubbles" from "E2" at (520, 280).
ParticleTable firepitWaxBubbles();

// The room's fire with its layer scaled, placed and faded, as a far-off view of the pit (kv_woods5, and
// kv_woods2 by the ranger station).
struct FarAway {
    float scale = 1;
    Pos at{};
    float alpha = 1;
};
void distantFirepitFire(ParticleEffect& fire, const FarAway& view);

}  // namespace creek
