// The engine: one display tree, its clock and the services every scene uses, stepped frame by frame.
//
// Each frame, in this order: input events, due timers, transitions (updated, then completions in
// creation order), per-frame listeners, sprites, particles, audio fades and callbacks, the end-of-handlers
// hook, drawing.
// 60 frames a second; the headless backend steps whole frames on a virtual clock and never sleeps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/display/display.h"
#include "platform/display/services.h"
#include "platform/input/input.h"
#include "platform/motion/motion.h"
#include "platform/particles/particles.h"
#include "platform/system/random.h"
#include "platform/system/system.h"

namespace platform {

inline constexpr double frameMs = 1000.0 / 60.0;

class Engine;

// What a backend supplies: art and text services, a sound device, input, a clock and drawing.
class Backend {
public:
    virtual ~Backend() = default;
    virtual ImageLibrary& images() = 0;
    virtual TextMetrics& textMetrics() = 0;
    virtual AudioDevice& audioDevice() = 0;
    // Moves pending window/device events into engine.queueTouch / queueMouseMove.
    virtual void pollEvents(Engine& engine) = 0;
    // Milliseconds since start.
    virtual double now() const = 0;
    // Headless: moves the virtual clock on. Window: waits for the next frame (vsync).
    virtual void advanceClock(double ms) = 0;
    // Draws the tree (a headless backend may draw nothing).
    virtual void present(Group& root) = 0;
    // Writes the current picture of the tree as PNG; false when it cannot.
    virtual bool screenshot(Group& root, const std::filesystem::path& file) = 0;
    virtual bool quitRequested() const { return false; }
};

class Engine {
public:
    Engine(Backend& backend, System& system, Size deviceSize, std::uint64_t seed = 1);
    ~Engine();

    Backend& backend;
    System& system;
    const Size deviceSize;
    Ptr<Group> stage;  // the root, in device pixels
    Display display;
    Motion motion;
    Timers timers;
    FrameListeners frames;
    Input input;
    Audio audio;
    Random random;
    Particles particles;

    double now() const { return backend.now(); }
    std::uint64_t frameCount() const { return frameCount_; }

    // Runs once every handler of a frame has run, before the drawing: what the frame's handlers changed
    // stands complete here (the game commits its saves).
    std::function<void()> afterHandlers;

    // One frame at the backend's current time.
    void runFrame();
    // Headless: advances the clock by ms in whole frames, running each.
    void advance(double ms);

    // Input from the backend (or a script), delivered at the start of the next frame. Points outside the
    // device's picture reach nothing, but for a touch begun on screen, which goes on to its focus holder.
    void queueTouch(TouchPhase phase, float x, float y, int touchId = 0);
    void queueMouseMove(float x, float y);

    // A fresh owner id for a scene's own work.
    OwnerId newOwner() { return ++lastOwner_; }
    // Stops the transitions and per-frame listeners that owner started.
    void stopOwner(OwnerId owner);

private:
    struct QueuedInput {
        bool isTouch;
        TouchPhase phase;
        float x, y;
        int touchId;
    };
    std::vector<QueuedInput> queued_;
    std::set<int> touchesDown_;  // touches that began on screen and have not ended
    std::uint64_t frameCount_ = 0;
    OwnerId lastOwner_ = 0;
};

}  // namespace platform
