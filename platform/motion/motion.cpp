/*
 * Runs time-based work from one frame clock: tweens, timers and per-frame callbacks. Each class
 * keeps its records in a vector in creation order, with ids that grow, and its update runs the
 * user callbacks with inUpdate_ set. While that flag is up, a removal just marks the record and a
 * sweep at the end of the update erases it, so callbacks may cancel or add work. New tweens and
 * timers count from now_, the time given by the last update or setNow.
 */
#include "platform/motion/motion.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

namespace {

// Frame times are sums of 1000/60: compare them with a little slack so that a step due at 3000 ms
// happens in the frame stamped 3000 ms.
constexpr double timeSlack = 1e-6;

constexpr double pi = 3.14159265358979323846;

// The entry with this id in a list kept in creation order (so in id order), or nullptr.
template <typename Entry, typename Id>
Entry* findById(std::vector<Entry>& list, Id id) {
    // New records go to the back with larger ids and erase_if keeps the order, so the binary
    // search holds; inserting elsewhere would break it. The pointer lasts until the vector next
    // grows or erases.
    auto it = std::lower_bound(list.begin(), list.end(), id, [](const Entry& e, Id v) { return e.id < v; });
    return it != list.end() && it->id == id ? &*it : nullptr;
}

// A sine wave around 1 that shrinks by 2^(-10t). The quarter-period shift makes the wave start at
// -1, so the result starts at 0. At t = 1 with period 0.3 it is still about 1.0005, which is why
// ease returns the end points itself.
double elasticOut(double t, double period) {
    double s = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * pi / period) + 1;
}

// Four parabolas that meet at 1, where the impacts are. At t = 2/2.75 the second gives 7.5625 *
// (0.5/2.75)^2 + 0.75 = 0.25 + 0.75 = 1, and the third starts from the same value. The added
// constants are the low points of the rebounds.
double bounceOut(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

}  // namespace

float ease(Ease curve, float tf) {
    double t = std::clamp(static_cast<double>(tf), 0.0, 1.0);
    switch (curve) {
        case Ease::linear:
            return static_cast<float>(t);
        case Ease::inQuad:
            return static_cast<float>(t * t);
        case Ease::outQuad:
            return static_cast<float>(t * (2 - t));
        case Ease::inOutQuad:
            return static_cast<float>(t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t);
        case Ease::inElastic:
            if (t <= 0 || t >= 1) return static_cast<float>(t);
            return static_cast<float>(1 - elasticOut(1 - t, 0.3));
        case Ease::outElastic:
            if (t <= 0 || t >= 1) return static_cast<float>(t);
            return static_cast<float>(elasticOut(t, 0.3));
        case Ease::inOutElastic: {
            if (t <= 0 || t >= 1) return static_cast<float>(t);
            // Penner's form with the period 0.3 * 1.5 over the doubled time.
            double p = 0.45, s = p / 4, u = 2 * t - 1;
            double wave = std::sin((u - s) * 2 * pi / p);
            if (u < 0) return static_cast<float>(-0.5 * std::pow(2, 10 * u) * wave);
            return static_cast<float>(0.5 * std::pow(2, -10 * u) * wave + 1);
        }
        case Ease::outBounce:
            return static_cast<float>(bounceOut(t));
    }
    return static_cast<float>(t);
}

