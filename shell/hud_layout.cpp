/*
 * Turns a screen's size, insets and pixel multiplier into positions for the heads-up display's
 * controls. The constructor works out the fixed ones once from its own copy of the screen, and
 * iconX and hintMaskOffset later compute from that same copy, so a changed screen needs a new
 * layout. The free functions build scale-suffixed art names and anchored images.
 */
#include "shell/hud_layout.h"

namespace creek {

HudLayout::HudLayout(const HudScreen& s) : screen(s) {
    const float W = s.width, H = s.height, L = s.left, R = s.right, T = s.top, B = s.bottom, rm = s.rm;

    back = {L + 3 * rm, H - B - 70 * rm};
    menuX = W - R;
    menuY = {H - B, H + 80 * rm};
    hintX = {L + 8 * rm, -80 * rm};
    hintXBuilt = -50 * rm;
    hintYTucked = H - B - 18 * rm;
    hintYRaised = H - B - 115 * rm;
    mapX = {L + 3 * rm, -80 * rm};
    mapXBuilt = -50 * rm;
    mapYTucked = H - B - 13 * rm;
    mapYRaised = H - B - 60 * rm;
    satchelX = {L, -82 * rm};
    satchelXBuilt = -52 * rm;
    satchelY = H - B;
    prevArrowX = {L + 36 * rm, -50 * rm};
    nextArrowX = {W - R - 35 * rm, W + 50 * rm};
    arrowY = H / 2;
    closeX = W - R - 36 * rm;
    closeYScreen = T + 39 * rm;
    closeYPopUp = 39 * rm;
    closeYOut = -50 * rm;

    barYLowered = 56 * rm;
    // The background's bottom edge is at H + 56 rm in the bar's frame, so this shift brings it to
    // H - B, just above the inset.
    barYRaised = -56 * rm - B;
    barMoveMs = 150 + 50 * rm;
    barBackground = {W / 2, H + 56 * rm};
    iconRowY = H + 8 * rm;
    iconY = 24 * rm;
    pageWidth = 288 * rm;
    windowMin = W / 2 - 137 * rm;
    windowMax = W / 2 + 123 * rm;
    nextPageLimit = W / 2 + 100 * rm;
    prevPageLimit = W / 2 - 160 * rm;
    barNextArrow = {W / 2 + 160 * rm, H + 29 * rm};
    barPrevArrow = {W / 2 - 161 * rm, H + 29 * rm};
    nameLabel = {W / 2, H - 4 * rm};

    bubbleOrigin = {W / 2, H - 56 * rm};
    bubbleBackground = {0, 21 * rm - B};
    bubbleArrowY = -B;
    bubbleTextWidth = 350 * rm;
    bubbleTextSize = 17 * rm;
    bubbleTextY[0] = -168 * rm - B;
    bubbleTextY[1] = -110 * rm - B;
    bubbleTextY[2] = -45 * rm - B;

    textBandY = 9;
    textWidthNarrow = 350 * rm;
    textWidthWide = 450 * rm;
    textSize = 16 * rm;

    hintMaskOffsetBuilt = -23 * rm;
}

// Slots stand 48 rm apart, so six fill one pageWidth. At width 960 and rm 1, slot 1 is at 360 and
// slot 6 at 600, inside the window of 343 to 603; slot 7 at 648 is outside.
float HudLayout::iconX(int slot) const {
    return screen.width / 2 + (48.f * static_cast<float>(slot - 1) - 120.f) * screen.rm;
}

// Falls linearly from 20 rm at share 1 to -22 rm at share 0.
float HudLayout::hintMaskOffset(double remainingShare) const {
    return static_cast<float>(-22.0 * screen.rm + 42.0 * screen.rm * remainingShare);
}

std::string hudArt(const HudScreen& screen, const std::string& stem, const std::string& extension) {
    return stem + screen.scaleFactor + extension;
}

platform::Ptr<platform::Image> newAnchoredImage(platform::Display& display, platform::Group* parent,
                                                const std::string& file, platform::Size size,
                                                platform::Point at, float anchorX, float anchorY) {
    auto image = display.newImageRect(parent, file, size.width, size.height);
    image->anchorX = anchorX;
    image->anchorY = anchorY;
    image->x = at.x;
    image->y = at.y;
    return image;
}

}  // namespace creek
