// Turning what the desktop reports (locale strings, platform names) into the values the game compares.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/locale.h"

namespace platform {

// SDL's platform name as the game knows it: "Mac OS X", "Win", "Linux", "iPhone OS", "Android".
std::string platformNameFor(std::string_view sdlPlatform);

}  // namespace platform