// Motion::update reads start values and writes new ones through this one switch. A Prop without a
// case here would end up at x.
float& propertyOf(DisplayObject& obj, Prop prop) {
    auto maskOf = [&obj]() -> Mask& {
        // Even reading a mask property creates the mask, since the returned reference needs
        // storage to point at.
        if (!obj.mask) obj.mask.emplace();
        return *obj.mask;
    };
    switch (prop) {
        case Prop::x:
            return obj.x;
        case Prop::y:
            return obj.y;
        case Prop::xScale:
            return obj.xScale;
        case Prop::yScale:
            return obj.yScale;
        case Prop::rotation:
            return obj.rotation;
        case Prop::alpha:
            return obj.alpha;
        case Prop::width:
            return obj.width;
        case Prop::height:
            return obj.height;
        case Prop::tintR:
            return obj.tint.r;
        case Prop::tintG:
            return obj.tint.g;
        case Prop::tintB:
            return obj.tint.b;
        case Prop::tintA:
            return obj.tint.a;
        case Prop::x1:
            return obj.path.x1;
        case Prop::y1:
            return obj.path.y1;
        case Prop::x2:
            return obj.path.x2;
        case Prop::y2:
            return obj.path.y2;
        case Prop::x3:
            return obj.path.x3;
        case Prop::y3:
            return obj.path.y3;
        case Prop::x4:
            return obj.path.x4;
        case Prop::y4:
            return obj.path.y4;
        case Prop::maskX:
            return maskOf().x;
        case Prop::maskY:
            return maskOf().y;
        case Prop::maskRotation:
            return maskOf().rotation;
        case Prop::maskXScale:
            return maskOf().xScale;
        case Prop::maskYScale:
            return maskOf().yScale;
        case Prop::filterIntensity:
            return obj.filter.intensity;
        case Prop::filterAmplitude:
            return obj.filter.amplitude;
        case Prop::filterProgress:
            return obj.filter.progress;
        case Prop::filterSmoothness:
            return obj.filter.smoothness;
    }
    return obj.x;
}

// ---- Motion ----

