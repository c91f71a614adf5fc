// Chinese and Japanese lines begin where their typesetting lets a line begin: every text of every table,
// laid out with the real fonts where the game shows it, at three window sizes for the heads-up display's
// texts (which are set in device pixels).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "label_places.h"
#include "platform/sdl/sdl_text.h"
#include "shell/hud_layout.h"
#include "shell/startup.h"

namespace creek::test {
namespace {

// The first character of a line (the tables' own test checks that every text is well formed).
char32_t firstCharacter(const std::string& line) {
    const auto lead = static_cast<unsigned char>(line[0]);
    const std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra && k < line.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(line[k]) & 0x3F);
    return c;
}

HudLayout hudOfWindow(float width, float height) {
    const ScaleChoice scale = chooseScale(std::max(width, height) / 480.0, width);
    return HudLayout(HudScreen{
        .width = width, .height = height, .rm = scale.retinaMultiplier, .scaleFactor = scale.scaleFactor});
}

constexpr std::u32string_view closingMarks = U"。，、！？：；」』）";

TEST(LineStarts, NoChineseOrJapaneseLineBeginsWithAMarkThatMayNotBeginOne) {
    platform::SdlTextMetrics fonts;
    ASSERT_FALSE(fonts.faceFileFor(U'A', "A", "default").empty()) << "the fonts are not installed";
    platform::ImageLibrary images("");
    platform::Display display(images, fonts);

    const struct {
        std::string_view code;
        std::u32string_view mayNotBegin;
    } languages[] = {
        {"zh_Hans", closingMarks},
        // Strict Japanese breaking: the long-vowel mark, the small kana and the repeat mark hang on.
        {"ja",
         U"。，、！？：；」』）ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽ"
         U"ㇾㇿ々"},
    };
    // The hint screen's main text: 700 wide, at 38 and set smaller down to 24 when it does not fit.
    constexpr float hintWidth = 700, hintLargest = 38, hintSmallest = 24;
    // The story sequences' caption band.
    constexpr float storyCaptionWidth = 900, storyCaptionSize = 32;

    for (const auto& language : languages) {
        const auto& tables = *text::findLanguage(language.code);
        const std::string font = fontForLanguage(language.code);
        fonts.setLanguage(std::string(language.code));
        std::size_t wrapped = 0;
        auto check = [&](std::string_view shown, float size, float wrapWidth, const char* where) {
            auto text = display.newText(nullptr, std::string(shown), 0, 0, font, size, wrapWidth);
            wrapped += text->lines().size() > 1;
            for (const auto& line : text->lines()) {
                if (!line.empty() &&
                    language.mayNotBegin.find(firstCharacter(line)) != std::u32string_view::npos)
                    ADD_FAILURE() << language.code << ", " << where << " at size " << size << ", "
                                  << wrapWidth << " wide: a line begins \"" << line << "\" in \"" << shown
                                  << "\"";
            }
        };

        for (const auto& [width, height] : {std::pair{960.f, 640.f}, {1440.f, 960.f}, {1920.f, 1080.f}}) {
            const HudLayout hud = hudOfWindow(width, height);
            const float rm = hud.screen.rm;
            for (const auto& message : tables.game.t) {
                check(message.text, hud.textSize, hud.textWidthWide, "text band");
                check(message.text, hud.textSize, hud.textWidthNarrow, "text band beside a pop-up");
            }
            for (const int ui : {49, 50, 51, 54})
                check(tables.ui[ui], hud.bubbleTextSize, hud.bubbleTextWidth, "super-item tutorial");
            for (const auto name : tables.invnames.t) check(name, 15 * rm, 0, "satchel's item name");
        }
        for (const auto& message : tables.game.t)
            check(message.text, storyCaptionSize, storyCaptionWidth, "story caption");
        for (float size = hintSmallest; size <= hintLargest; ++size) {
            for (const auto& hint : tables.hints.t) {
                const std::string_view separator = " ### ";
                const auto at = hint.text.find(separator);
                check(hint.text.substr(0, at), size, hintWidth, "hint");
                if (at != std::string_view::npos)
                    check(hint.text.substr(at + separator.size()), size, hintWidth, "hint's solution");
            }
            check("\n" + std::string(tables.ui[19]), size, hintWidth, "hint countdown");
        }
        for (const auto& place : labelPlaces)
            for (const int ui : place.labels)
                for (float size = place.room.smallest; size <= place.room.size; ++size)
                    check(placedLabel(place, tables, ui), size, place.room.wrapWidth, place.where);
        EXPECT_GT(wrapped, 500u) << language.code;  // the texts were laid out, and many broke
    }
}

}  // namespace
}  // namespace creek::test
