// Dragging a picture about the scene with a finger (the leaves over the geocache): the touch that begins on
// it keeps it (touch focus) until it ends, the picture is lifted (scaled up, turned a little) while it is
// held and put down again when let go, and its centre stays inside a box.
//
//     makeDraggable(kit, leaf, {.clampX = {-80, 1036}, .clampY = {28, 698}});
//
// A draggable picture takes every touch on its shape in every phase, also while input is held (busy above
// 0), when it only keeps the touch from what lies beneath. Its rotation when made draggable is the one it
// returns to when put down.
#pragma once

#include <utility>

#include "world/kit/scene_kit.h"

namespace creek {

struct DragSettings {
    std::pair<float, float> clampX{}, clampY{};  // the centre's range
    float liftScale = 1.1f;
    float liftTurn = -2;  // degrees added to the resting rotation while held
    double liftTime = 100, dropTime = 50;
    std::string sound = "sfx_click";  // as the touch begins
};

void makeDraggable(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& picture,
                   DragSettings settings);

}  // namespace creek