TransitionId Motion::to(const Ptr<DisplayObject>& obj, PropTargets targets, TweenOptions options) {
    if (!obj) return 0;
    Tween t;
    t.id = nextId_++;
    t.target = obj;
    t.targetPtr = obj.get();
    // If the object is removed later, this count no longer matches and the tween ends, even when
    // the object has been put back by then.
    t.targetRemovals = obj->removals();
    t.hasTarget = true;
    for (const auto& [prop, value] : targets) t.channels.push_back({prop, 0, value});
    t.createdAt = now_;
    t.delay = std::max(options.delay, 0.0);
    t.time = std::max(options.time, 0.0);
    t.curve = options.ease;
    t.onComplete = std::move(options.onComplete);
    t.owner = options.owner;
    // update skips a tween whose frame number is not below the current one. One made by a callback
    // in frame 7 is first stepped in frame 8, even with a time of 0.
    t.frameCreated = frame_;
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

// Leaves hasTarget false and channels empty, so update skips the target checks and writes no
// property, but the clock, pause and completion steps are the same as for a tween.
TransitionId Motion::wait(double ms, std::function<void()> onComplete, OwnerId owner) {
    Tween t;
    t.id = nextId_++;
    t.createdAt = now_;
    t.time = std::max(ms, 0.0);
    t.onComplete = std::move(onComplete);
    t.owner = owner;
    t.frameCreated = frame_;
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

Motion::Tween* Motion::find(TransitionId id) { return findById(tweens_, id); }

const Motion::Tween* Motion::find(TransitionId id) const { return const_cast<Motion*>(this)->find(id); }

// Tests cancelled, not finished, because a tween may have finished in this frame with its callback
// still queued. Setting the flag on it makes update drop that callback.
template <typename Match>
void Motion::cancelWhere(Match match) {
    for (Tween& t : tweens_) {
        if (!t.cancelled && match(t)) {
            t.finished = true;
            t.cancelled = true;
        }
    }
    // During an update the sweep at its end removes them (a callback may be running).
    if (!inUpdate_) std::erase_if(tweens_, [](const Tween& t) { return t.finished; });
}

// A pause moves the start later by its own length. A tween made at 1000, paused at 1200 and
// resumed at 1500 gets pausedTotal 300; with no delay its start becomes 1300, so at 1600 it has
// run 300 ms. A second pause keeps the first mark.
template <typename Match>
void Motion::pauseWhere(Match match, bool pause) {
    for (Tween& t : tweens_) {
        if (t.finished || !match(t)) continue;
        if (pause && t.pausedAt < 0) {
            t.pausedAt = now_;
        } else if (!pause && t.pausedAt >= 0) {
            t.pausedTotal += now_ - t.pausedAt;
            t.pausedAt = -1;
        }
    }
}

void Motion::cancel(TransitionId id) {
    cancelWhere([id](const Tween& t) { return t.id == id; });
}
// hasTarget keeps a null pointer from matching waits, whose targetPtr is null too.
void Motion::cancel(const DisplayObject* obj) {
    cancelWhere([obj](const Tween& t) { return t.hasTarget && t.targetPtr == obj; });
}
void Motion::cancelOwner(OwnerId owner) {
    cancelWhere([owner](const Tween& t) { return t.owner == owner; });
}
void Motion::cancelAll() {
    cancelWhere([](const Tween&) { return true; });
}
void Motion::pause(TransitionId id) {
    pauseWhere([id](const Tween& t) { return t.id == id; }, true);
}
void Motion::pause(const DisplayObject* obj) {
    pauseWhere([obj](const Tween& t) { return t.hasTarget && t.targetPtr == obj; }, true);
}
void Motion::pauseOwner(OwnerId owner) {
    pauseWhere([owner](const Tween& t) { return t.owner == owner; }, true);
}
void Motion::resume(TransitionId id) {
    pauseWhere([id](const Tween& t) { return t.id == id; }, false);
}
void Motion::resume(const DisplayObject* obj) {
    pauseWhere([obj](const Tween& t) { return t.hasTarget && t.targetPtr == obj; }, false);
}
void Motion::resumeOwner(OwnerId owner) {
    pauseWhere([owner](const Tween& t) { return t.owner == owner; }, false);
}

// Paused tweens and those still in their delay count as running; one whose completion callback is
// being called does not.
bool Motion::isRunning(TransitionId id) const {
    const Tween* t = find(id);
    return t && !t->finished;
}

// Steps the tweens first and runs callbacks second. No completion callback runs in the first pass,
// so the reference into tweens_ stays valid there.
void Motion::update(double nowMs) {
    now_ = nowMs;
    ++frame_;
    inUpdate_ = true;
    std::vector<std::pair<TransitionId, std::function<void()>>> completed;

    // Creation order, so that of two transitions of one property the later one writes last.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = tweens_[i];
        if (t.finished || t.frameCreated >= frame_ || t.pausedAt >= 0) continue;
        Ptr<DisplayObject> target;
        if (t.hasTarget) {
            target = t.target.lock();
            if (!target || target->isRemoved() || target->removals() != t.targetRemovals) {
                t.finished = t.cancelled = true;  // removed: ends silently
                continue;
            }
        }
        // Made at 1000 with delay 200 and time 500, a tween starts at 1200 and ends at 1700; at
        // 1450 the curve gets 0.5.
        double start = t.createdAt + t.delay + t.pausedTotal;
        if (now_ + timeSlack < start) continue;
        if (!t.started) {
            // Start values are read once, on the first frame at or after the start. If that frame
            // is late, the time already gone still counts, so the end does not move.
            t.started = true;
            if (target) {
                for (Channel& c : t.channels) c.from = propertyOf(*target, c.prop);
            }
        }
        // Testing for a zero time first keeps the division below from dividing by zero.
        bool done = t.time <= 0 || now_ + timeSlack >= start + t.time;
        float e = done ? 1.f : ease(t.curve, static_cast<float>((now_ - start) / t.time));
        if (target) {
            // A finished move lands exactly on its target: from + (to - from) * 1 can be off by a rounding step.
            for (const Channel& c : t.channels)
                propertyOf(*target, c.prop) = done ? c.to : c.from + (c.to - c.from) * e;
        }
        if (done) {
            t.finished = true;
            // Keeps the id, not a pointer, because a callback may add tweens and move the vector.
            // The tween stays listed until the sweep, so its cancelled flag can still be read.
            if (t.onComplete) completed.emplace_back(t.id, std::move(t.onComplete));
        }
    }

    // Completions after every update, in creation order; one cancelled by an earlier callback is dropped.
    for (auto& [id, fn] : completed) {
        const Tween* t = find(id);
        if (t && t->cancelled) continue;
        fn();
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.finished; });
    inUpdate_ = false;
}

// ---- Timers ----

TimerId Timers::after(double ms, std::function<void()> fn, int iterations) {
    Timer t;
    t.id = nextId_++;
    t.interval = std::max(ms, 0.0);
    t.due = now_ + t.interval;
    // A negative count becomes 0, which repeats until cancelled.
    t.remaining = std::max(iterations, 0);
    t.frameCreated = frame_;
    t.fn = std::move(fn);
    timers_.push_back(std::move(t));
    return timers_.back().id;
}

