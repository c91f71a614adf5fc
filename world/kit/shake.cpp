/*
 * Construction records the target's position and registers frame() as a per-frame listener.
 * Offsets are added to that recorded position, not to the current one, so they don't accumulate; a
 * nonzero listener_ marks the shake as running.
 */
#include "world/kit/shake.h"

namespace creek {

Shake::Shake(SceneKit& kit, platform::Ptr<platform::DisplayObject> target, ShakeSettings settings)
    : kit_(kit), target_(target), settings_(settings), restX_(target->x), restY_(target->y) {
    listener_ = kit_.everyFrame([this](double) { frame(); });
}

void Shake::frame() {
    auto target = target_.lock();
    if (!target) return stop();
    const float a = settings_.amplitude;
    target->x = restX_ + a * float(kit_.random(-settings_.rangeX, settings_.rangeX));
    target->y = restY_ + a * float(kit_.random(-settings_.rangeY, settings_.rangeY));
    if (settings_.change > 0) {
        // The test comes before the addition, so the last step can pass the limit: from 0.5 with
        // change 0.4 and limit 1, the amplitude goes to 0.9, then 1.3, and stays there.
        if (a < settings_.limit) settings_.amplitude = a + settings_.change;
    } else if (settings_.change < 0) {
        settings_.amplitude = a + settings_.change;
        if (settings_.amplitude <= 0) stop();
    }
}

void Shake::stop() {
    if (listener_ == 0) return;
    kit_.game.engine.frames.remove(listener_);
    listener_ = 0;
}

void Shake::stopAtRest() {
    stop();
    if (auto target = target_.lock()) {
        target->x = restX_;
        target->y = restY_;
    }
}

}  // namespace creek
