// Labels that fit their place: a text too long for its room at its size is set smaller, a point at a time,
// down to a floor, rather than run past its button or off the screen. The menus, the options and the hint
// screen all set their labels through here, and the table test of every language checks the same rooms.
#pragma once

#include "platform/display/display.h"

namespace creek {

// Where a label stands: its size (the options set English larger), the smallest it may be set, and its room
// (0 leaves a side unchecked; a wrap width breaks it into lines first).
struct LabelRoom {
    float size = 30;
    float englishSize = 0;  // 0: the same as size
    float smallest = 18;
    platform::Size room{0, 0};
    float wrapWidth = 0;
    float sizeFor(bool english) const { return english && englishSize > 0 ? englishSize : size; }
};

// Whether the text as it is now laid out lies within the room.
bool fitsRoom(const platform::Text& text, platform::Size room);
// From the text's present size down to `smallest`, the first size at which it fits its room (the text keeps
// it); at the floor when none does. Returns whether it fits.
bool fitText(platform::Text& text, platform::Size room, float smallest);

}  // namespace creek

namespace creek::rooms {

// The options: the three buttons' labels on their 380 x 100 highlights; the slider captions, right-aligned in
// boxes 300 wide at x 324, two lines at most (the sliders lie 118 apart); the reset confirmation's title on
// its 856-wide panel and its two buttons' labels on their 300 x 90 highlights.
inline constexpr LabelRoom optionsButton{.size = 28, .englishSize = 34, .smallest = 18, .room = {340, 84}};
inline constexpr LabelRoom sliderCaption{
    .size = 28, .englishSize = 34, .smallest = 18, .room = {300, 110}, .wrapWidth = 300};
inline constexpr LabelRoom resetTitle{.size = 48, .smallest = 30, .room = {800, 110}};
inline constexpr LabelRoom resetButton{.size = 28, .englishSize = 34, .smallest = 18, .room = {280, 80}};

// A caption "(label)" beside a menu button: from its left edge to the design space's right edge, less a
// margin (the width is worked out from where the caption starts).
inline constexpr float captionRightEdge = 950;
inline constexpr LabelRoom caption{.size = 30, .smallest = 18, .room = {0, 60}};
// The story sequences' "(Continue)" beside their continue button, at size 32.
inline constexpr float storyCaptionSize = 32;

// The hint screen's title, and its Show Solution label: the button's art stretches to the label, but its hit
// area stays 550 wide, so the label keeps within that (less its end caps).
inline constexpr LabelRoom hintTitle{.size = 60, .smallest = 36, .room = {900, 100}};
inline constexpr LabelRoom showSolution{.size = 30, .smallest = 20, .room = {500, 60}};
// The language choice's title, across the top.
inline constexpr LabelRoom languageTitle{.size = 40, .smallest = 24, .room = {920, 60}};
// An instruction page's caption, in a box 700 wide above the picture (four lines at most).
inline constexpr LabelRoom instructionCaption{
    .size = 30, .smallest = 20, .room = {700, 170}, .wrapWidth = 700};

// The other-games screens' invitation, between its top and the tiles' (at 140): in a box 900 wide from 50
// down; on the second screen, under its thanks, in a box 650 wide from 25 down.
inline constexpr LabelRoom otherGamesHeading{.size = 30, .smallest = 20, .room = {900, 90}, .wrapWidth = 900};
inline constexpr LabelRoom otherGames2Heading{
    .size = 30, .smallest = 20, .room = {650, 115}, .wrapWidth = 650};

// The two-sided pop-ups' tutorial line, in a box 700 wide on its 960 x 362 bubble.
inline constexpr LabelRoom flipTutorial{.size = 30, .smallest = 20, .room = {700, 240}, .wrapWidth = 700};

}  // namespace creek::rooms
