// Turning a system locale ("fr-CA", "zh_CN", "nb-NO") into one of the language codes a program offers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The supported code whose language matches the locale: regional forms give their language, every Chinese
// form gives "zh_Hans", Norwegian in any form "nb"; a locale written as a supported code is taken as it is.
// Nothing when the program does not have that language.
std::optional<std::string> supportedLanguage(std::string_view locale,
                                             const std::vector<std::string>& supported);

// The same, with the locale coming back unchanged when nothing matches (the caller then falls back).
std::string matchLanguage(std::string_view locale, const std::vector<std::string>& supported);

// The first of the system's preferred locales that matches; the first locale unchanged when none does.
std::string matchPreferredLanguage(const std::vector<std::string>& locales,
                                   const std::vector<std::string>& supported);

}  // namespace platform
