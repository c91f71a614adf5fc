// What both gazebo scenes know of the three objects waiting inside it.
#pragma once

#include <array>

#include "world/kit/scene_kit.h"

namespace creek {

struct GazeboObject {
    int slot, item, line;
    const char* name;  // the pictures' part: "images/kv_insidegazebo_<name>.jpg"
};

// Left to right: the broken vase, the newspaper boat, the cast iron porcupine.
inline constexpr std::array<GazeboObject, 3> gazeboObjects{
    {{brokenVaseTaken, brokenVase, 37, "vase"},
     {newspaperBoatTaken, newspaperBoat, 38, "boat"},
     {porcupineTaken, castIronPorcupine, 39, "porcupine"}}};

}  // namespace creek
