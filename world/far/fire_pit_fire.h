// The fire of the fire pit in the woods as particles: flames and smoke, and the wax bubbling in the pot over
// it. The room kv_firepit shows the room's set, its close-up the close-up's two; the woods by the ranger
// station (kv_woods2) show the room's fire in the distance, the same set in a smaller layer.
#pragma once

#include "world/kit/particle_effect.h"

namespace creek {

// "Flame" from "E1" at (480, 380) and "Smoke" from "E2" at (400, 250).
ParticleTable firePitRoomFire();
// "Flame" and "Smoke" both from "E1" at (550, 480).
ParticleTable firePitCloseUpFire();
// "WaxBubbles" from "E2" at (520, 280).
ParticleTable firePitWaxBubbles();

// The room's fire as kv_firepit shows it: a layer masked by the room's particle mask, holding both emitters,
// running; the caller places, scales and fades the layer. The effect is stopped with the scene.
platform::Ptr<platform::Group> firePitRoomFireLayer(ParticleEffect& fire, SceneKit& kit,
                                                    platform::Group* parent = nullptr);

}  // namespace creek
