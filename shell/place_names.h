// The places of the game in words, for the hotspot view: where an exit leads and what a close-up shows
// ("creek 2", "the gazebo", "the lost cat sign"). English only: the view is a maintainer's and a newcomer's
// map of the spots, not part of the story's text.
#pragma once

#include <string>
#include <string_view>

namespace creek {

// A scene's or close-up's place in words; a module the table does not list is named after its module name
// (without the game's prefix and the close-up's, underscores as spaces), so that no place is ever unnamed.
std::string placeName(std::string_view scene);

}  // namespace creek
