/*
 * Lets a link reach launchURL only after a check of its scheme, characters, host and port, and
 * records it once the launch has succeeded.
 */
#include "platform/system/system.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace platform {

bool isWebAddress(const std::string& url) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    std::size_t hostStart;
    if (lower(url.substr(0, 7)) == "http://") {
        hostStart = 7;
    } else if (lower(url.substr(0, 8)) == "https://") {
        hostStart = 8;
    } else {
        return false;
    }
    // No blanks or control characters: a link is one word.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; }))
        return false;
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string host =
        url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    std::size_t colon = host.find(':');
    std::string name = host.substr(0, colon);
    if (colon != std::string::npos) {
        // The split is at the first colon, so another one lands in the port and fails the digit
        // test; a bracketed IPv6 host is refused this way.
        std::string port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit))
            return false;
    }
    // The empty test must come first: front() needs a character, and all_of below is true for an
    // empty name.
    if (name.empty() || name.front() == '.' || name.front() == '-') return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

bool System::openURL(const std::string& url) {
    if (!isWebAddress(url)) {
        log("refused to open a link that is not a web address");
        return false;
    }
    if (!launchURL(url)) return false;
    openedURLs.push_back(url);
    return true;
}

void System::log(const std::string& line) { std::cerr << line << '\n'; }

}  // namespace platform
