// The box trap of the clearing: a wooden box drawn from four face images, each bent by its four corner
// offsets into the pose the trap is in. The clearing shows the box small and far off, the close-up large;
// both use the same faces, places and offsets.
#pragma once

#include "world/kit/scene_kit.h"

namespace creek {

enum class TrapFace { bottom, top, front, side };
// Flat on the ground, propped up on its stick, and the lift the setting passes through.
enum class TrapPose { flat, propped, lift };

platform::CornerOffsets trapCorners(TrapFace face, TrapPose pose);

// The four faces of one box, in their drawing group.
struct BoxTrap {
    platform::Ptr<platform::Image> bottom, top, front, side;

    // Adds one face to `group` at its place, bent into `pose` (the close-up lays its sticks between faces).
    static platform::Ptr<platform::Image> face(SceneKit& kit, platform::Group& group, TrapFace face,
                                               TrapPose pose);
    // All four, bottom, top, front, side.
    static BoxTrap build(SceneKit& kit, platform::Group& group, TrapPose pose);

    // Bends every face to `pose` with one timing.
    void bend(SceneKit& kit, TrapPose pose, TweenOptions options) const;
};

}  // namespace creek
