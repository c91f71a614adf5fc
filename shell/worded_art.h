// Art that carries words, such as a menu button's "Start". Drawn from its file, the art shows them in
// English, so a player of another language reads them in a caption beside it; without the file, its
// placeholder says them in the player's language, and a caption would only say them twice.
#pragma once

#include <string_view>

#include "platform/display/display.h"

namespace creek {

class Game;

// The words the art carries, in the language in use: what its placeholder shows.
void carryWords(platform::Image& art, std::string_view words);

// Whether a caption must say the art's words: the art is drawn from its file and the language is not English.
bool captionNeeded(const Game& game, const platform::Image& art);

}  // namespace creek
