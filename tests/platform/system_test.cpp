/*
 * Checks which addresses count as web addresses and that opening one follows the same rule. An
 * accepted address is recorded; a refused one leaves a log line and no record.
 */
#include "platform/system/system.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(System, OnlyPlainWebAddressesAreOpened) {
    // The scheme may be in any case, a host must follow it, a port must be numeric, and spaces or
    // line breaks are refused wherever they stand.
    struct Case {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://example.com/app?id=1", true},
        {"HTTP://Example.com", true},
        {"http://example.com:8080/x", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--flag", false},
        {"https://example.com:port/", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isWebAddress(c.url), c.accepted) << c.url;
}

TEST(System, OpenURLRefusesOthersAndRecordsWhatItOpened) {
    // Collects log lines in a list so that they can be counted here.
    struct Quiet : System {
        void log(const std::string& line) override { logged.push_back(line); }
        std::vector<std::string> logged;
    } system;
    EXPECT_FALSE(system.openURL("file:///tmp/x"));
    EXPECT_TRUE(system.openedURLs.empty());
    // Counted before the accepted call, so the line belongs to the refusal.
    EXPECT_EQ(system.logged.size(), 1u);
    EXPECT_TRUE(system.openURL("https://example.com"));
    EXPECT_EQ(system.openedURLs, std::vector<std::string>{"https://example.com"});
    system.hideCursor();
    EXPECT_TRUE(system.cursorHidden);
}

}  // namespace
}  // namespace platform
