/*
 * Starts a whole set of particle types and emitters with one call and clears the library with
 * another, keeping no state between the two.
 */
#include "world/kit/particle_set.h"

namespace creek {

std::vector<platform::Ptr<platform::Emitter>> startParticles(platform::Particles& particles, const ParticleSet& set,
                                                             platform::Group* parent) {
    for (const auto& [name, type] : set.types) particles.createType(name, type);
    std::vector<platform::Ptr<platform::Emitter>> emitters;
    for (const auto& spec : set.emitters) {
        emitters.push_back(particles.createEmitter(spec.name, parent, spec.at.x, spec.at.y, 0, true));
        // Each feed gets the set's one emission time and no delay; the emitter was created
        // looping, so the emission repeats.
        for (const auto& feed : spec.feeds) particles.attach(spec.name, feed.type, feed.rate, set.emission, 0);
        particles.start(spec.name);
    }
    particles.startUpdates();
    return emitters;
}

void clearParticles(platform::Particles& particles) {
    particles.stopUpdates();
    particles.clearAll();
}

}  // namespace creek
