// The geocache's four blinking lights, as the bank above the creek shows them in the distance and the
// geocache close-up shows them under the leaves: one after another they come on, then all go out together,
// every two seconds.
#pragma once

#include <array>
#include <functional>

#include "world/kit/scene_kit.h"

namespace creek {

using GeocacheLights = std::array<platform::Ptr<platform::Image>, 4>;

// Four hidden lights: "<prefix>1.jpg" to "<prefix>4.jpg" at their centres.
GeocacheLights geocacheLights(SceneKit& kit, const std::string& prefix, const std::array<Pos, 4>& at);

// Starts the chase; each cycle the lights come on to the alpha `target()` gives at its start. Stopping the
// returned loop (or the scene's cleanUp()) leaves them where they stand.
IdleLoop& chaseLights(SceneKit& kit, const GeocacheLights& lights, std::function<float()> target);

}  // namespace creek
