// A spin without end (a fan): the object's rotation is set to 0 and turned to 360 degrees in `turnMs` at
// constant speed, again and again, while its idle loop runs; the scene's cleanUp() cancels the turn.
//
//     kit.idleLoop(spinning(fan, 350));
#pragma once

#include "world/kit/scene_kit.h"

namespace creek {

IdleLoop::Cycle spinning(platform::Ptr<platform::DisplayObject> obj, double turnMs);

}  // namespace creek
