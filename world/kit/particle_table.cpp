#include "world/kit/particle_table.h"

namespace creek {

std::vector<platform::Ptr<platform::Emitter>> startParticleTable(platform::Particles& particles,
                                                                 const ParticleTable& set,
                                                                 platform::Group* parent) {
    for (const auto& [name, type] : set.types) particles.createType(name, type);
    std::vector<platform::Ptr<platform::Emitter>> emitters;
    for (const auto& spec : set.emitters) {
        emitters.push_back(
            particles.createEmitter(spec.name, parent, spec.at.x, spec.at.y, spec.direction, true));
        for (const auto& feed : spec.feeds)
            particles.attach(spec.name, feed.type, feed.rate, set.emission, 0);
        particles.start(spec.name);
    }
    particles.startUpdates();
    return emitters;
}

void clearAllParticles(platform::Particles& particles) {
    particles.stopUpdates();
    particles.clearAll();
}

}  // namespace creek
