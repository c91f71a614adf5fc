/*
 * Turns looks and tables into types, emitters and feeds of the engine's particle library, which
 * finds them by name. play() creates the types first; then each emitter passes through standby(),
 * which makes and feeds it, and start(), which also switches the shared update on. The running_
 * flag links the calls: making a type or an emitter raises it, stop() lowers it, and start() does
 * nothing while it is down.
 */
#include "world/kit/particle_effect.h"

namespace creek {

platform::ParticleType particleType(const ParticleLook& look) {
    platform::ParticleType t;
    t.images = look.images;
    t.imageWidth = look.size.width;
    t.imageHeight = look.size.height;
    t.velocityStart = look.startVelocity;
    t.velocityVariation = look.velocityVariation;
    t.alphaStart = look.startAlpha;
    t.fadeInSpeed = look.fadeInSpeed;
    t.fadeOutSpeed = look.fadeOutSpeed;
    t.fadeOutDelay = look.fadeOutDelay;
    t.scaleStart = look.startScale;
    t.scaleVariation = look.scaleVariation;
    t.scaleChange = look.scaleInSpeed;
    t.rotationVariation = look.rotationVariation;
    t.rotationChange = look.rotationChange;
    t.weight = look.weight;
    t.emitFromDisc = look.emissionShape == ParticleLook::Shape::disc;
    // A radius given with a point shape is dropped; only a disc passes its radius on.
    t.emissionRadius = t.emitFromDisc ? look.emissionRadius : 0;
    t.killOutsideScreen = look.killOutsideScreen;
    t.lifeTime = look.lifeTime;
    t.blendMode = look.blending;
    if (look.colourChange) {
        // The tint changes at the given rate for the whole life; the library runs it from start to end over
        // the life time, and drawing holds each channel within 0..1, so a channel that runs out stays dark.
        const auto seconds = static_cast<float>(look.lifeTime / 1000);
        const auto& c = *look.colourChange;
        t.colorChange = true;
        t.colorStart = {1, 1, 1, 1};
        // For example, a life of 2000 ms makes seconds 2, so a red rate of -0.25 ends at 1 - 0.5 =
        // 0.5. Alpha is 1 at both ends, so the tint takes no part in fading.
        t.colorEnd = {1 + c.r * seconds, 1 + c.g * seconds, 1 + c.b * seconds, 1};
    }
    return t;
}

ParticleEffect::ParticleEffect(SceneKit& kit, platform::Ptr<platform::Group> group)
    : layer(std::move(group)), kit_(kit) {
    // The kit keeps this duty until cleanUp(), which may come after the effect itself is gone. The
    // weak pointer expires with alive_, so the duty then does nothing instead of calling stop() on
    // a destroyed object.
    kit.onCleanUp([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) stop();
    });
}

platform::Group* ParticleEffect::into(platform::Group* parent) const {
    if (parent) return parent;
    return layer ? layer.get() : &kit_.view();
}

void ParticleEffect::type(const std::string& name, const ParticleLook& look) {
    type(name, particleType(look));
}

void ParticleEffect::type(const std::string& name, platform::ParticleType type) {
    running_ = true;
    kit_.game.engine.particles.createType(name, std::move(type));
}

platform::Ptr<platform::Emitter> ParticleEffect::standby(const EmitterPlan& plan, platform::Group* parent) {
    auto& particles = kit_.game.engine.particles;
    auto emitter = particles.createEmitter(plan.name, into(parent), plan.at.x, plan.at.y,
                                           particleDirection(plan.direction), plan.loop);
    // Feeds are attached by the emitter's name, so the emitter is made first.
    for (const auto& feed : plan.feeds)
        particles.attach(plan.name, feed.type, feed.rate, feed.duration, feed.delay);
    running_ = true;
    return emitter;
}

platform::Ptr<platform::Emitter> ParticleEffect::emitter(const EmitterPlan& plan, platform::Group* parent) {
    auto emitter = standby(plan, parent);
    start(plan.name);
    return emitter;
}

void ParticleEffect::start(const std::string& emitterName) {
    if (!running_) return;  // put out, or the visit is over
    auto& particles = kit_.game.engine.particles;
    particles.start(emitterName);
    particles.startUpdates();
}

std::vector<platform::Ptr<platform::Emitter>> ParticleEffect::play(const ParticleTable& table,
                                                                   platform::Group* parent) {
    for (const auto& [name, t] : table.types) type(name, t);
    std::vector<platform::Ptr<platform::Emitter>> emitters;
    for (const auto& plan : table.emitters) emitters.push_back(emitter(plan, parent));
    return emitters;
}

void ParticleEffect::stop() {
    // clearAll() reaches the whole library, so a repeated stop, such as cleanUp() after a fire was
    // put out, must not clear what has been made since.
    if (!running_) return;
    running_ = false;
    auto& particles = kit_.game.engine.particles;
    particles.stopUpdates();
    particles.clearAll();
}

}  // namespace creek
