// Particle effects of a scene (a campfire's flames and smoke, wax bubbles, spray): the particle types in the
// terms the effect tables give them, emitters fed by them in a layer of the scene, and the shared per-frame
// update, all stopped at once by the scene's cleanUp() or earlier by stop() (a fire put out).
//
//     effect_.emplace(kit, layer);                       // layer: a (masked) group of the scene
//     effect_->type("Flame", flame);                     // a ParticleLook
//     effect_->emitter({.name = "E1", .at = {480, 380}, .feeds = {{"Flame", 5, 9999}}});
//
// The library keeps one set of emitters and types for the whole game, so a scene's stop() removes them all;
// every scene change calls the leaving scene's cleanUp() first, so two scenes' effects never meet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/kit/scene_kit.h"

namespace creek {

// A particle type as the effect tables list it. Speeds are per second, delays and lives in ms; weight is the
// library's per-frame pull (negative rises); the colour change is per second, from white.
struct ParticleLook {
    enum class Shape { point = 0, disc = 3 };
    std::vector<std::string> images;
    Size size{32, 32};
    float startVelocity = 0, velocityVariation = 0;
    float startAlpha = 1;
    float fadeInSpeed = 0;
    float fadeOutSpeed = 0, fadeOutDelay = 0;
    float startScale = 1, scaleVariation = 0;
    float scaleInSpeed = 0;
    float rotationVariation = 0, rotationChange = 0;
    float weight = 0;
    Shape emissionShape = Shape::point;
    float emissionRadius = 0;  // a disc's; a point has none
    bool killOutsideScreen = false;
    double lifeTime = 2000;
    platform::BlendMode blending = platform::BlendMode::normal;
    std::optional<platform::Color> colourChange{};  // r, g, b per second (alpha unused)
};

// The library's type for a look.
platform::ParticleType particleType(const ParticleLook& look);

// A type fed into an emitter: `rate` particles a second for `duration` ms after `delay`.
struct ParticleFeed {
    std::string type;
    float rate = 0;
    double duration = 0;
    double delay = 0;
};

struct EmitterPlan {
    std::string name;
    Pos at{};             // in the layer's coordinates
    float direction = 0;  // degrees, 0 up, clockwise (flames and smoke rise)
    bool loop = true;     // the feeds start over when the longest is done
    std::vector<ParticleFeed> feeds{};
};

class ParticleEffect {
  public:
    // The effect's emitters go into `layer`; the scene's cleanUp() stops it.
    ParticleEffect(SceneKit& kit, platform::Ptr<platform::Group> layer);
    ParticleEffect(const ParticleEffect&) = delete;
    ParticleEffect& operator=(const ParticleEffect&) = delete;

    void type(const std::string& name, const ParticleLook& look);
    // Creates the emitter, attaches its feeds, starts it and the shared update.
    platform::Ptr<platform::Emitter> emitter(const EmitterPlan& plan);
    // Stops the shared update and removes every emitter, type and particle; later calls do nothing until a
    // type or an emitter is made again.
    void stop();
    bool running() const { return running_; }

    platform::Ptr<platform::Group> layer;

  private:
    SceneKit& kit_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool running_ = false;
};

}  // namespace creek
