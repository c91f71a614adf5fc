// What the player aids share: the saved settings they read as numbers, the grid of the map's tiles (the map
// screen and the tracker's mini-map draw the same grid at two sizes) and the pulsing ring that marks the
// player's tile on both.
#pragma once

#include "world/kit/scene_kit.h"

namespace creek {

// A saved setting read as a whole number: one saved as digits loads as text until the game stores a number
// in it again. 0 when it is neither.
int settingNumber(const Value& setting);

// The journal page shown, userSettings[6], and the player's map tile, userSettings[8].
int journalPageNumber(const Game& game);
int currentMapTile(const Game& game);

// The map's grid: 9 columns, 0 to 8 from the left, and rows counted from 1 at the bottom, so tile 1 is the
// bottom-left cell and a multiple of 9 ends its row on the right.
inline constexpr int mapColumns = 9;
struct MapCell {
    int column = 0, row = 0;
};
MapCell cellOf(int tile);
// The centre of a tile's cell in the map's own layer, for cells of the given size: x = width * column,
// y = -height * row, so higher rows lie further up the screen.
Pos cellCentre(int tile, Size cell);

// The position dot on a cell centre and the ring half a unit left of and above it.
void placeOnTile(platform::DisplayObject& dot, platform::DisplayObject& ring, Pos centre);

// The ring's pulse around the position dot, cycle after cycle until the scene's cleanUp(): it fades in,
// grows and fades out again.
void pulseRing(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& ring);

}  // namespace creek
