// Every interface label in every language fits the place its screen gives it, laid out with the real fonts
// at the game's font for that language: at its size, or set smaller no further than its floor.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "label_places.h"
#include "platform/sdl/sdl_text.h"
#include "shell/startup.h"

namespace creek::test {
namespace {

TEST(LabelFit, EveryLabelFitsItsPlaceInEveryLanguage) {
    platform::SdlTextMetrics fonts;
    ASSERT_FALSE(fonts.faceFileFor(U'A', "A", "default").empty()) << "the fonts are not installed";
    platform::ImageLibrary images("");
    platform::Display display(images, fonts);
    for (const auto code : text::supportedLanguages) {
        const auto* tables = text::findLanguage(code);
        ASSERT_NE(tables, nullptr);
        fonts.setLanguage(std::string(code));
        const bool english = code == "en";
        for (const auto& place : labelPlaces) {
            for (const int ui : place.labels) {
                const std::string label = placedLabel(place, *tables, ui);
                auto text = display.newText(nullptr, label, 0, 0, fontForLanguage(code),
                                            place.room.sizeFor(english), place.room.wrapWidth);
                EXPECT_TRUE(fitText(*text, place.room.room, place.room.smallest))
                    << code << ": \"" << label << "\", the " << place.where << ", is " << text->width << " x "
                    << text->height << " at size " << text->fontSize() << " in a room of "
                    << place.room.room.width << " x " << place.room.room.height;
                if (text->fontSize() < place.room.sizeFor(english))
                    std::cout << code << ": \"" << label << "\" (" << place.where << ") set at "
                              << text->fontSize() << "\n";
            }
        }
    }
}

}  // namespace
}  // namespace creek::test
