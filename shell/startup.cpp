/*
 * Picks the art scale from fixed ratio bands and gives the icon sheet's pixel layout for that
 * choice.
 */
#include "shell/startup.h"

namespace creek {

ScaleChoice chooseScale(double scaleFactorRatio, float usableWidth) {
    if (scaleFactorRatio >= 4) return usableWidth >= 1920 ? ScaleChoice{"@4x", 4} : ScaleChoice{"@3x", 3};
    if (scaleFactorRatio > 2.6) return {"@3x", 2.3f};
    if (scaleFactorRatio > 1.5) return {"@2x", 2};
    return {"", 1};
}

IconSheetData iconSheetData(const std::string& scaleFactor, float retinaMultiplier) {
    IconSheetData data;
    if (scaleFactor == "@3x") {  // one sheet for both multipliers of the band
        data.frameWidth = 104;
        data.frameHeight = 108;
        data.sheetContentWidth = 1166;
        data.sheetContentHeight = 1100;
        return data;
    }
    const int rm = static_cast<int>(retinaMultiplier);
    // Each cell is 46 by 48 times rm, less its borders: rm 2 gives frames of 90 by 94 on a sheet
    // 1012 wide, 11 cells of 92.
    data.frameWidth = 46 * rm - 2;
    data.frameHeight = 48 * rm - 2;
    data.sheetContentWidth = 506 * rm;
    data.sheetContentHeight = 480 * rm;
    return data;
}

}  // namespace creek
