/*
 * Maps a locale to one of the offered codes in two passes over the list, first on the whole
 * string, then on the bare language; the two match functions wrap that search and differ from it
 * in what they return when nothing fits.
 */
#include "platform/system/locale.h"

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
    return lower(locale.substr(0, locale.find_first_of("-_.@")));
}

}  // namespace

std::optional<std::string> supportedLanguage(std::string_view locale,
                                             const std::vector<std::string>& supported) {
    for (const auto& code : supported)
        if (lower(code) == lower(locale)) return code;
    std::string language = languagePart(locale);
    // The replacement is lower case because it is compared with lowered codes: "zh_TW" becomes
    // "zh", then "zh_hans", which matches an offered "zh_Hans", returned in the list's own
    // spelling.
    if (language == "zh") language = "zh_hans";  // the nearest for every Chinese form
    if (language == "no" || language == "nn") language = "nb";
    for (const auto& code : supported)
        if (lower(code) == language) return code;
    return std::nullopt;
}

std::string matchLanguage(std::string_view locale, const std::vector<std::string>& supported) {
    return supportedLanguage(locale, supported).value_or(std::string(locale));
}

std::string matchPreferredLanguage(const std::vector<std::string>& locales,
                                   const std::vector<std::string>& supported) {
    for (const auto& locale : locales)
        if (auto code = supportedLanguage(locale, supported)) return *code;
    return locales.empty() ? std::string() : locales.front();
}

}  // namespace platform
