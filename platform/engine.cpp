#include "platform/engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

Engine::Engine(Backend& backend, System& system, Size deviceSize, std::uint64_t seed)
    : backend(backend),
      system(system),
      deviceSize(deviceSize),
      stage(Group::create()),
      display(backend.images(), backend.textMetrics()),
      input(*stage),
      audio(backend.audioDevice()),
      random(seed),
      particles(display, random) {
    stage->images = &backend.images();
    particles.setScreen({0, 0, deviceSize.width, deviceSize.height});
    double now = backend.now();
    timers.setNow(now);
    motion.setNow(now);
    audio.setNow(now);
}

Engine::~Engine() {
    // Empty the tree first: listeners that hold their own objects let go of them.
    stage->clear();
    motion.cancelAll();
    particles.clearAll();
    audio.stop(0);
}

void Engine::runFrame() {
    const double now = backend.now();
    ++frameCount_;
    timers.setNow(now);
    motion.setNow(now);
    audio.setNow(now);

    backend.pollEvents(*this);
    // Input queued by handlers of this frame's input waits for the next frame.
    std::vector<QueuedInput> events;
    events.swap(queued_);
    for (const QueuedInput& e : events) {
        const bool onScreen = e.x >= 0 && e.x < deviceSize.width && e.y >= 0 && e.y < deviceSize.height;
        if (!e.isTouch) {
            if (onScreen) input.dispatchMouseMove(e.x, e.y);
            continue;
        }
        // Nothing lies outside the picture (a window's bars, beyond a screen's edge) but controls parked
        // there while out of play: a touch that begins there reaches nothing. A touch that began on screen
        // and slides out goes on only to the object holding its focus (a drag past the edge).
        const bool began = e.phase == TouchPhase::began;
        const bool lifts = e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled;
        if (began) {
            if (onScreen)
                touchesDown_.insert(e.touchId);
            else
                touchesDown_.erase(e.touchId);
        }
        const bool down = touchesDown_.contains(e.touchId);
        if (lifts) touchesDown_.erase(e.touchId);
        if (onScreen || (down && input.focus(e.touchId)))
            input.dispatchTouch(e.phase, e.x, e.y, e.touchId, now);
    }
    timers.update(now);
    motion.update(now);
    frames.update(now);
    display.stepSprites(now);
    particles.update(now);
    audio.update(now);
    if (afterHandlers) afterHandlers();
    backend.present(*stage);
}

void Engine::advance(double ms) {
    if (ms <= 0) return;
    auto frames = static_cast<long long>(std::ceil(ms / frameMs - 1e-9));
    for (long long i = 0; i < frames; ++i) {
        backend.advanceClock(frameMs);
        runFrame();
    }
}

void Engine::queueTouch(TouchPhase phase, float x, float y, int touchId) {
    queued_.push_back({true, phase, x, y, touchId});
}

void Engine::queueMouseMove(float x, float y) { queued_.push_back({false, TouchPhase::moved, x, y, 0}); }

void Engine::stopOwner(OwnerId owner) {
    motion.cancelOwner(owner);
    frames.removeOwner(owner);
}

}  // namespace platform
