// A particle effect as a table: the particle types it uses and the emitters that feed them, so that a scene
// (or a distant view of the same fire in another scene) starts the whole effect with one call.
//
//     startParticleTable(game.engine.particles, firePitRoomFire(), layer.get());
//     ...
//     clearAllParticles(game.engine.particles);   // in cleanUp(): the update stopped, every emitter gone
//
// Every emitter loops, so each feed's emission of `emission` ms repeats until the particles are cleared; it
// points up unless its table says otherwise. The particle library keeps emitters and types by name,
// game-wide: a scene that uses one clears them before it changes scene, so two scenes' emitters of one name
// never meet.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/particles/particles.h"

namespace creek {

struct TableFeed {
    std::string type;
    float rate = 0;  // particles a second
};

struct TableEmitter {
    std::string name;
    platform::Point at{};
    std::vector<TableFeed> feeds;
    float direction = -90;  // the library's degrees (0 to the right, clockwise): fire and smoke rise
};

struct ParticleTable {
    std::vector<std::pair<std::string, platform::ParticleType>> types;
    std::vector<TableEmitter> emitters;
    double emission = 9999;  // ms of each feed, repeated by the looping emitters
};

// Creates the set's types and emitters in `parent`, feeds and starts the emitters, and starts the shared
// update. Returns the emitters, in the set's order.
std::vector<platform::Ptr<platform::Emitter>> startParticleTable(platform::Particles& particles,
                                                                 const ParticleTable& set,
                                                                 platform::Group* parent);
// Stops the shared update and removes every emitter, type and particle at once.
void clearAllParticles(platform::Particles& particles);

}  // namespace creek
