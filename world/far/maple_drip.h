// The sap dripping from the maple tree tap, seen from the path and up close at the bucket: a drop swells
// under the tap, lets go and falls, and the next one swells.
#pragma once

#include <functional>

#include "world/kit/scene_kit.h"

namespace creek {

struct MapleDrip {
    platform::Ptr<platform::DisplayObject> swelling, falling;
    float swellY;           // where the swelling drop hangs (its top edge)
    double swellTime;       // how long it takes to grow
    Pos fallFrom, fallTo;   // the falling drop's way down
    float landedScale = 1;  // its scale when it lands
    double fallTime;
    bool hiddenOnLanding = false;               // otherwise it stays where it fell until the next drop
    std::function<void(IdleLoop&)> eachDrop{};  // what else starts with every drop (a splash timer)
};

// The drip as an idle loop: its cycles end with the scene's cleanUp().
IdleLoop::Cycle mapleDrip(MapleDrip drip);

}  // namespace creek
