/*
 * Gathers the separately compiled tables into one list that is searched by language code.
 * languages.inc is expanded twice, first to declare the tables and then to build the rows
 * findLanguage walks, so both passes cover the same languages. parenthesized uses no table, only
 * the code string.
 */
#include "text/text_tables.h"

namespace text {

// Each language's four tables live in their own files (text_<kind>_<lang>.cpp).
#define CREEK_LANGUAGE(lang) \
    extern const GameTable text_game_##lang; \
    extern const HintTable text_hints_##lang; \
    extern const ItemNameTable text_invnames_##lang; \
    extern const UiTable text_ui_##lang;
#include "text/languages.inc"
#undef CREEK_LANGUAGE

namespace {
// The one token makes both the code and the table names: nb yields "nb" and text_invnames_nb.
#define CREEK_LANGUAGE(lang) \
    LanguageTables{#lang, text_game_##lang, text_hints_##lang, text_invnames_##lang, text_ui_##lang},
const LanguageTables allLanguages[] = {
#include "text/languages.inc"
};
#undef CREEK_LANGUAGE
}  // namespace

const LanguageTables* findLanguage(std::string_view code) {
    for (const auto& language : allLanguages)
        if (language.code == code) return &language;
    return nullptr;
}

std::string parenthesized(std::string_view caption, std::string_view languageCode) {
    // Codes must match exactly, so a bare "zh" gets ASCII parentheses.
    const bool fullWidth = languageCode == "ja" || languageCode == "zh_Hans";
    std::string out(fullWidth ? "\uFF08" : "(");
    out += caption;
    out += fullWidth ? "\uFF09" : ")";
    return out;
}

}  // namespace text
