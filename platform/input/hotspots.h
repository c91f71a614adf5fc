// What takes touches on screen: every object with a touch listener that a touch somewhere could reach, by
// the very rule Input::candidatesAt uses (shown, or hidden but hit-testable with no hidden, untestable
// ancestor; nothing scaled to 0). For the hotspot view and scripted play's `hotspots` command.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/display.h"

namespace platform {

struct Hotspot {
    Ptr<DisplayObject> object;
    // Its touchable shape on screen (content coordinates), corner by corner. A group's is the box around
    // the touchable shapes inside it. Masks may clip touches within it further.
    std::vector<Point> outline;
    Bounds bounds;     // the outline's axis-aligned box
    std::string name;  // the object's name, as the code gave it ("" when none)
};

// Topmost first, in the order a touch would try them where they overlap.
std::vector<Hotspot> listHotspots(Group& root);

// Where the hotspot view writes each spot's name: the top-left corner of a tab of the given size, for spots
// listed topmost first, none for a spot wholly off the frame. A tab lies on the frame and on its own spot,
// where it can: clear of the tabs of the spots above it and of what those spots cover (a scene's way out
// under the satchel bar is named beside the bar), else clear of the tabs alone, else at the spot's
// top-left corner.
std::vector<std::optional<Point>> placeLabels(const std::vector<Hotspot>& spots,
                                              const std::vector<Size>& tabs, Size frame);

}  // namespace platform
