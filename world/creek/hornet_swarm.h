// The hornet swarm at the nest of high path 2, stepped once a frame (not by elapsed time). The swarm's
// target hangs below and left of the nest and sways; each hornet closes a twentieth of the way to the
// target plus its own offset every frame, floored to whole pixels, faces the way it flies, and now and then
// draws a new offset: widely while the target moves, narrowly in a frame in which it stands still.
//
// The random source is given, so that tests can draw for it.
#pragma once

#include <functional>
#include <vector>

#include "platform/display/geometry.h"

namespace creek {

struct Hornet {
    double x = 0, y = 0;
    float xScale = 1;  // -1: mirrored, flying right
    double targetX = 0, targetY = 0, oldTargetX = 0;
    int flockX = 0, flockY = 0;  // the hornet's own offset from the target
    double distX = 0, distY = 0;
    int shapeX = 0, shapeY = 0;  // the place worked out in the frame before
};

class HornetSwarm {
  public:
    // A whole number from lo to hi, both included.
    using Draw = std::function<int(int lo, int hi)>;

    static constexpr platform::Point firstTarget{570, 165};

    // `count` hornets at the target's first place, each with an offset of -100 to 100 either way.
    HornetSwarm(Draw draw, int count = 20);

    // Where the target hangs at frame time `timeMs` (ms since the application started) below a nest whose
    // centre is at `nest`.
    static platform::Point targetAt(double timeMs, platform::Point nest);

    // One frame's step of every hornet, first to last, towards `target`.
    void step(platform::Point target);

    std::vector<Hornet> hornets;

  private:
    Draw draw_;
};

}  // namespace creek
