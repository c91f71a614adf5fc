/*
 * Stores an image's words for its placeholder and decides on captions; a language setting other
 * than the exact text "en" counts as not English.
 */
#include "shell/worded_art.h"

#include <string>

#include "shell/game.h"

namespace creek {

void carryWords(platform::Image& art, std::string_view words) { art.placeholderLabel = std::string(words); }

bool captionNeeded(const Game& game, const platform::Image& art) {
    return !art.missing && game.userSettings[languageCode] != "en";
}

}  // namespace creek
