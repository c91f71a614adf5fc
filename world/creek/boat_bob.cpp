/*
 * Keeps a boat rocking and dipping through a chain of tweens that renews itself. cycle() queues a
 * whole round of delayed steps at once, and the completion of the last rocking step calls cycle()
 * again while running_ holds. The ids of rocks and dips are kept in separate lists, so the dip can
 * be cancelled without breaking the chain, which hangs on the rocking alone.
 */
#include "world/creek/boat_bob.h"

#include <algorithm>

namespace creek {

BoatBob::BoatBob(SceneKit& kit, platform::Ptr<platform::DisplayObject> rocking,
                 platform::Ptr<platform::DisplayObject> bobbing, BobRanges ranges, bool cancelOnCleanUp)
    : kit_(kit), rocking_(rocking), bobbing_(bobbing), ranges_(ranges) {
    kit.onCleanUp([this, cancelOnCleanUp] {
        if (cancelOnCleanUp)
            stop();
        else
            endAfterCycle();
    });
}

void BoatBob::start() {
    // A second start() during a run would set another chain of cycles going on top of the first.
    if (running_) return;
    running_ = true;
    cycle();
}

void BoatBob::stop() {
    running_ = false;
    cancel(rocks_);
    cancel(dips_);
}

void BoatBob::stopDipping() {
    dipping_ = false;
    cancel(dips_);
}

platform::TransitionId BoatBob::to(const platform::Ptr<platform::DisplayObject>& obj, PropTargets targets,
                                   TweenOptions options, std::vector<platform::TransitionId>& ids) {
    auto& motion = kit_.game.engine.motion;
    // Ids of tweens that have ended are dropped first, so the list doesn't grow with every cycle.
    std::erase_if(ids, [&motion](auto id) { return !motion.isRunning(id); });
    const auto id = kit_.to(obj, std::move(targets), std::move(options));
    ids.push_back(id);
    return id;
}

void BoatBob::cancel(std::vector<platform::TransitionId>& ids) {
    for (auto id : ids) kit_.game.engine.motion.cancel(id);
    ids.clear();
}

void BoatBob::cycle() {
    auto rocking = rocking_.lock();
    // Once the rocking object is gone no step is queued, so no completion calls back and the chain
    // ends.
    if (!running_ || !rocking) return;
    const float a = float(kit_.random(ranges_.tiltA[0], ranges_.tiltA[1]));
    const float b = float(kit_.random(ranges_.tiltB[0], ranges_.tiltB[1]));
    const float d = float(kit_.random(ranges_.depth[0], ranges_.depth[1]));
    const float tilts[] = {a, 0, b, 0, b, 0};
    for (int step = 0; step < 6; ++step) {
        // Even steps tilt and odd steps level: step 2 runs from 1000 to 1500 ms towards b, step 3
        // is level again at 2000, and step 5 ends the cycle at 3000.
        TweenOptions options{
            .time = 500, .delay = 500.0 * step, .ease = step % 2 ? Ease::outQuad : Ease::inQuad};
        if (step == 5) {
            options.onComplete = [this] {
                if (running_) cycle();
            };
        }
        to(rocking, {{Prop::rotation, tilts[step]}}, std::move(options), rocks_);
    }
    if (auto bobbing = bobbing_.lock(); bobbing && dipping_) {
        to(bobbing, {{Prop::y, d}}, {.time = 1000, .ease = Ease::inQuad}, dips_);
        to(bobbing, {{Prop::y, 0}}, {.time = 2000, .delay = 1000, .ease = Ease::outElastic}, dips_);
    }
}

}  // namespace creek
