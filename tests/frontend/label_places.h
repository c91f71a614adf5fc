// Where the screens set their interface labels, each in its room: the table that the tests of every
// language's labels with the real fonts go through.
#pragma once

#include <string>
#include <vector>

#include "shell/text_fit.h"
#include "text/text_tables.h"

namespace creek::test {

struct Place {
    const char* where;
    LabelRoom room;
    std::vector<int> labels;
    bool inParentheses = false;
    int before = 0;  // a label set on a line of its own above each of these
};

// The menus' captions start 5 units right of their buttons: the main menu's (left edge 20, 260 wide),
// the options' main-menu button (caption at 699), the options button of the credits and the language choice
// (centred at 480, 260 wide).
inline LabelRoom captionFrom(float left, float size = rooms::caption.size, float englishSize = 0) {
    LabelRoom room = rooms::caption;
    room.size = size;
    room.englishSize = englishSize;
    room.room.width = rooms::captionRightEdge - left;
    return room;
}

inline const std::vector<Place> labelPlaces = {
    {"options button", rooms::optionsButton, {6, 7, 8}},
    {"options slider caption", rooms::sliderCaption, {12, 14}},
    {"reset confirmation title", rooms::resetTitle, {6}},
    {"reset confirmation button", rooms::resetButton, {16, 17}},
    {"main menu caption", captionFrom(20 + 260 + 5), {2, 3, 4, 5, 29}, true},
    {"options' main-menu caption", captionFrom(699, 28, 34), {15}, true},
    {"other games' main-menu caption", captionFrom(699), {15}, true},
    {"other games' invitation", rooms::otherGamesHeading, {18, 53}},
    {"thanks and invitation", rooms::otherGames2Heading, {18, 53}, false, 23},
    {"options caption of the credits and the language choice", captionFrom(480 + 130 + 5), {5}, true},
    {"hint screen title", rooms::hintTitle, {9}},
    {"Show Solution", rooms::showSolution, {10}},
    {"language choice title", rooms::languageTitle, {7}},
    // The story sequences' continue button is centred at 480 (128 wide while its art is missing).
    {"story sequence's continue caption", captionFrom(480 + 64 + 5, rooms::storyCaptionSize), {3}, true},
    {"two-sided pop-ups' tutorial", rooms::flipTutorial, {52, 55}},
    {"instruction caption",
     rooms::instructionCaption,
     {32, 33, 34, 35, 36, 38, 39, 41, 42, 43, 44, 45, 47, 48}},
};

// The label as its place shows it: a caption in parentheses, the thanks above the invitation.
inline std::string placedLabel(const Place& place, const text::LanguageTables& tables, int ui) {
    std::string label(tables.ui[ui]);
    if (place.inParentheses) label = text::parenthesized(label, tables.code);
    if (place.before) label = std::string(tables.ui[place.before]) + "\n" + label;
    return label;
}

}  // namespace creek::test
