// Every table drawn with the desktop's text: each character of each language has a face that draws it (no
// missing-glyph box anywhere), the face is the one meant for the language's script, and Chinese and
// Japanese lines wrap between characters. Fonts only: no window or display is needed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/sdl_text.h"
#include "shell/startup.h"
#include "text/text_tables.h"

namespace {

using platform::SdlTextMetrics;

std::vector<std::string_view> allTexts(const text::LanguageTables& tables) {
    std::vector<std::string_view> texts;
    for (const auto& message : tables.game.t) texts.push_back(message.text);
    for (const auto& hint : tables.hints.t) texts.push_back(hint.text);
    for (const auto name : tables.invnames.t) texts.push_back(name);
    for (const auto label : tables.ui.t) texts.push_back(label);
    return texts;
}

// The code points of a UTF-8 text (the tables' own test checks that every text is well formed).
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

bool isCjk(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

class TextDisplayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { metrics = new SdlTextMetrics; }
    static void TearDownTestSuite() {
        delete metrics;
        metrics = nullptr;
    }
    void SetUp() override { metrics->setLanguage("en"); }
    static SdlTextMetrics* metrics;
};
SdlTextMetrics* TextDisplayTest::metrics = nullptr;

TEST_F(TextDisplayTest, EveryCharacterOfEveryTableHasAFaceInItsLanguagesFont) {
    for (const auto code : text::supportedLanguages) {
        SCOPED_TRACE(std::string(code));
        const auto* tables = text::findLanguage(code);
        ASSERT_NE(tables, nullptr);
        const std::string font = creek::fontForLanguage(code);
        metrics->setLanguage(std::string(code));  // as the game tells its text backend
        const bool cjkLanguage = code == "zh_Hans" || code == "ja";
        std::set<char32_t> checked;
        for (const auto entry : allTexts(*tables)) {
            const std::string text(entry);
            for (const char32_t c : metrics->missingGlyphs(text, font))
                ADD_FAILURE() << "no face draws " << hex(c) << " in \"" << text << "\"";
            // The face of each character, once per language: its own script's face, not a stray fallback.
            for (const char32_t c : codePoints(entry)) {
                if (c < 0x80 || !checked.insert(c).second) continue;
                const std::string file = metrics->faceFileFor(c, text, font);
                const bool wanted = cjkLanguage || isCjk(c) ? file.find("NotoSansCJK") != std::string::npos
                                                            : file.find("DejaVu") != std::string::npos;
                EXPECT_TRUE(wanted) << hex(c) << " is drawn from \"" << file << "\" in \"" << text << "\"";
            }
        }
    }
}

// The pixels of a text drawn at 40 pixels, to tell faces apart.
std::vector<std::uint8_t> pixels(SdlTextMetrics& metrics, const std::string& text) {
    const auto rendered = metrics.render({text}, creek::systemFont, 40, platform::TextAlign::left);
    if (!rendered.surface) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(rendered.surface->pixels);
    return {bytes, bytes + rendered.surface->pitch * rendered.surface->h};
}

TEST_F(TextDisplayTest, KanjiAloneTakeTheFormsOfTheLanguageInUse) {
    // "言語" (the language label in Japanese) has no kana to tell it from Chinese: only the language that
    // the game tells the metrics (through the engine's interface) gives it the Japanese forms.
    platform::TextMetrics& told = *metrics;
    told.setLanguage("ja");
    const auto japanese = pixels(*metrics, "言語");
    told.setLanguage("zh_Hans");
    const auto chinese = pixels(*metrics, "言語");
    EXPECT_FALSE(japanese.empty());
    EXPECT_NE(japanese, chinese);
}

TEST_F(TextDisplayTest, ChineseAndJapaneseLinesBreakBetweenCharacters) {
    // Long texts of both languages, wrapped narrow: every line but the last fills most of the width, so
    // lines broke between characters and not only at the rare blanks and punctuation.
    for (const auto code : {"zh_Hans", "ja"}) {
        SCOPED_TRACE(code);
        const auto& tables = *text::findLanguage(code);
        const std::string font = creek::fontForLanguage(code);
        metrics->setLanguage(code);
        const float size = 20, wrap = 200;  // about ten characters a line
        std::size_t wrapped = 0;
        for (const auto& message : tables.game.t) {
            const std::string text(message.text);
            const auto layout = metrics->layout(text, font, size, wrap);
            std::string joined;
            for (std::size_t i = 0; i < layout.lines.size(); ++i) {
                const auto& line = layout.lines[i];
                const float width = metrics->layout(line, font, size, 0).width;
                EXPECT_LE(width, wrap) << line;
                if (i + 1 < layout.lines.size()) {
                    EXPECT_GE(width, wrap - 3 * size) << "short line " << line;
                }
                joined += line;
            }
            // Nothing lost or doubled at the breaks (blanks at a break may go).
            std::string compact;
            for (const char ch : text)
                if (ch != ' ' && ch != '\n') compact += ch;
            std::string joinedCompact;
            for (const char ch : joined)
                if (ch != ' ') joinedCompact += ch;
            EXPECT_EQ(joinedCompact, compact);
            if (layout.lines.size() > 1) ++wrapped;
        }
        EXPECT_GT(wrapped, 100u);
    }
}

}  // namespace
