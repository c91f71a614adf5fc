// Item names that have changed since the game was first played: each old name, and the item it names now.
#include <algorithm>

#include "text/text_tables.h"

namespace text {

namespace {

constexpr FormerItemName changedNames[] = {
    {"nl", "hogesnelheidsfilm", 35},  // a photographer's film is sensitive, not fast
    {"nl", "onontwikkelde hogesnelheidsfilm", 54},
    {"es", "artefacto", 52},          // a Spanish "artefacto" is a device
    {"ru", "Скоростная плёнка", 35},  // a photographer's film is sensitive, not fast
    {"ru", "Непроявленная скоростная плёнка", 54},
    {"ja", "グリズリーの手", 15},  // an animal's paw is no hand
    {"ja", "完全なハートのネックレス", 48},
    {"ja", "カエデ用の樹液タップ", 60},     // "tap" is what the player does
    {"zh_Hans", "提灯电池", 19},            // the battery is named after the lantern it fits
    {"fr", "pellicule haute vitesse", 35},  // a photographer's film is sensitive, not fast
    {"fr", "pellicule haute vitesse non développée", 54},
    {"es", "carrete de alta velocidad", 35},
    {"es", "carrete de alta velocidad sin revelar", 54},
    {"it", "pellicola ad alta velocità", 35},
    {"it", "pellicola ad alta velocità da sviluppare", 54},
    {"nb", "høyhastighetsfilm", 35},
    {"nb", "ufremkalt høyhastighetsfilm", 54},
    {"sv", "höghastighetsfilm", 35},
    {"sv", "oframkallad höghastighetsfilm", 54},
    {"da", "højhastighedsfilm", 35},
    {"da", "ufremkaldt højhastighedsfilm", 54},
    {"it", "maniglia a ingranaggi", 50},  // a grip does not turn the gears: a crank does
};

}  // namespace

std::span<const FormerItemName> formerItemNames() { return changedNames; }

std::optional<int> formerItemIndex(std::string_view entry) {
    const auto* found = std::find_if(std::begin(changedNames), std::end(changedNames),
                                     [&](const FormerItemName& former) { return former.entry == entry; });
    if (found == std::end(changedNames)) return std::nullopt;
    return found->item;
}

}  // namespace text
