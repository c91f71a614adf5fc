// An idle loop (a cat's blinking, meowing, breathing): cycles that draw their random durations, schedule
// their steps as delayed transitions and their sounds as one-shot timers, and start the next cycle from the
// completion of the last transition. A running flag, cleared when the loop stops, makes a late cycle or a
// late sound timer do nothing.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine.h"

namespace creek {

class Scene;

class IdleLoop {
  public:
    using Cycle = std::function<void(IdleLoop&)>;
    // How stop() ends the loop's pending transitions: cancelled, or paused where they are.
    enum class StopBy { cancel, pause };

    IdleLoop(Scene& scene, Cycle cycle, StopBy stopBy);
    IdleLoop(const IdleLoop&) = delete;
    IdleLoop& operator=(const IdleLoop&) = delete;

    bool running() const { return running_; }
    // Sets the flag and runs the first cycle at once.
    void start();
    // Runs the next cycle if the loop still runs (call it from the last completion of a cycle).
    void next();
    // Clears the flag and ends the loop's pending transitions.
    void stop();

    // A transition of this loop, ended by stop().
    platform::TransitionId to(const platform::Ptr<platform::DisplayObject>& obj,
                              platform::PropTargets targets, platform::TweenOptions options = {});
    // A one-shot timer of this loop: does nothing if the loop has stopped when it fires.
    void after(double ms, std::function<void()> fn);
    // A whole number from lo to hi, both included.
    int random(int lo, int hi);

  private:
    Scene& scene_;
    Cycle cycle_;
    StopBy stopBy_;
    bool running_ = false;
    std::vector<platform::TransitionId> transitions_;
};

// A blink (a cat's eyes): the image shows over 50 ms after a random wait of 3000 to 5000 ms and goes over 100
// ms starting 100 ms later; the next blink is drawn once it has gone.
IdleLoop::Cycle blinking(platform::Ptr<platform::DisplayObject> image);

}  // namespace creek
