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
        t.colorEnd = {1 + c.r * seconds, 1 + c.g * seconds, 1 + c.b * seconds, 1};
    }
    return t;
}

ParticleEffect::ParticleEffect(SceneKit& kit, platform::Ptr<platform::Group> group)
    : layer(std::move(group)), kit_(kit) {
    kit.onCleanUp([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) stop();
    });
}

void ParticleEffect::type(const std::string& name, const ParticleLook& look) {
    running_ = true;
    kit_.game.engine.particles.createType(name, particleType(look));
}

platform::Ptr<platform::Emitter> ParticleEffect::emitter(const EmitterPlan& plan) {
    auto& particles = kit_.game.engine.particles;
    // The library's directions run clockwise from the right.
    auto emitter =
        particles.createEmitter(plan.name, layer.get(), plan.at.x, plan.at.y, plan.direction - 90, plan.loop);
    for (const auto& feed : plan.feeds)
        particles.attach(plan.name, feed.type, feed.rate, feed.duration, feed.delay);
    particles.start(plan.name);
    particles.startUpdates();
    running_ = true;
    return emitter;
}

void ParticleEffect::stop() {
    if (!running_) return;
    running_ = false;
    auto& particles = kit_.game.engine.particles;
    particles.stopUpdates();
    particles.clearAll();
}

}  // namespace creek
