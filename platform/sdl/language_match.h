// Turning what the desktop reports (locale strings, platform names) into the values the game compares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The supported code whose language matches a system locale such as "fr-CA", "zh_CN" or "nb-NO":
// regional forms give their language, every Chinese form gives "zh_Hans", Norwegian in any form "nb".
// A locale whose language the game does not have comes back unchanged (the game then falls back to "en").
std::string matchLanguage(std::string_view locale, const std::vector<std::string>& supported);

// The first of the system's preferred locales that matches; the first locale unchanged when none does.
std::string matchPreferredLanguage(const std::vector<std::string>& locales,
                                   const std::vector<std::string>& supported);

// SDL's platform name as the game knows it: "Mac OS X", "Win", "Linux", "iPhone OS", "Android".
std::string platformNameFor(std::string_view sdlPlatform);

}  // namespace platform
