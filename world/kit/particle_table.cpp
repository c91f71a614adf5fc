/*
 * Starts an effect from its table, types before the emitters that name them, and clears the
 * library again.
 */
#include "world/kit/particle_table.h"

namespace creek {

std::vector<platform::Ptr<platform::Emitter>> startParticleTable(platform::Particles& particles,
                                                                 const ParticleTable& set,
                                                                 platform::Group* parent) {
    for (const auto& [name, type] : set.types) particles.createType(name, type);
    std::vector<platform::Ptr<platform::Emitter>> emitters;
    for (const auto& plan : set.emitters) {
        // The direction is already in the library's degrees, so it goes through unconverted.
        emitters.push_back(
            particles.createEmitter(plan.name, parent, plan.at.x, plan.at.y, plan.direction, true));
        // At the default emission of 9999 ms, a rate of 5 gives about 50 particles a pass.
        for (const auto& feed : plan.feeds)
            particles.attach(plan.name, feed.type, feed.rate, set.emission, 0);
        particles.start(plan.name);
    }
    particles.startUpdates();
    return emitters;
}

void clearAllParticles(platform::Particles& particles) {
    particles.stopUpdates();
    particles.clearAll();
}

}  // namespace creek
