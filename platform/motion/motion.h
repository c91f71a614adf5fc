// Transitions, timers, per-frame listeners and the clock.
//
// Semantics the game relies on:
// - A transition reads its start values when its delay ends.
// - While two transitions of one property overlap, the one created later sets the value.
// - Completions of one frame arrive in creation order, after every transition has been updated.
// - A 0 ms transition or timer completes on a later frame, never inside the call that made it.
// - A transition that changes nothing visible still times and completes.
// - Removing an object ends its transitions silently (no completion).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/display/display.h"

namespace platform {

// Who started a piece of work, so that a scene can stop all of its own at once. 0 = nobody.
using OwnerId = std::uint64_t;

enum class Ease { linear, inQuad, outQuad, inOutQuad, inElastic, outElastic, inOutElastic, outBounce };
// Penner's curves: t in 0..1 -> progress (elastic curves overshoot).
float ease(Ease curve, float t);

// Every animatable property.
enum class Prop {
    x, y, xScale, yScale, rotation, alpha, width, height,
    tintR, tintG, tintB, tintA,
    x1, y1, x2, y2, x3, y3, x4, y4,                  // corner offsets
    maskX, maskY, maskRotation, maskXScale, maskYScale,
    filterIntensity, filterAmplitude, filterProgress, filterSmoothness,
};
// The property's storage in the object (mask and filter fields are created on first use).
float& propertyOf(DisplayObject& obj, Prop prop);

struct TweenOptions {
    double time = 500;  // ms
    double delay = 0;   // ms
    Ease ease = Ease::linear;
    std::function<void()> onComplete = nullptr;
    OwnerId owner = 0;
};

using TransitionId = std::uint64_t;
using PropTargets = std::vector<std::pair<Prop, float>>;

class Motion {
public:
    // Moves the properties of obj to the targets.
    TransitionId to(const Ptr<DisplayObject>& obj, PropTargets targets, TweenOptions options = {});
    // A timed step with no object: completes after delay + time (used as a clock by idle loops).
    TransitionId wait(double ms, std::function<void()> onComplete, OwnerId owner = 0);

    void cancel(TransitionId id);
    void cancel(const DisplayObject* obj);
    void cancelOwner(OwnerId owner);
    void cancelAll();
    void pause(TransitionId id);
    void pause(const DisplayObject* obj);
    void pauseOwner(OwnerId owner);
    void resume(TransitionId id);
    void resume(const DisplayObject* obj);
    void resumeOwner(OwnerId owner);

    bool isRunning(TransitionId id) const;
    std::size_t count() const { return tweens_.size(); }

    // Called by the engine once a frame.
    void update(double nowMs);
    void setNow(double nowMs) { now_ = nowMs; }

private:
    struct Channel {
        Prop prop;
        float from = 0, to = 0;
    };
    struct Tween {
        TransitionId id = 0;
        Ref<DisplayObject> target;
        const DisplayObject* targetPtr = nullptr;  // for matching only; never dereferenced
        std::uint32_t targetRemovals = 0;          // the target's removal count when made
        bool hasTarget = false;
        std::vector<Channel> channels;
        double createdAt = 0, delay = 0, time = 0;
        double pausedAt = -1, pausedTotal = 0;
        bool started = false;
        bool finished = false;  // completed or cancelled; swept after the update
        bool cancelled = false;
        Ease curve = Ease::linear;
        std::function<void()> onComplete;
        OwnerId owner = 0;
        std::uint64_t frameCreated = 0;
    };
    Tween* find(TransitionId id);
    const Tween* find(TransitionId id) const;
    template <typename Match>
    void cancelWhere(Match match);
    template <typename Match>
    void pauseWhere(Match match, bool pause);
    std::vector<Tween> tweens_;  // in creation order
    TransitionId nextId_ = 1;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    bool inUpdate_ = false;
};

using TimerId = std::uint64_t;

// One-shot (or repeating) timers. They belong to nobody: a scene cancels its own by id.
// A timer fires at most once a frame; timers due in one frame fire in order of their due time, then of
// creation. Cancelling or creating timers from inside a callback is safe.
class Timers {
public:
    // Fires fn after ms; iterations times (0 = for ever), every ms. Counts from the current frame's time.
    TimerId after(double ms, std::function<void()> fn, int iterations = 1);
    void cancel(TimerId id);
    void pause(TimerId id);
    void resume(TimerId id);
    bool isPending(TimerId id) const;
    std::size_t count() const;
    void update(double nowMs);
    void setNow(double nowMs) { now_ = nowMs; }

private:
    struct Timer {
        TimerId id = 0;
        double due = 0, interval = 0, pausedRemaining = -1;
        int remaining = 1;  // 0 = for ever
        bool dead = false;
        std::uint64_t frameCreated = 0;
        std::function<void()> fn;
    };
    Timer* find(TimerId id);
    std::vector<Timer> timers_;  // in creation order
    TimerId nextId_ = 1;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    bool inUpdate_ = false;
};

using ListenerId = std::uint64_t;

// Listeners called once a frame with the frame's time in ms since start; removable from inside.
class FrameListeners {
public:
    ListenerId add(std::function<void(double timeMs)> fn, OwnerId owner = 0);
    void remove(ListenerId id);
    void removeOwner(OwnerId owner);
    std::size_t count() const;
    void update(double nowMs);

private:
    struct Listener {
        ListenerId id;
        OwnerId owner;
        std::function<void(double)> fn;
        bool dead = false;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    bool inUpdate_ = false;
};

}  // namespace platform
