/*
 * Keeps a self-renewing animation going: start() runs the cycle, the cycle schedules its steps
 * through to() and after(), and its last completion calls next() to run it again. Stopping works
 * in two ways: transitions are ended by the ids that to() collects, while timers still fire but
 * find the running flag cleared.
 */
#include "world/kit/idle_loop.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/scene.h"

namespace creek {

IdleLoop::IdleLoop(Scene& scene, Cycle cycle, StopBy stopBy)
    : scene_(scene), cycle_(std::move(cycle)), stopBy_(stopBy) {}

void IdleLoop::start() {
    running_ = true;
    cycle_(*this);
}

void IdleLoop::next() {
    if (running_) cycle_(*this);
}

void IdleLoop::stop() {
    running_ = false;
    auto& motion = scene_.game.engine.motion;
    for (auto id : transitions_) {
        if (stopBy_ == StopBy::pause)
            motion.pause(id);
        else
            motion.cancel(id);
    }
    transitions_.clear();
}

platform::TransitionId IdleLoop::to(const platform::Ptr<platform::DisplayObject>& obj,
                                    platform::PropTargets targets, platform::TweenOptions options) {
    auto& motion = scene_.game.engine.motion;
    // Finished steps of earlier cycles are forgotten, so the list stays as short as one cycle.
    std::erase_if(transitions_, [&motion](auto id) { return !motion.isRunning(id); });
    // The scene's owner replaces whatever owner the caller put in the options.
    options.owner = scene_.owner;
    const auto id = motion.to(obj, std::move(targets), std::move(options));
    transitions_.push_back(id);
    return id;
}

void IdleLoop::after(double ms, std::function<void()> fn) {
    scene_.after(ms, [this, fn = std::move(fn)] {
        if (running_) fn();
    });
}

int IdleLoop::random(int lo, int hi) { return scene_.game.engine.random.uniform(lo, hi); }

IdleLoop::Cycle blinking(platform::Ptr<platform::DisplayObject> image) {
    return [image = std::move(image)](IdleLoop& loop) {
        const double wait = loop.random(3000, 5000);
        loop.to(image, {{platform::Prop::alpha, 1}}, {.time = 50, .delay = wait});
        // With a wait of 4000 the image is fully shown at 4050, starts to fade at 4100 and is gone
        // at 4200, when the next wait is drawn.
        loop.to(image, {{platform::Prop::alpha, 0}},
                {.time = 100, .delay = wait + 100, .onComplete = [&loop] { loop.next(); }});
    };
}

}  // namespace creek
