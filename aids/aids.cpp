/*
 * Reads saved settings as whole numbers and maps tile numbers to grid cells and positions, on
 * which the dot and its pulsing ring are then placed.
 */
#include "aids/aids.h"

namespace creek {

int settingNumber(const Value& setting) {
    if (setting.isNumber()) return setting.integer();
    if (const auto number = parseNumber(setting.text())) return Value(*number).integer();
    return 0;
}

int journalPageNumber(const Game& game) { return settingNumber(game.userSettings[journalPageIndex]); }
int currentMapTile(const Game& game) { return settingNumber(game.userSettings[mapTile]); }

// Integer division rounds the row up: tile 9 gives column 8, row 17 / 9 = 1, and tile 10 gives
// column 0, row 18 / 9 = 2.
MapCell cellOf(int tile) { return {(tile - 1) % mapColumns, (tile + mapColumns - 1) / mapColumns}; }

Pos cellCentre(int tile, Size cell) {
    const auto [column, row] = cellOf(tile);
    return {cell.width * column, -cell.height * row};
}

void placeOnTile(platform::DisplayObject& dot, platform::DisplayObject& ring, Pos centre) {
    dot.x = centre.x;
    dot.y = centre.y;
    ring.x = centre.x - 0.5f;
    ring.y = centre.y - 0.5f;
}

void pulseRing(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& ring) {
    kit.idleLoop([ring](IdleLoop& loop) {
        ring->alpha = 0;
        ring->xScale = ring->yScale = 0.1f;
        loop.to(ring, {{Prop::alpha, 1}}, {.time = 300, .delay = 200});
        loop.to(ring, {{Prop::alpha, 0}}, {.time = 500, .delay = 1250});
        // Growth ends last, at 1800 ms against 1750 for the fade-out, so it alone starts the next
        // cycle.
        loop.to(ring, {{Prop::xScale, 1}, {Prop::yScale, 1}},
                {.time = 1500, .delay = 300, .onComplete = [&loop] { loop.next(); }});
    });
}

}  // namespace creek
