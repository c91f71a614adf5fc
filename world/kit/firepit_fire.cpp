/*
 * Builds the particle tables for the campfire's views and the pot's bubbles. Two local helpers
 * fill in the flame and smoke types and take as parameters only what differs between room and
 * close-up; the table functions pair those types with emitters whose feeds refer to them by name.
 * The far-off view reuses the room's table with one radius changed, then adjusts the effect's
 * layer.
 */
#include "world/kit/firepit_fire.h"

namespace creek {

using platform::BlendMode;
using platform::ParticleType;

namespace {

const std::vector<std::string> flameImages = {"images/flame12.png", "images/flame13.png",
                                              "images/flame14.png", "images/flame15.png",
                                              "images/flame8.png"};

// The flames burn from yellow to a deep red.
ParticleType flame(float width, float height, float velocity) {
    // colorEnd works out at red 0.81, green 0.61 and blue 0.5, so red is kept most as the flame
    // ages. Additive blending makes overlapping flames brighter.
    return {.images = flameImages,
            .imageWidth = width,
            .imageHeight = height,
            .velocityStart = velocity,
            .alphaStart = 0,
            .fadeInSpeed = 3.5f,
            .fadeOutSpeed = -3,
            .fadeOutDelay = 500,
            .scaleStart = 0.5f,
            .scaleVariation = 0.3f,
            .scaleChange = 3,
            .weight = -0.3f,
            .emissionRadius = 140,
            .lifeTime = 6000,
            .blendMode = BlendMode::additive,
            .colorEnd = {1 - 0.19f, 1 - 0.39f, 1 - 0.5f, 1},
            .colorChange = true};
}

ParticleType smoke(float size, float velocity, float fadeIn, float radius) {
    // At a fadeIn of 0.3 the close-up's large puffs appear half as fast as the room's at 0.6.
    // Screen blending can only lighten what lies behind the smoke.
    return {.images = {"images/smoke4.png", "images/smoke5.png"},
            .imageWidth = size,
            .imageHeight = size,
            .velocityStart = velocity,
            .alphaStart = 0,
            .fadeInSpeed = fadeIn,
            .fadeOutSpeed = -1.5f,
            .fadeOutDelay = 1400,
            .scaleStart = 0.2f,
            .scaleVariation = 0.5f,
            .scaleChange = 1,
            .rotationVariation = 360,
            .rotationChange = 15,
            .weight = -0.1f,
            .emissionRadius = radius,
            .lifeTime = 4000,
            .blendMode = BlendMode::screen};
}

}  // namespace

platform::Ptr<platform::Group> firepitLayer(SceneKit& kit, platform::Group* parent) {
    return kit.maskedGroup("images/kv_firepit_particlegroupmask.jpg", sceneCentre, parent);
}

ParticleTable firepitRoomFire() {
    // The .f keeps the division from truncating: the height is about 42.67, not 42, which makes
    // the room's flame 3:4 where the close-up's is 1:2.
    return {.types = {{"Flame", flame(32, 128.f / 3, 10)}, {"Smoke", smoke(64, 30, 0.6f, 0)}},
            .emitters = {{.name = "E1", .at = {480, 380}, .feeds = {{"Flame", 5, 9999}}},
                         {.name = "E2", .at = {400, 250}, .feeds = {{"Smoke", 6, 9999}}}}};
}

ParticleTable firepitCloseUpFire() {
    return {
        .types = {{"Flame", flame(64, 128, 200)}, {"Smoke", smoke(256, 50, 0.3f, 140)}},
        .emitters = {{.name = "E1", .at = {550, 480}, .feeds = {{"Flame", 5, 9999}, {"Smoke", 6, 9999}}}}};
}

ParticleTable firepitWaxBubbles() {
    return {.types = {{"WaxBubbles",
                       {.images = {"images/particle_waxbubble.png"},
                        .imageWidth = 38,
                        .imageHeight = 26,
                        .velocityStart = 40,
                        .alphaStart = 0,
                        .fadeInSpeed = 0.5f,
                        .scaleStart = 0.05f,
                        .scaleVariation = 0.1f,
                        .scaleChange = 0.8f,
                        .weight = -0.1f,
                        .emitFromDisc = true,
                        .emissionRadius = 80,
                        .lifeTime = 1000,
                        .blendMode = BlendMode::additive}}},
            .emitters = {{.name = "E2", .at = {520, 280}, .feeds = {{"WaxBubbles", 6, 9999}}}}};
}

void distantFirepitFire(ParticleEffect& fire, const FarAway& view) {
    // The table is this function's own copy, so the change below leaves the room's fire alone. It
    // picks the flame by position, so "Flame" must stay first in firepitRoomFire().
    auto table = firepitRoomFire();
    // The room's flames, colour change and all: they redden as they do in the room, once over their life.
    table.types.front().second.emissionRadius = 0;  // drawn from a point either way
    fire.play(table);
    // Scale applies before the move: at scale 0.45 and position (295, -63), a point at (480, 380)
    // in the layer shows at (511, 108).
    fire.layer->xScale = fire.layer->yScale = view.scale;
    fire.layer->x = view.at.x;
    fire.layer->y = view.at.y;
    fire.layer->alpha = view.alpha;
}

}  // namespace creek