Timers::Timer* Timers::find(TimerId id) { return findById(timers_, id); }

void Timers::cancel(TimerId id) {
    Timer* t = find(id);
    if (!t) return;
    t->dead = true;
    if (!inUpdate_) std::erase_if(timers_, [](const Timer& x) { return x.dead; });
}

void Timers::pause(TimerId id) {
    Timer* t = find(id);
    // Stores the time left: a timer due at 500 and paused at 300 keeps 200, and a resume at 1000
    // makes it due at 1200. An overdue one keeps 0.
    if (t && !t->dead && t->pausedRemaining < 0) t->pausedRemaining = std::max(t->due - now_, 0.0);
}

void Timers::resume(TimerId id) {
    Timer* t = find(id);
    if (t && !t->dead && t->pausedRemaining >= 0) {
        t->due = now_ + t->pausedRemaining;
        t->pausedRemaining = -1;
    }
}

bool Timers::isPending(TimerId id) const {
    auto* t = const_cast<Timers*>(this)->find(id);
    return t && !t->dead;
}

std::size_t Timers::count() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; }));
}

void Timers::update(double nowMs) {
    now_ = nowMs;
    ++frame_;
    inUpdate_ = true;
    std::vector<TimerId> due;
    for (const Timer& t : timers_) {
        if (!t.dead && t.pausedRemaining < 0 && t.frameCreated < frame_ && now_ + timeSlack >= t.due) {
            due.push_back(t.id);
        }
    }
    // find cannot return null here, as nothing has been erased since the ids were collected.
    std::stable_sort(due.begin(), due.end(),
                     [this](TimerId a, TimerId b) { return find(a)->due < find(b)->due; });
    for (TimerId id : due) {
        Timer* t = find(id);
        if (!t || t->dead || t->pausedRemaining >= 0) continue;  // cancelled or paused by an earlier callback
        // The last call marks the timer dead before fn runs, so isPending is false inside it. A
        // count of 3 goes 3, 2, 1 and gives three calls; 0 is not lowered.
        if (t->remaining == 1) {
            t->dead = true;
        } else {
            if (t->remaining > 1) --t->remaining;
            // Adds to the old due time, not to now_, so lateness does not build up: with an
            // interval of 100, a call due at 100 but made at 116 is next due at 200.
            t->due += t->interval;
        }
        // The callback may add timers (the vector may move): call a moved-out copy, then put it back.
        std::function<void()> fn = std::move(t->fn);
        fn();
        if (Timer* again = find(id); again && !again->dead) again->fn = std::move(fn);
    }
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
    inUpdate_ = false;
}

// ---- Per-frame listeners ----

ListenerId FrameListeners::add(std::function<void(double timeMs)> fn, OwnerId owner) {
    listeners_.push_back({nextId_, owner, std::move(fn), false});
    return nextId_++;
}

void FrameListeners::remove(ListenerId id) {
    for (Listener& l : listeners_) {
        if (l.id == id) l.dead = true;
    }
    if (!inUpdate_) std::erase_if(listeners_, [](const Listener& l) { return l.dead; });
}

void FrameListeners::removeOwner(OwnerId owner) {
    for (Listener& l : listeners_) {
        if (l.owner == owner) l.dead = true;
    }
    if (!inUpdate_) std::erase_if(listeners_, [](const Listener& l) { return l.dead; });
}

std::size_t FrameListeners::count() const {
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.dead; }));
}

void FrameListeners::update(double nowMs) {
    inUpdate_ = true;
    // Listeners added during this update are first called next frame.
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (listeners_[i].dead) continue;
        // Indexes afresh after the call, because a callback may add listeners and move the vector.
        // Holding the function in a local keeps it alive while it runs, even if the listener
        // removes itself.
        std::function<void(double)> fn = std::move(listeners_[i].fn);
        fn(nowMs);
        if (!listeners_[i].dead) listeners_[i].fn = std::move(fn);
    }
    std::erase_if(listeners_, [](const Listener& l) { return l.dead; });
    inUpdate_ = false;
}

}  // namespace platform
