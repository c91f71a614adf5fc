/*
 * Moves a flock of hornets by one fixed step per call. step() measures from the place the step
 * before stored, may then draw a new offset, and moves last; targetAt() depends on its arguments
 * alone.
 */
#include "world/creek/hornet_swarm.h"

#include <cmath>

namespace creek {

HornetSwarm::HornetSwarm(Draw draw, int count) : draw_(std::move(draw)) {
    hornets.resize(count);
    for (auto& hornet : hornets) {
        hornet.x = firstTarget.x;
        hornet.y = firstTarget.y;
        hornet.flockX = draw_(0, 200) - 100;
        hornet.flockY = draw_(0, 200) - 100;
    }
}

platform::Point HornetSwarm::targetAt(double timeMs, platform::Point nest) {
    return {float(nest.x - 30 + 5 * std::sin(timeMs / 400)), float(nest.y + 37 + 2 * std::sin(timeMs / 200))};
}

void HornetSwarm::step(platform::Point target) {
    for (auto& h : hornets) {
        h.targetX = target.x;
        h.targetY = target.y;
        h.distX = h.targetX - h.shapeX + h.flockX;
        h.distY = h.targetY - h.shapeY + h.flockY;
        h.xScale = h.x < h.targetX ? -1.f : 1.f;
        // A new offset counts from the next frame: this one's distance is already taken.
        const int r = draw_(0, 10);
        // With r from 0 to 10, a target at rest needs a 10 and a moving one a 9 or 10. Its x alone
        // decides which case holds.
        if (h.targetX == h.oldTargetX && r > 9) {
            h.flockX = draw_(0, 100) - 20;
            h.flockY = draw_(0, 100) - 20;
        } else if (h.targetX != h.oldTargetX && r > 8) {
            h.flockX = draw_(0, 150) - 75;
            h.flockY = draw_(0, 150) - 75;
        }
        // From x 500, a distance of 60 leads to 503. Flooring favours the left: a distance of 10
        // stays at 500, while -10 gives 499.
        h.shapeX = int(std::floor(h.x + h.distX / 20));
        h.shapeY = int(std::floor(h.y + h.distY / 20));
        h.x = h.shapeX;
        h.y = h.shapeY;
        h.oldTargetX = h.targetX;
    }
}

}  // namespace creek
