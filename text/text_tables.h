// The game's text tables: four kinds in each language, indexed alike everywhere.
// Entries are numbered from 1 like the indices the scenes use (gametext[12]).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace text {

// A message or hint: its number (colour flag for messages, kind for hints) and its text.
struct TextPair {
    int number = 0;
    std::string_view text;
};

template <typename Entry, std::size_t Count>
struct Table {
    static constexpr std::size_t count = Count;
    std::array<Entry, Count> t;

    // 1-based, like the indices in scene code; an index outside the table is a programming error.
    const Entry& operator[](std::size_t index) const {
        if (index < 1 || index > Count) throw std::out_of_range("text table index");
        return t[index - 1];
    }
    constexpr std::size_t size() const { return Count; }
};

using GameTable = Table<TextPair, 214>;             // text_game_<lang>: colour flag, message
using HintTable = Table<TextPair, 44>;              // text_hints_<lang>: kind, "problem ### solution"
using ItemNameTable = Table<std::string_view, 77>;  // text_invnames_<lang>: name with code or copy digit
using UiTable = Table<std::string_view, 55>;        // text_ui_<lang>: interface labels

struct LanguageTables {
    std::string_view code;
    const GameTable& game;
    const HintTable& hints;
    const ItemNameTable& invnames;
    const UiTable& ui;
};

// The language codes in the order the game offers them.
inline constexpr std::array<std::string_view, 12> supportedLanguages = {
    "en", "es", "fr", "de", "it", "nb", "sv", "zh_Hans", "ja", "ru", "nl", "da"};

// The tables of a language code, or nullptr for a code the game has no tables for.
const LanguageTables* findLanguage(std::string_view code);

// A caption in parentheses, as the menus and the story sequences show one beside a button: "(Start)", and in
// Chinese and Japanese between full-width parentheses, "（スタート）", as those languages write them.
std::string parenthesized(std::string_view caption, std::string_view languageCode);

// An item name the game has since changed: the satchel's file keeps entries as they were written, so a
// satchel saved under the old name loads as the same item.
struct FormerItemName {
    std::string_view language;
    std::string_view entry;  // whole, code or copy digit included
    int item;
};
std::span<const FormerItemName> formerItemNames();

// The item a former name stands for, in any language; nothing when the entry was never an item's name.
std::optional<int> formerItemIndex(std::string_view entry);

}  // namespace text
