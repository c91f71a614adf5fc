// The loose wires at the safe, which spark each time the squirrel lands on the detonator's plunger up the
// slope: two different sparks of three flash in turn with a glow, after a random pause, for as long as the
// squirrel is free. The safe's room and the wires' close-up show them alike.
#pragma once

#include "world/kit/scene_kit.h"

namespace creek {

class SafeSparks {
  public:
    // The glow and the spark group (holding the three sparks at (250, 280)), at the top of the scene.
    SafeSparks(SceneKit& kit, Pos glowAt, float glowScale, Pos groupAt, float groupScale);
    // Runs until cleanUp(), which hides the sparks; `volume` is the crackle's scale.
    void start(double volume);

    platform::Ptr<platform::Image> glow;
    platform::Ptr<platform::Group> group;
    platform::Ptr<platform::Image> sparks[3];

  private:
    SceneKit& kit_;
};

}  // namespace creek
