#include "world/kit/firepit_fire.h"

namespace creek {

ParticleLook firepitFlame() {
    return {.images = {"images/flame12.png", "images/flame13.png", "images/flame14.png", "images/flame15.png",
                       "images/flame8.png"},
            .size = {32, 128.f / 3},
            .startVelocity = 10,
            .startAlpha = 0,
            .fadeInSpeed = 3.5f,
            .fadeOutSpeed = -3,
            .fadeOutDelay = 500,
            .startScale = 0.5f,
            .scaleVariation = 0.3f,
            .scaleInSpeed = 3,
            .weight = -0.3f,
            .emissionShape = ParticleLook::Shape::point,
            .emissionRadius = 140,
            .lifeTime = 6000,
            .blending = platform::BlendMode::additive,
            .colourChange = platform::Color{-0.19f, -0.39f, -0.5f, 0}};
}

ParticleLook firepitSmoke() {
    return {.images = {"images/smoke4.png", "images/smoke5.png"},
            .size = {64, 64},
            .startVelocity = 30,
            .startAlpha = 0,
            .fadeInSpeed = 0.6f,
            .fadeOutSpeed = -1.5f,
            .fadeOutDelay = 1400,
            .startScale = 0.2f,
            .scaleVariation = 0.5f,
            .scaleInSpeed = 1,
            .rotationVariation = 360,
            .rotationChange = 15,
            .weight = -0.1f,
            .emissionShape = ParticleLook::Shape::point,
            .lifeTime = 4000,
            .blending = platform::BlendMode::screen};
}

platform::Ptr<platform::Group> firepitLayer(SceneKit& kit) {
    return kit.maskedGroup("images/kv_firepit_particlegroupmask.jpg");
}

void firepitFire(ParticleEffect& fire) {
    fire.type("Flame", firepitFlame());
    fire.type("Smoke", firepitSmoke());
    fire.emitter({.name = "E1", .at = {480, 380}, .feeds = {{"Flame", 5, 9999}}});
    fire.emitter({.name = "E2", .at = {400, 250}, .feeds = {{"Smoke", 6, 9999}}});
}

void distantFirepitFire(ParticleEffect& fire, const FarAway& view) {
    firepitFire(fire);
    fire.layer->xScale = fire.layer->yScale = view.scale;
    fire.layer->x = view.at.x;
    fire.layer->y = view.at.y;
    fire.layer->alpha = view.alpha;
}

}  // namespace creek
