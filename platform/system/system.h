// What the game may ask of the system: folders, language, platform, insets, links, cursor, log.
// Injectable: tests and the headless mode give their own values.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

class System {
public:
    virtual ~System() = default;

    std::filesystem::path documentsDir;
    std::string preferredLanguage = "en";  // as the system gives it, e.g. "fr-CA"
    std::string platformName = "Mac OS X";  // "Mac OS X", "Win", "Linux", "iPhone OS", "Android"
    std::string environment = "device";     // "device" or "simulator"
    Insets insets;

    // Opens an http or https address in the browser; anything else is refused (returns false).
    virtual bool openURL(const std::string& url);
    virtual void hideCursor() { cursorHidden = true; }
    virtual void log(const std::string& line);
    // A line for whoever debugs the game (a clip's timing, say), logged only while `debugLines` is on; the
    // log itself keeps what a player must read.
    void debug(const std::string& line) {
        if (debugLines) log(line);
    }
    bool debugLines = false;

    bool cursorHidden = false;
    std::vector<std::string> openedURLs;  // what openURL accepted (tests read it)

protected:
    // The backend's way of opening an accepted address.
    virtual bool launchURL(const std::string&) { return true; }
};

// Only plain web addresses may be opened from the game.
bool isWebAddress(const std::string& url);

}  // namespace platform
