// The data rules of the text tables, checked for every language built into the game. The satchel,
// the hint screen and the language change rely on them and never check them at run time.
#include "text/text_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using text::LanguageTables;

// Straight from the registry, so a language added there is covered without touching this file.
constexpr std::string_view builtLanguages[] = {
#define CREEK_LANGUAGE(lang) #lang,
#include "text/languages.inc"
#undef CREEK_LANGUAGE
};

constexpr std::string_view hintSeparator = " ### ";

// Labels that some screen shows; the other indices of the 55 are never read.
constexpr std::array<std::size_t, 39> shownLabels = {2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14, 15, 16,
                                                     17, 18, 19, 23, 29, 32, 33, 34, 35, 36, 38, 39, 41,
                                                     42, 43, 44, 45, 47, 48, 49, 50, 51, 52, 53, 54, 55};

std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto pos = text.find(part); pos != std::string_view::npos; pos = text.find(part, pos + 1)) ++count;
    return count;
}

bool isValidUtf8(std::string_view text) {
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};  // shortest form of each length
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t code = lead;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else if (lead >= 0x80) {
            return false;
        }
        if (text.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An item name split into the name the player sees and its ending: a code ("*13*", "*3$*",
// "*14$"), a copy digit ("1" to "4") or nothing. wellFormed is false when the entry breaks the
// rules that let the display strip cut the ending with the single blank before it.
struct ItemName {
    std::string_view shown;
    std::string_view ending;
    bool wellFormed = true;
};

bool isCode(std::string_view code) {
    if (code.size() < 3 || code.front() != '*') return false;
    std::size_t digits = 1;
    while (digits < code.size() && isDigit(code[digits])) ++digits;
    if (digits == 1) return false;
    const auto tail = code.substr(digits);
    return tail == "*" || tail == "$*" || tail == "$";
}

ItemName splitItemName(std::string_view entry) {
    ItemName result{entry, {}, true};
    std::size_t cut = std::string_view::npos;
    if (const auto star = entry.find('*'); star != std::string_view::npos) {
        result.wellFormed = isCode(entry.substr(star));
        cut = star;
    } else if (!entry.empty() && isDigit(entry.back())) {
        result.wellFormed = entry.back() >= '1' && entry.back() <= '4';
        cut = entry.size() - 1;
    }
    if (cut != std::string_view::npos) {
        // Exactly one blank between the name and its ending.
        if (cut < 2 || entry[cut - 1] != ' ') return {entry, {}, false};
        result.shown = entry.substr(0, cut - 1);
        result.ending = entry.substr(cut);
    }
    const auto shown = result.shown;
    if (shown.empty() || shown.front() == ' ' || shown.back() == ' ' || isDigit(shown.back()) ||
        shown.find_first_of("*$\n\r") != std::string_view::npos)
        result.wellFormed = false;
    return result;
}

const LanguageTables& english() {
    const auto* en = text::findLanguage("en");
    if (en == nullptr) throw std::logic_error("the English tables are missing");
    return *en;
}

TEST(TextLanguages, EveryBuiltLanguageIsOfferedAndFound) {
    ASSERT_NE(text::findLanguage("en"), nullptr);
    for (const auto code : builtLanguages) {
        SCOPED_TRACE(std::string(code));
        EXPECT_NE(std::find(text::supportedLanguages.begin(), text::supportedLanguages.end(), code),
                  text::supportedLanguages.end());
        const auto* tables = text::findLanguage(code);
        ASSERT_NE(tables, nullptr);
        EXPECT_EQ(tables->code, code);
    }
    // Codes are exact, case included; a damaged settings file's code finds nothing.
    EXPECT_EQ(text::findLanguage("EN"), nullptr);
    EXPECT_EQ(text::findLanguage("zh_hans"), nullptr);
    EXPECT_EQ(text::findLanguage(""), nullptr);
}

TEST(TextLanguages, TableIndicesOutsideTheTablesAreRejected) {
    const auto& en = english();
    EXPECT_THROW(en.game[0], std::out_of_range);
    EXPECT_THROW(en.game[215], std::out_of_range);
    EXPECT_THROW(en.invnames[78], std::out_of_range);
    EXPECT_NO_THROW(en.ui[55]);
}

// What the rest of the game fixes about the English tables, which every other language copies.
TEST(EnglishTables, FlagsKindsAndCodesAreTheGamesOwn) {
    const auto& en = english();
    for (const std::size_t i : {4, 7, 10, 11, 12, 16, 19, 21, 26, 29, 33, 34, 36, 40, 43})
        EXPECT_EQ(en.game[i].number, 1) << "message " << i << " is cyan";
    for (const std::size_t i : {1,  2,  3,  5,  6,  8,  9,  13, 14, 15, 17, 18, 20, 22, 23,
                                24, 25, 27, 28, 30, 31, 32, 35, 37, 38, 39, 41, 42, 214})
        EXPECT_EQ(en.game[i].number, 0) << "message " << i << " is gold";

    const std::set<std::size_t> pictureHints = {9, 27, 29, 36, 39};
    for (std::size_t i = 1; i <= en.hints.size(); ++i) {
        const bool picture = pictureHints.count(i) > 0;
        EXPECT_EQ(en.hints[i].number, picture ? 1 : 0) << "hint " << i;
        if (picture) {
            EXPECT_TRUE(en.hints[i].text.ends_with(" ### IMAGE")) << "hint " << i;
        }
    }

    struct Ending {
        std::size_t item;
        std::string_view ending;
    };
    const Ending endings[] = {{8, "1"},     {13, "*1*"},   {14, "*2*"},   {20, "*3$*"}, {21, "*4$*"},
                              {22, "1"},    {23, "2"},     {24, "3"},     {25, "4"},    {28, "*5*"},
                              {30, "*6*"},  {34, "*7*"},   {37, "*8*"},   {39, "2"},    {45, "*9*"},
                              {46, "*10*"}, {53, "*11$*"}, {55, "*12$*"}, {64, "*13*"}, {66, "3"},
                              {68, "*14$"}, {69, "*15*"},  {70, "*16*"},  {76, "*17*"}, {77, "*18$*"}};
    std::set<std::size_t> withEnding;
    for (const auto& [item, ending] : endings) {
        EXPECT_EQ(splitItemName(en.invnames[item]).ending, ending) << "item " << item;
        withEnding.insert(item);
    }
    for (std::size_t i = 1; i <= en.invnames.size(); ++i) {
        const auto name = en.invnames[i];
        if (withEnding.count(i) == 0) {
            EXPECT_EQ(splitItemName(name).ending, "") << "item " << i;
        }
        // The wrong-item lines put "The " before the shown name, so no name starts with a capital
        // or an article; only Geneva's name and "35mm" open a name otherwise.
        const bool ownStart = i == 43 || i == 34 || i == 36;
        if (!ownStart) {
            EXPECT_TRUE(name.front() >= 'a' && name.front() <= 'z') << "item " << i;
        }
        EXPECT_FALSE(name.starts_with("a ") || name.starts_with("an ") || name.starts_with("the "))
            << "item " << i;
    }

    EXPECT_EQ(en.ui[19], "Next hint available in 0000");
}

class LanguageTablesTest : public testing::TestWithParam<std::string_view> {
  protected:
    void SetUp() override {
        tables = text::findLanguage(GetParam());
        // The other languages join as their tables are written.
        if (tables == nullptr) GTEST_SKIP() << "no tables for " << GetParam() << " yet";
    }
    const LanguageTables* tables = nullptr;
};

TEST_P(LanguageTablesTest, GameMessagesHaveTheEnglishFlags) {
    const auto& game = tables->game;
    for (std::size_t i = 1; i <= game.size(); ++i) {
        EXPECT_TRUE(game[i].number == 0 || game[i].number == 1) << "message " << i;
        EXPECT_EQ(game[i].number, english().game[i].number) << "message " << i;
        EXPECT_FALSE(game[i].text.empty()) << "message " << i;
        EXPECT_TRUE(isValidUtf8(game[i].text)) << "message " << i;
    }
}

TEST_P(LanguageTablesTest, HintsSplitIntoProblemAndSolution) {
    const auto& hints = tables->hints;
    for (std::size_t i = 1; i <= hints.size(); ++i) {
        const auto hint = hints[i].text;
        EXPECT_TRUE(hints[i].number == 0 || hints[i].number == 1) << "hint " << i;
        EXPECT_EQ(hints[i].number, english().hints[i].number) << "hint " << i;
        EXPECT_TRUE(isValidUtf8(hint)) << "hint " << i;
        if (countOf(hint, hintSeparator) != 1) {
            ADD_FAILURE() << "hint " << i << " needs exactly one \"" << hintSeparator << "\": " << hint;
            continue;
        }
        const auto at = hint.find(hintSeparator);
        EXPECT_GT(at, 0u) << "hint " << i << " has no problem";
        EXPECT_LT(at + hintSeparator.size(), hint.size()) << "hint " << i << " has no solution";
    }
}

TEST_P(LanguageTablesTest, ItemNamesKeepTheirEndingsAndStayDistinct) {
    const auto& names = tables->invnames;
    std::set<std::string_view> seen;
    for (std::size_t i = 1; i <= names.size(); ++i) {
        const auto name = names[i];
        SCOPED_TRACE("item " + std::to_string(i) + ": " + std::string(name));
        EXPECT_TRUE(isValidUtf8(name));
        const auto split = splitItemName(name);
        EXPECT_TRUE(split.wellFormed);
        EXPECT_EQ(split.ending, splitItemName(english().invnames[i]).ending);
        EXPECT_TRUE(seen.insert(name).second) << "the name is used twice";
    }

    // Copies and pairs show one name; only the ending tells them apart.
    const std::vector<std::vector<std::size_t>> sameShownName = {{8, 39, 66}, {22, 23, 24, 25}, {14, 62},
                                                                 {34, 36},    {37, 38},         {46, 47}};
    for (const auto& group : sameShownName) {
        const auto shown = splitItemName(names[group.front()]).shown;
        for (const auto item : group) EXPECT_EQ(splitItemName(names[item]).shown, shown) << "item " << item;
    }
}

TEST_P(LanguageTablesTest, LabelsAreSingleLinesWithOneTimePlaceholder) {
    const auto& ui = tables->ui;
    for (const auto i : shownLabels) EXPECT_FALSE(ui[i].empty()) << "label " << i;
    for (std::size_t i = 1; i <= ui.size(); ++i) {
        EXPECT_TRUE(isValidUtf8(ui[i])) << "label " << i;
        EXPECT_EQ(ui[i].find_first_of("\n\r"), std::string_view::npos) << "label " << i;
    }
    // Overlapping runs count too, so "00000" fails as it should.
    EXPECT_EQ(countOf(ui[19], "0000"), 1u) << ui[19];
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTablesTest, testing::ValuesIn(text::supportedLanguages),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

}  // namespace
