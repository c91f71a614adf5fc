// A camera shake: each frame the shaken object (the scene's group, or a group inside it) is put at its place
// plus the amplitude times a random whole number, drawn anew for x and for y, from -rangeX to rangeX and from
// -rangeY to rangeY; then the amplitude changes by `change`. A growing shake grows while it is below `limit`; a
// dying one (change below 0) ends itself in the frame in which the amplitude reaches 0 or less.
//
//     kit.shake(view, {.amplitude = 25, .change = -0.5});                  // a blast dying down in 50 frames
//     auto& rumble = kit.shake(wagon, {.change = 0.025, .rangeY = 4});     // a rumble that builds up
//     ...
//     rumble.stop();                                                       // it keeps its last offset
//
// Where a shake grows before it is applied, start it at one step (amplitude = change). The shake is stopped
// by the scene's cleanUp() like any other per-frame listener of the visit.
#pragma once

#include <limits>

#include "world/kit/scene_kit.h"

namespace creek {

struct ShakeSettings {
    float amplitude = 1;
    float change = 0;  // added each frame after the offset is set
    float limit = std::numeric_limits<float>::max();
    int rangeX = 1, rangeY = 1;
};

class Shake {
  public:
    Shake(SceneKit& kit, platform::Ptr<platform::DisplayObject> target, ShakeSettings settings);
    Shake(const Shake&) = delete;
    Shake& operator=(const Shake&) = delete;

    // Ends the shake where it is (the object keeps its last offset), or back at its place.
    void stop();
    void stopAtRest();
    bool running() const { return listener_ != 0; }
    float amplitude() const { return settings_.amplitude; }

  private:
    void frame();

    SceneKit& kit_;
    platform::Ref<platform::DisplayObject> target_;
    ShakeSettings settings_;
    float restX_, restY_;
    platform::ListenerId listener_ = 0;
};

}  // namespace creek
