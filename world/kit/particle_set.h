// A scene's particle effects (smoke, splashes, fire): its emitters and particle types, made through the
// engine's particle library, with the shared per-frame update switched on while they play and everything
// removed by the scene's cleanUp(), or earlier by clear().
//
//     ParticleSet smoke(kit);
//     auto emitter = smoke.emitter("E1", smokeGroup.get(), {0, 0}, 0, true);
//     smoke.type("Smoke", {.images = {"images/smoke6.png"}, ...});
//     smoke.feed("E1", "Smoke", 6, 9999, 0);
//     smoke.start("E1");
//
// Headings are the art's: 0 points up and angles turn clockwise (90 is right, -45 up and to the left), so a
// negative start velocity sends particles the opposite way.
#pragma once

#include <string>
#include <vector>

#include "platform/particles/particles.h"
#include "world/kit/scene_kit.h"

namespace creek {

// The library's direction (0 right, clockwise) for an art heading (0 up, clockwise).
inline float particleDirection(float heading) { return heading - 90; }

class ParticleSet {
  public:
    explicit ParticleSet(SceneKit& kit);
    ParticleSet(const ParticleSet&) = delete;
    ParticleSet& operator=(const ParticleSet&) = delete;

    // A new emitter in `parent` at `at` (design units), aimed along `heading`; its own marker is not drawn.
    platform::Ptr<platform::Emitter> emitter(const std::string& name, platform::Group* parent, Pos at,
                                             float heading, bool loop);
    void type(const std::string& name, platform::ParticleType type);
    // rate particles a second for duration ms, after delay ms.
    void feed(const std::string& emitterName, const std::string& typeName, float rate, double duration,
              double delay = 0);
    // Starts (or starts again) an emitter, with the shared update on.
    void start(const std::string& emitterName);
    // Stops the shared update and removes every emitter, type and particle.
    void clear();

  private:
    SceneKit& kit_;
    bool cleared_ = false;
};

}  // namespace creek
