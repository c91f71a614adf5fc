// Where the heads-up display puts its controls: device pixels measured from the screen edges and the
// safe-area insets, every offset scaled by the pixel multiplier. Pure numbers, so the layout of any screen
// can be checked without building a display.
#pragma once

#include <string>

#include "platform/display/display.h"
#include "platform/display/geometry.h"

namespace creek {

// The screen as the heads-up display sees it.
struct HudScreen {
    float width = 960, height = 640;                 // W, H
    float left = 0, right = 0, top = 0, bottom = 0;  // L, R, T, B
    float rm = 1;                                    // retinaMultiplier
    std::string scaleFactor;                         // "", "@2x", "@3x" or "@4x"
};

// A two-position property of a control: where it stands when in and when out.
struct InOut {
    float in = 0, out = 0;
};

struct HudLayout {
    explicit HudLayout(const HudScreen& screen);

    HudScreen screen;

    // Back button, bottom-left anchor; never moves.
    platform::Point back;
    // Menu button, bottom-right anchor at x = W - R.
    float menuX;
    InOut menuY;
    // Hint button group (its images anchored bottom-left at the group's origin).
    InOut hintX;
    float hintXBuilt;
    float hintYTucked, hintYRaised;
    // Map button, bottom-left anchor.
    InOut mapX;
    float mapXBuilt;
    float mapYTucked, mapYRaised;
    // Satchel, bottom-left anchor at y = H - B.
    InOut satchelX;
    float satchelXBuilt;
    float satchelY;
    // Page arrows, centred at y = H / 2.
    InOut prevArrowX, nextArrowX;
    float arrowY;
    // Close button, centred at x = W - R - 36 rm; the pop-up place ignores the top inset.
    float closeX;
    float closeYScreen, closeYPopUp, closeYOut;

    // The satchel bar, moved as a whole; the rest is in the bar's own frame.
    float barYLowered, barYRaised;
    double barMoveMs;                    // 150 + 50 rm
    platform::Point barBackground;       // bottom-centre anchor of the background and its flipped inset fill
    float iconRowY;                      // y of the icons' group
    float iconY;                         // y of an icon within that group
    float pageWidth;                     // six slots
    float windowMin, windowMax;          // an icon is shown while its x lies in between
    float nextPageLimit, prevPageLimit;  // a page step moves only past these
    platform::Point barNextArrow, barPrevArrow;
    platform::Point nameLabel;  // centre of the selected item's name

    // The icon of satchel slot k (1-based) on page 0, within the icons' group.
    float iconX(int slot) const;
    // Whether an icon at x lies in the bar's window.
    bool inWindow(float x) const { return x >= windowMin && x <= windowMax; }

    // The first super-item tutorial's bubble, its origin and the parts in its frame.
    platform::Point bubbleOrigin;
    platform::Point bubbleBackground;  // bottom-centre
    float bubbleArrowY;                // bottom-centre; x follows the icon
    float bubbleTextWidth, bubbleTextSize;
    float bubbleTextY[3];  // top-centre of the three lines

    // Text band.
    float textBandY;  // the top of the text, in device pixels, not scaled
    float textWidthNarrow, textWidthWide;
    float textSize;

    // Hint button fill: the mask's vertical offset for a remaining share of the cool-down (1 at its start,
    // 0 at its end), and as built.
    float hintMaskOffset(double remainingShare) const;
    float hintMaskOffsetBuilt;
};

// Art names: the heads-up display's images carry the scale suffix before the extension.
std::string hudArt(const HudScreen& screen, const std::string& stem, const std::string& extension);

// Sizes of the heads-up display's art at multiplier 1; every piece is drawn at size x rm. The layout rests
// on the anchors, so these only decide how large the art (or its placeholder) is.
namespace hudArtSize {
inline constexpr platform::Size backButton{56, 56};
inline constexpr platform::Size menuButton{64, 52};
inline constexpr platform::Size hintButton{54, 54};
inline constexpr platform::Size mapButton{54, 48};
inline constexpr platform::Size satchelFrame{64, 64};  // the frame is this x rm less 2 (its border)
inline constexpr platform::Size pageArrow{60, 60};
inline constexpr platform::Size closeButton{60, 60};
inline constexpr platform::Size barBackground{360, 56};
inline constexpr platform::Size barInsetFill{360, 34};
inline constexpr platform::Size barArrow{24, 40};
inline constexpr platform::Size icon{46, 48};
inline constexpr platform::Size iconBadge{18, 18};
inline constexpr platform::Size bubble{400, 200};
inline constexpr platform::Size bubbleArrow{30, 24};
}  // namespace hudArtSize

inline platform::Size scaled(platform::Size size, float rm) { return {size.width * rm, size.height * rm}; }

// An image of the given size whose anchor point (fractions of its size) sits at `at` in `parent`.
platform::Ptr<platform::Image> newAnchoredImage(platform::Display& display, platform::Group* parent,
                                                const std::string& file, platform::Size size,
                                                platform::Point at, float anchorX = 0.5f,
                                                float anchorY = 0.5f);

}  // namespace creek
