// Pictures drifting across a scene at a steady speed, each frame, that wrap around: one that passes `wrapAt`
// jumps back to `wrapTo` and, with `flipOnWrap`, turns upside down (its vertical scale changes sign), so two
// copies of one cloud never look alike twice in a row.
//
//     kit.drift({cloud1, cloud2}, {.dx = 0.6f, .wrapAt = 1504, .wrapTo = -744, .flipOnWrap = true});
//
// The drift runs from the call until the scene's cleanUp(), like every per-frame listener of a visit.
#pragma once

#include <vector>

#include "world/kit/scene_kit.h"

namespace creek {

struct DriftSettings {
    float dx = 0;  // units a frame; a negative speed drifts to the left, wrapping below wrapAt
    float wrapAt = 0, wrapTo = 0;
    bool flipOnWrap = false;
};

// Starts the drift of `pictures`; returns its per-frame listener.
platform::ListenerId drift(SceneKit& kit, std::vector<platform::Ptr<platform::DisplayObject>> pictures,
                           DriftSettings settings);

}  // namespace creek
