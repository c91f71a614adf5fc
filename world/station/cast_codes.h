// The plaster caster's cast codes: the number that an item pressed into the plaster leaves in castImprint1
// and castImprint2. The one table for the whole game: the caster presses by it, the cast's satchel icon shows
// frame k of the imprint sheet for code k, and the hermit reads the bear paw's and the artifact's codes from
// it.
#pragma once

#include <string>

namespace creek {

inline constexpr int castCodeCount = 38;

// The code an item leaves in the plaster, 0 for an item that cannot be cast. Both high speed films leave 25.
int castCodeOf(int item);
// The art name of a code ("bearpaw"), used in the caster's images; empty for 0 or an unknown code.
std::string castArtOf(int code);

}  // namespace creek
