// Particle effects of a scene (a campfire's flames and smoke, wax bubbles, spray, a trail of smoke): the
// particle types, emitters fed by them in a layer of the scene, and the shared per-frame update, all stopped
// at once by the scene's cleanUp() or earlier by stop() (a fire put out).
//
//     effect_.emplace(kit, layer);                       // layer: a (masked) group of the scene
//     effect_->type("Flame", flame);                     // a ParticleLook, or the library's own type
//     effect_->emitter({.name = "E1", .at = {480, 380}, .feeds = {{"Flame", 5, 9999}}});
//     effect_->play(firepitRoomFire());                  // or a whole effect from its table
//
// Directions are headings, as the art has them: 0 points up and angles turn clockwise (90 is right, -45 up
// and to the left), so a negative start velocity sends particles the opposite way.
//
// The library keeps one set of emitters and types for the whole game, so a scene's stop() removes them all;
// every scene change calls the leaving scene's cleanUp() first, so two scenes' effects never meet.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/particles/particles.h"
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

// The library's direction (0 right, clockwise) for a heading (0 up, clockwise).
inline float particleDirection(float heading) { return heading - 90; }

// A type fed into an emitter: `rate` particles a second for `duration` ms (0: for ever) after `delay`.
struct ParticleFeed {
    std::string type;
    float rate = 0;
    double duration = 0;
    double delay = 0;
};

struct EmitterPlan {
    std::string name;
    Pos at{};             // in the layer's coordinates
    float direction = 0;  // a heading (flames and smoke rise)
    bool loop = true;     // the feeds start over when the longest is done
    std::vector<ParticleFeed> feeds{};
};

// A whole effect as a table: the types it uses and the emitters that feed them, so that a scene (or a
// distant view of the same effect in another scene) starts it with one call.
struct ParticleTable {
    std::vector<std::pair<std::string, platform::ParticleType>> types;
    std::vector<EmitterPlan> emitters;
};

class ParticleEffect {
  public:
    // The effect's emitters go into `layer` (none: the scene's view); the scene's cleanUp() stops it.
    explicit ParticleEffect(SceneKit& kit, platform::Ptr<platform::Group> layer = nullptr);
    ParticleEffect(const ParticleEffect&) = delete;
    ParticleEffect& operator=(const ParticleEffect&) = delete;

    void type(const std::string& name, const ParticleLook& look);
    void type(const std::string& name, platform::ParticleType type);
    // Creates the emitter in `parent` (none: the layer), attaches its feeds, starts it and the shared update.
    platform::Ptr<platform::Emitter> emitter(const EmitterPlan& plan, platform::Group* parent = nullptr);
    // The same, but the emitter waits, fed, until start() (a burst of spray at each impact).
    platform::Ptr<platform::Emitter> standby(const EmitterPlan& plan, platform::Group* parent = nullptr);
    // Starts (or starts again) an emitter, with the shared update on; after stop() nothing starts again.
    void start(const std::string& emitterName);
    // Creates the table's types, then its emitters, in its order, each started; returns the emitters.
    std::vector<platform::Ptr<platform::Emitter>> play(const ParticleTable& table,
                                                       platform::Group* parent = nullptr);
    // Stops the shared update and removes every emitter, type and particle; later calls do nothing until a
    // type or an emitter is made again.
    void stop();
    bool running() const { return running_; }

    platform::Ptr<platform::Group> layer;

  private:
    platform::Group* into(platform::Group* parent) const;

    SceneKit& kit_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool running_ = false;
};

}  // namespace creek
