/*
 * Holds the table that ties each cast code to its art name and item, and searches it in either
 * direction. Both lookups scan from the top and return the first match, or 0 or an empty string
 * when there is none. Compile-time checks tie the table's last code to the declared count, and
 * that count to the number of satchel imprints.
 */
#include "world/station/cast_codes.h"

#include <array>

#include "shell/invitem_special.h"
#include "shell/items.h"

namespace creek {

namespace {

struct CastCode {
    int code;
    const char* art;
    int item;
};

// The castable items, by code; the two films share code 25.
constexpr std::array<CastCode, 39> castCodes{{
    {1, "wax", paraffinWax},
    {2, "waxbrush", waxBrush},
    {3, "magglass", magnifyingGlass},
    {4, "hatchet", hatchet},
    {5, "skippingstone", skippingStone},
    {6, "handcrank", handCrank},
    {7, "bottlecap1", bottleCap1},
    {8, "pinecone", brassPinecone},
    {9, "knife", pocketKnife},
    {10, "mushroom", poisonousMushroom},
    {11, "wagonwheel", wagonWheel},
    {12, "bearpaw", bearPaw},
    {13, "taxikey", taxidermistKey},
    {14, "bugle", bugle},
    {15, "toysoldiers", toySoldiers},
    {16, "lanternbattery", lanternBattery},
    {17, "vaseshard1", vaseShard1},
    {18, "vaseshard2", vaseShard2},
    {19, "vaseshard4", vaseShard4},
    {20, "epoxy", epoxyGlue},
    {21, "quill", porcupineQuill},
    {22, "boat", sealedBoat},
    {23, "dynamite", dynamite},
    {24, "bottlerocket", bottleRocket},
    {25, "film", highSpeedFilm},
    {25, "film", undevelopedFilm},
    {26, "camera", loadedCamera},
    {27, "bottlecap2", bottleCap2},
    {28, "lunchbox", lunchbox},
    {29, "metalbar", metalBar},
    {30, "gearhandle", gearHandle},
    {31, "pliers", jewelryPliers},
    {32, "artifact", artifact},
    {33, "sodabottle", emptySodaBottle},
    {34, "waterbottle", sodaBottleOfWater},
    {35, "brasskey", brassKey},
    {36, "oldkey", oldKey},
    {37, "bottlecap3", bottleCap3},
    {38, "cookie", cookie},
}};

// The satchel icon draws code k as frame k of its sheet.
static_assert(castCodeCount == plasterImprintCount);
// Looks at the last row only, so the highest code has to stay at the end. The 39 rows end at code
// 38 because 25 appears twice.
static_assert(castCodes.back().code == castCodeCount);

}  // namespace

// No row uses code 0, so that result cannot be mistaken for a real imprint.
int castCodeOf(int item) {
    for (const auto& c : castCodes)
        if (c.item == item) return c.code;
    return 0;
}

// Code 25 stops at the first film row; the second carries the same art name, so their order does
// not matter here.
std::string castArtOf(int code) {
    for (const auto& c : castCodes)
        if (c.code == code) return c.art;
    return {};
}

}  // namespace creek
