#include <string>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

TEST(FixedTextMetrics, LaysTextOutByTheDocumentedRule) {
    struct Case {
        std::string text;
        float size, wrap;
        std::vector<std::string> lines;
        float width;
    } cases[] = {
        {"abcd", 20, 0, {"abcd"}, 40},
        {"aa bb cc", 10, 25, {"aa bb", "cc"}, 25},  // exactly fits, then wraps
        {"aa  bb", 10, 0, {"aa  bb"}, 30},          // blanks count
        {"one\ntwo three", 10, 0, {"one", "two three"}, 45},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
         10,
         20,
         {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E"},
         20},                                           // CJK
        {"longword x", 10, 20, {"longword", "x"}, 40},  // a long word stands alone
        {"", 16, 0, {""}, 0},
    };
    FixedTextMetrics metrics;
    for (const Case& c : cases) {
        TextLayout layout = metrics.layout(c.text, "default", c.size, c.wrap);
        EXPECT_EQ(layout.lines, c.lines) << c.text;
        EXPECT_FLOAT_EQ(layout.width, c.width) << c.text;
        EXPECT_FLOAT_EQ(layout.height, 1.25f * c.size * static_cast<float>(c.lines.size())) << c.text;
    }
}

// A mark that may not begin a line stays with the character before it; the Japanese long-vowel mark and
// small kana only in Japanese.
TEST(FixedTextMetrics, KeepsMarksThatMayNotBeginALineOnTheLineBefore) {
    struct Case {
        std::string language, text;
        std::vector<std::string> lines;
    } cases[] = {
        {"ja", "アイーウ", {"ア", "イー", "ウ"}},
        {"ja", "アイッウ", {"ア", "イッ", "ウ"}},
        {"zh_Hans", "アイーウ", {"アイ", "ーウ"}},
        {"zh_Hans", "你好。谢谢", {"你", "好。", "谢谢"}},
    };
    FixedTextMetrics metrics;
    for (const Case& c : cases) {
        metrics.setLanguage(c.language);
        EXPECT_EQ(metrics.layout(c.text, "default", 10, 20).lines, c.lines) << c.language << ": " << c.text;
    }
}

using TextTest = EngineTest;

TEST_F(TextTest, SizeIsKnownRightAfterCreationAndEachChange) {
    auto text = display.newText(stage, "one two", 480, 5, "default", 32, 900, TextAlign::center);
    EXPECT_FLOAT_EQ(text->width, 900);  // the box of a wrapped text
    EXPECT_FLOAT_EQ(text->height, 40);
    text->setText(std::string(100, 'w') + " " + std::string(100, 'w'));  // two words too long for one line
    EXPECT_FLOAT_EQ(text->height, 80);
    EXPECT_EQ(text->lines().size(), 2u);
    text->setWrapWidth(0);
    EXPECT_FLOAT_EQ(text->width, 201 * 16);
    EXPECT_FLOAT_EQ(text->height, 40);
    text->setFont("default", 10);
    EXPECT_FLOAT_EQ(text->height, 12.5f);
    EXPECT_EQ(text->align(), TextAlign::center);
}

}  // namespace
}  // namespace platform::testing
