// The bottle rocket as the bottle close-up, high path 1 and high path 2 show it: the rocket centred on its
// group's origin and, above it, its flare, a looping sprite hanging from its tail, small and hidden until
// the fuse has burnt down.
#pragma once

#include "world/kit/scene_kit.h"

namespace creek {

struct BottleRocket {
    platform::Ptr<platform::Group> assembly;
    platform::Ptr<platform::Sprite> flare;
};

// The assembly at the top of `parent` (the scene's group when none is given), at the origin.
BottleRocket rocketAssembly(SceneKit& kit, platform::Group* parent = nullptr);

// The flare lit: shown and playing, swelling to its burning size (1.2 across, 2 along) as it slides to the
// tail's end, in `ms` (at once for 0).
void lightFlare(SceneKit& kit, const BottleRocket& rocket, double ms = 0);

}  // namespace creek
