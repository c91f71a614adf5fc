// The start-up's pure rules: the art scale for a screen, the satchel icon sheet's layout, the text font and
// the desktop test. Kept apart from Game so that each can be checked for any screen without building one.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/system.h"

namespace creek {

inline constexpr const char* cochinFont = "Cochin";
// What the display backends take as the system's own font for the language shown.
inline constexpr const char* systemFont = "default";

struct ScaleChoice {
    std::string scaleFactor;  // art suffix: "", "@2x", "@3x" or "@4x"
    float retinaMultiplier = 1;
};
// scaleFactorRatio is the screen's long side in pixels / 480; usableWidth the width between the side insets.
ScaleChoice chooseScale(double scaleFactorRatio, float usableWidth);

// The satchel icon sheet of a scale: 110 frames in 11 columns, each with a 1-pixel border.
struct IconSheetData {
    int frameWidth = 0, frameHeight = 0;
    int sheetContentWidth = 0, sheetContentHeight = 0;
    int numFrames = 110;
    int columns = 11;
};
IconSheetData iconSheetData(const std::string& scaleFactor, float retinaMultiplier);
inline std::string iconSheetFile(const std::string& scaleFactor) {
    return "images/imagesheet_inv" + scaleFactor + ".png";
}

// "Cochin" for English, the system font for every other language.
inline const char* fontForLanguage(std::string_view languageCode) {
    return languageCode == "en" ? cochinFont : systemFont;
}

// A desktop build: a real machine (not a simulator) whose platform is "Mac OS X", "Win" or "Linux". The
// desktop builds are played with the mouse: the game draws its own cursor and says "Click", not "Tap".
inline bool isDesktopSystem(const platform::System& system) {
    return system.environment == "device" && (system.platformName == "Mac OS X" ||
                                               system.platformName == "Win" || system.platformName == "Linux");
}

}  // namespace creek
