// Particle effects (fire, smoke, water): named particle types fed by named emitters.
// An emitter is a display object (a group holding its particles): it moves, scales, fades and is
// masked with its group. Particles live in the emitter's own coordinates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/system/random.h"

namespace platform {

// Variations are random amounts either side (v ± variation); a start scale below 0 is taken as 0.
// The small per-frame values (velocity change, weight) are per frame at 60 frames a second, so that the
// numbers the scenes pass give a visible effect; every motion is integrated on the clock, not per frame.
struct ParticleType {
    std::vector<std::string> images;  // one picked at random per particle
    float imageWidth = 32, imageHeight = 32;
    float imageAnchorX = 0.5f, imageAnchorY = 0.5f;
    float velocityStart = 100, velocityVariation = 0;  // px/s along the emitter's direction (negative: back)
    float velocityChange = 0;                            // px/s added to the speed each frame
    float directionVariation = 0;                        // degrees either side
    float alphaStart = 1;
    float fadeInSpeed = 0;                       // alpha per second up to 1 (0: stays at alphaStart)
    float fadeOutSpeed = 0, fadeOutDelay = 0;    // alpha per second lost (sign ignored), after delay ms of life
    float scaleStart = 1, scaleVariation = 0, scaleChange = 0;  // scale change per second
    float rotationVariation = 0, rotationChange = 0;            // start rotation ±, spin deg/s
    bool faceMotion = false;                                   // orient along the motion
    float weight = 0;                                          // downward px/s gained each frame; negative rises
    bool emitFromDisc = false;
    float emissionRadius = 0;  // the disc's radius; a point ignores it
    bool killOutsideScreen = false;
    double lifeTime = 2000;  // ms
    BlendMode blendMode = BlendMode::normal;
    Color colorStart{1, 1, 1, 1}, colorEnd{1, 1, 1, 1};  // with colorChange: the tint goes from start to end
    bool colorChange = false;                            // over the life time (else the tint is colorStart)
};

class Emitter : public Group {
public:
    ObjectKind kind() const override { return ObjectKind::emitter; }
    float direction = 0;  // degrees, 0 = right, clockwise
    bool loop = true;
    std::string emitterName;
};

class Particles {
public:
    Particles(Display& display, Random& random) : display_(display), random_(random) {}

    void createType(const std::string& name, ParticleType type);
    // A new emitter at (x, y) in parent (it replaces an emitter of that name).
    Ptr<Emitter> createEmitter(const std::string& name, Group* parent, float x, float y, float direction,
                               bool loop);
    // Feeds a type into an emitter: rate particles a second, for duration ms (0 = for ever), after delay.
    // The first particle leaves at the start of the feed. A looping emitter starts its feeds over when the
    // longest (delay + duration) is done; otherwise a start gives one emission and later starts repeat it.
    void attach(const std::string& emitterName, const std::string& typeName, float rate, double duration,
                double delay);
    void start(const std::string& emitterName);
    void stop(const std::string& emitterName);
    // The shared per-frame update; while stopped, particles and emitters stand still.
    void startUpdates() { updating_ = true; }
    void stopUpdates() {
        updating_ = false;
        last_ = -1;
    }
    bool isUpdating() const { return updating_; }
    // Removes every emitter, type and particle.
    void clearAll();

    std::size_t particleCount() const;
    void update(double nowMs);
    // The screen size, for removal off screen.
    void setScreen(Bounds screen) { screen_ = screen; }

private:
    struct Feed {
        std::string type;
        float rate = 0;
        double duration = 0, delay = 0;
        long long emitted = 0;  // in the current cycle
    };
    struct Live {
        Ref<Image> image;
        std::size_t type = 0;  // index in types_
        double bornAt = 0;
        float speed = 0;           // along (dirX, dirY)
        float fallSpeed = 0;       // downward, from the weight
        float dirX = 0, dirY = 0;
        float scale = 1, rotation = 0;  // at birth
    };
    struct EmitterEntry {
        Ref<Emitter> emitter;
        std::vector<Feed> feeds;
        bool running = false;
        double startedAt = -1;  // of the current cycle; -1: at the next update
        std::vector<Live> live;
    };
    std::size_t typeIndex(const std::string& name) const;  // types_.size() when unknown
    EmitterEntry* entry(const std::string& name);
    void emit(EmitterEntry& e, Emitter& emitter, std::size_t typeIndex, double bornAt, double now);
    void emitDue(EmitterEntry& e, Emitter& emitter, double now);
    // Moves one particle on; false when it is done (life over, faded out, off screen).
    bool move(Live& p, const ParticleType& t, Emitter& emitter, double now, double dt);
    Display& display_;
    Random& random_;
    std::vector<std::pair<std::string, ParticleType>> types_;
    std::vector<std::pair<std::string, EmitterEntry>> emitters_;
    bool updating_ = false;
    double last_ = -1;
    Bounds screen_{0, 0, 1920, 1080};
};

}  // namespace platform
