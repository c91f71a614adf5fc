// Setting labels smaller until they fit, on the stand-in metrics (0.5 em a character, 1.25 em a line).
#include "shell/text_fit.h"

#include <gtest/gtest.h>

#include "platform/display/display.h"
#include "platform/display/services.h"

namespace creek::test {
namespace {

TEST(TextFit, SmallerUntilItFitsNoSmallerThanTheFloor) {
    platform::ImageLibrary images("");
    platform::FixedTextMetrics metrics;
    platform::Display display(images, metrics);
    struct Case {
        const char* text;
        float wrapWidth;
        platform::Size room;
        bool fits;
        float size;  // where it ends, from 30, floor 20
    } cases[] = {
        {"Options", 0, {200, 0}, true, 30},                    // 105 wide: as it is
        {"Innstillinger", 0, {150, 0}, true, 23},              // 13 characters: 6.5 em <= 150 at 23
        {"Innstillinger", 0, {100, 0}, false, 20},             // too long even at the floor
        {"Start", 0, {0, 30}, true, 24},                       // the height alone: 1.25 em <= 30
        {"Show Solution", 100, {100, 0}, true, 25},            // wrapped: "Solution" alone is 4 em wide
        {"Geschicklichkeitsspiel", 100, {100, 0}, false, 20},  // one word, longer than the box at the floor
        {"a b c d e f g h i j", 100, {100, 60}, true, 22},     // fewer lines as it gets smaller: two at 22
    };
    for (const auto& c : cases) {
        auto text = display.newText(nullptr, c.text, 0, 0, "default", 30, c.wrapWidth);
        EXPECT_EQ(fitText(*text, c.room, 20), c.fits) << c.text;
        EXPECT_EQ(text->fontSize(), c.size) << c.text;
        EXPECT_EQ(fitsRoom(*text, c.room), c.fits) << c.text;
    }
}

}  // namespace
}  // namespace creek::test
