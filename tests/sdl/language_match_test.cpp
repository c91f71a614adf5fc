/*
 * Checks how system locales and platform names become the strings the game uses. When no code
 * matches, the language functions hand back a raw locale or an empty string, so callers must
 * accept values outside the list.
 */
#include "platform/sdl/language_match.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Has one Chinese and one Norwegian code, so every variant of either language in the cases maps to
// it.
const std::vector<std::string> codes = {"en", "es",      "fr", "de", "it", "nb",
                                        "sv", "zh_Hans", "ja", "ru", "nl", "da"};

TEST(MatchLanguage, MapsSystemLocalesToTheGamesCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr-CA", "fr"},
        {"fr", "fr"},
        {"de_DE.UTF-8", "de"},
        {"EN-us", "en"},
        {"zh-CN", "zh_Hans"},
        {"zh-Hans", "zh_Hans"},
        {"zh_TW", "zh_Hans"},
        {"zh-Hant-HK", "zh_Hans"},
        {"zh_Hans", "zh_Hans"},
        {"no", "nb"},
        {"nb-NO", "nb"},
        {"nn", "nb"},
        {"ja-JP", "ja"},
        {"sv-FI", "sv"},
        // No match: the raw string stays, and the game falls back to English.
        {"pt-BR", "pt-BR"},
        {"", ""},
    };
    for (auto [locale, expected] : cases) EXPECT_EQ(matchLanguage(locale, codes), expected) << locale;
}

TEST(MatchLanguage, TakesTheFirstPreferredLocaleTheGameHas) {
    EXPECT_EQ(matchPreferredLanguage({"pt-BR", "es-MX", "en"}, codes), "es");
    // With no match at all, the first preference comes back unchanged.
    EXPECT_EQ(matchPreferredLanguage({"pt-BR", "pl"}, codes), "pt-BR");
    EXPECT_EQ(matchPreferredLanguage({}, codes), "");
}

TEST(PlatformName, UsesTheGamesNames) {
    EXPECT_EQ(platformNameFor("Windows"), "Win");
    EXPECT_EQ(platformNameFor("Mac OS X"), "Mac OS X");
    // Windows and iOS are renamed here; the other names tested pass through as they are.
    EXPECT_EQ(platformNameFor("iOS"), "iPhone OS");
    EXPECT_EQ(platformNameFor("Linux"), "Linux");
    EXPECT_EQ(platformNameFor("Android"), "Android");
}

}  // namespace
}  // namespace platform
