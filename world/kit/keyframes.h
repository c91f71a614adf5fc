// Steps of one object's animation that start together and run by their own delays (a door that swings out,
// settles and tilts; a cover that flips and falls back), and corner offsets as transition targets.
//
//     keyframes(kit, door, {{cornerTargets({.x1 = -70, .y1 = -10}), 500, 0, Ease::inQuad},
//                           {{{Prop::rotation, -5}}, 800, 1200, Ease::outBounce}}, done);
#pragma once

#include <functional>
#include <vector>

#include "world/kit/scene_kit.h"

namespace creek {

struct Keyframe {
    PropTargets targets;
    double time = 0;
    double delay = 0;
    Ease ease = Ease::linear;
};

// Starts every step now, each after its delay; `then` runs when the step that ends last has ended.
void keyframes(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& obj,
               const std::vector<Keyframe>& steps, std::function<void()> then = {});

// All eight corner offsets as targets, so a step moves every corner, an unlisted one back to (0, 0).
PropTargets cornerTargets(const platform::CornerOffsets& corners);

}  // namespace creek
