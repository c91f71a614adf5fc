// What the hermit's scenes share: the three bottle caps he collects, in their order 1, 2, 3.
#pragma once

#include "shell/game.h"
#include "shell/items.h"
#include "shell/slots.h"

namespace creek {

inline constexpr int hermitCaps[] = {bottleCap1, bottleCap2, bottleCap3};

// How many of the three caps he has been given.
inline int capsGiven(const Game& game) {
    int given = 0;
    for (int cap = 1; cap <= capGivenToHermitCount; ++cap)
        given += game.gameData[capGivenToHermit(cap)].boolean();
    return given;
}

// All three caps are his and the toy soldiers have not been handed over yet: he holds them out.
inline bool offersToySoldiers(const Game& game) {
    return capsGiven(game) == capGivenToHermitCount && !game.gameData[toySoldiersReceived].boolean();
}

}  // namespace creek
