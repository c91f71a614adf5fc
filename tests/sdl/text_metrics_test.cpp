/*
 * Checks how SdlTextMetrics picks font faces, measures and breaks text into lines, and renders
 * those lines. The tests pass a font name, a size and a wrap width; a width of 0 sets no limit, so
 * only newlines break a line. Expected widths are mostly measured with the same metrics object
 * rather than written as numbers, so the checks do not depend on which fonts are installed.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_text.h"

namespace platform {
namespace {

class SdlTextMetricsTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so layouts kept by one test never reach
    // another.
    SdlTextMetrics metrics;
};

TEST_F(SdlTextMetricsTest, EveryScriptOfTheGameHasAFaceForEachCharacter) {
    const char* samples[] = {
        "The quick brown fox jumps over the lazy dog — café, Æsir, ø, å, ß, ¡¿ «»",
        "Съешь же ещё этих мягких французских булок, да выпей чаю.",
        "我们去小溪边看看吧。钥匙在哪里？",
        "猫はどこにいますか？カタカナ、ひらがな、漢字。",
    };
    for (const char* font : {"Cochin", "default"}) {
        for (const char* text : samples) {
            EXPECT_TRUE(metrics.missingGlyphs(text, font).empty()) << font << ": " << text;
            TextLayout layout = metrics.layout(text, font, 24, 0);
            EXPECT_GT(layout.width, 100) << text;
            RenderedText rendered = metrics.render(layout.lines, font, 24, TextAlign::left);
            ASSERT_TRUE(rendered.surface) << text;
        }
    }
}

TEST_F(SdlTextMetricsTest, CochinFallsBackToASerifFaceAndCjkToACjkFace) {
    // The character goes in both as a code point and as its UTF-8 text. Only a part of the file
    // name is compared, because the exact font differs between machines.
    std::string latin = metrics.faceFileFor(U'a', "a", "Cochin");
    EXPECT_NE(latin.find("Serif"), std::string::npos) << latin;
    std::string han = metrics.faceFileFor(U'溪', "溪", "Cochin");
    EXPECT_NE(han.find("CJK"), std::string::npos) << han;
    EXPECT_TRUE(metrics.faceFileFor(0x10FFFD, "\U0010FFFD", "Cochin").empty());  // private use: nobody has it
}

TEST_F(SdlTextMetricsTest, BreaksLinesAtBlanksNewlinesAndBetweenCjkCharacters) {
    float word = metrics.layout("wordy", "default", 20, 0).width;
    // Room for two and a half words: two and the blank between them fit, the third wraps, and the
    // blank at the break belongs to neither line.
    TextLayout words = metrics.layout("wordy wordy wordy", "default", 20, word * 2.5f);
    EXPECT_EQ(words.lines, (std::vector<std::string>{"wordy wordy", "wordy"}));

    TextLayout paragraphs = metrics.layout("one\n\ntwo", "default", 20, 0);
    EXPECT_EQ(paragraphs.lines, (std::vector<std::string>{"one", "", "two"}));
    // The empty line between the paragraphs counts at full height, hence three lines and not two.
    EXPECT_NEAR(paragraphs.height, 3 * metrics.layout("one", "default", 20, 0).height, 0.5f);

    float glyph = metrics.layout("溪", "default", 20, 0).width;
    // Four and a half glyphs hold four characters, so the nine split 4 + 4 + 1 into three lines
    // without any blank to break at.
    TextLayout cjk = metrics.layout("我们去小溪边看看吧", "default", 20, glyph * 4.5f);
    ASSERT_EQ(cjk.lines.size(), 3u);
    EXPECT_EQ(cjk.lines[0], "我们去小");
    for (const auto& line : cjk.lines) EXPECT_LE(metrics.layout(line, "default", 20, 0).width, glyph * 4.5f);

    // A word longer than the width stands alone rather than being lost.
    TextLayout longWord = metrics.layout("a extraordinarily b", "default", 20, word);
    EXPECT_EQ(longWord.lines, (std::vector<std::string>{"a", "extraordinarily", "b"}));
}

// Layouts are kept: one asked again, or asked of the same text at another size, width, face or language, is
// what a metrics object that never saw the text lays out.
TEST_F(SdlTextMetricsTest, AKeptLayoutIsTheOneMeasuredAfresh) {
    const std::string text = "The key lies under the third stone by the creek, 鍵は石の下";
    struct Ask {
        const char* font;
        float size, width;
        const char* language;
    };
    // Neighbouring rows mostly change one thing, so a kept layout found under too coarse a key
    // would show. 20 and 20.4 catch a rounded size, and the last two rows repeat earlier ones
    // after the language has changed and changed back.
    const Ask asks[] = {{"default", 20, 0, "en"},      {"default", 20, 300, "en"},
                        {"default", 20.4f, 300, "en"}, {"Cochin", 20, 300, "en"},
                        {"default", 20, 300, "ja"},    {"default", 20, 300, "en"},
                        {"default", 20.4f, 300, "en"}};
    for (const Ask& ask : asks) {
        metrics.setLanguage(ask.language);
        const TextLayout kept = metrics.layout(text, ask.font, ask.size, ask.width);
        SdlTextMetrics fresh;
        fresh.setLanguage(ask.language);
        const TextLayout measured = fresh.layout(text, ask.font, ask.size, ask.width);
        EXPECT_EQ(kept.lines, measured.lines) << ask.font << " " << ask.size << " " << ask.width;
        EXPECT_EQ(kept.width, measured.width) << ask.font << " " << ask.size << " " << ask.width;
        EXPECT_EQ(kept.height, measured.height) << ask.font << " " << ask.size << " " << ask.width;
    }
}

}  // namespace
}  // namespace platform
