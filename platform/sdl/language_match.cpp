#include "platform/sdl/language_match.h"

#include <cctype>

namespace platform {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "fr-CA", "fr_CA.UTF-8", "fr" -> "fr".
std::string languagePart(std::string_view locale) {
    auto end = locale.find_first_of("-_.@");
    return lower(locale.substr(0, end));
}

std::string supportedCode(std::string_view locale, const std::vector<std::string>& supported) {
    // A locale already written as one of our codes ("zh_Hans") is taken as it is.
    for (const auto& code : supported)
        if (lower(code) == lower(locale)) return code;
    std::string language = languagePart(locale);
    if (language == "zh") language = "zh_Hans";  // the only Chinese the game has: nearest for every form
    if (language == "no" || language == "nn") language = "nb";
    for (const auto& code : supported)
        if (lower(code) == lower(language)) return code;
    return {};
}

}  // namespace

std::string matchLanguage(std::string_view locale, const std::vector<std::string>& supported) {
    std::string code = supportedCode(locale, supported);
    return code.empty() ? std::string(locale) : code;
}

std::string matchPreferredLanguage(const std::vector<std::string>& locales,
                                   const std::vector<std::string>& supported) {
    for (const auto& locale : locales) {
        std::string code = supportedCode(locale, supported);
        if (!code.empty()) return code;
    }
    return locales.empty() ? std::string() : locales.front();
}

std::string platformNameFor(std::string_view sdlPlatform) {
    if (sdlPlatform == "Windows") return "Win";
    if (sdlPlatform == "iOS") return "iPhone OS";
    return std::string(sdlPlatform);  // "Mac OS X", "Linux", "Android" are already the game's names
}

}  // namespace platform
