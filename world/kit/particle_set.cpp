#include "world/kit/particle_set.h"

namespace creek {

ParticleSet::ParticleSet(SceneKit& kit) : kit_(kit) {
    kit_.onCleanUp([this] { clear(); });
}

platform::Ptr<platform::Emitter> ParticleSet::emitter(const std::string& name, platform::Group* parent,
                                                      Pos at, float heading, bool loop) {
    cleared_ = false;
    return kit_.game.engine.particles.createEmitter(name, parent ? parent : &kit_.view(), at.x, at.y,
                                                    particleDirection(heading), loop);
}

void ParticleSet::type(const std::string& name, platform::ParticleType type) {
    kit_.game.engine.particles.createType(name, std::move(type));
}

void ParticleSet::feed(const std::string& emitterName, const std::string& typeName, float rate,
                       double duration, double delay) {
    kit_.game.engine.particles.attach(emitterName, typeName, rate, duration, delay);
}

void ParticleSet::start(const std::string& emitterName) {
    if (cleared_) return;  // after the visit's end nothing starts again
    auto& particles = kit_.game.engine.particles;
    particles.start(emitterName);
    particles.startUpdates();
}

void ParticleSet::clear() {
    if (cleared_) return;
    cleared_ = true;
    auto& particles = kit_.game.engine.particles;
    particles.stopUpdates();
    particles.clearAll();
}

}  // namespace creek
