#include "platform/sdl/language_match.h"

namespace platform {

std::string platformNameFor(std::string_view sdlPlatform) {
    if (sdlPlatform == "Windows") return "Win";
    if (sdlPlatform == "iOS") return "iPhone OS";
    return std::string(sdlPlatform);  // "Mac OS X", "Linux", "Android" are already the game's names
}

}  // namespace platform
