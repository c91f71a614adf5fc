#include "aids/map.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace creek {

namespace {

using platform::TouchPhase;

// The drag frame: each edge of the visited box that starts outside it can be brought up to 10 units inside.
constexpr float frameLeft = 160, frameRight = 800, frameTop = 0, frameBottom = 640;
constexpr float edgeMargin = 10;
// Where the layer's y may fall to when the box reaches below the frame: the bottom edge of row 1, which is
// always visited (tile 3), then lies at 630.
constexpr float lowestLayerY = 686;

// Tiles a and b, b one row above a and one column to its left or right: the diagonal ways between places.
constexpr std::array<std::pair<int, int>, 19> diagonalPairs = {{
    {23, 31}, {23, 33}, {33, 43}, {34, 44}, {35, 45}, {40, 48}, {42, 50}, {49, 57}, {49, 59}, {52, 62},
    {56, 64}, {56, 66}, {62, 70}, {66, 76}, {69, 77}, {72, 80}, {76, 86}, {77, 87}, {85, 93},
}};

float clampTo(float value, float least, float most) { return std::min(std::max(value, least), most); }

}  // namespace

void Map::build(SceneKit& kit) {
    auto& display = game.engine.display;
    kit.rect({sceneArtSize.width, sceneArtSize.height, sceneCentre}, {0, 0, 0, 1}, 1);

    layer = display.newGroup();
    layer->name = "the map (drag it)";
    int minColumn = std::numeric_limits<int>::max(), maxColumn = std::numeric_limits<int>::min();
    int minRow = minColumn, maxRow = maxColumn;
    for (const int tile : game.unlockedMapLocations) {
        tiles[tile] =
            kit.image("images/map_" + std::to_string(tile) + ".jpg", cellCentre(tile, cell), {}, layer.get());
        const auto [column, row] = cellOf(tile);
        minColumn = std::min(minColumn, column);
        maxColumn = std::max(maxColumn, column);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
    }
    if (!tiles.empty()) {
        box_ = {.left = cell.width * minColumn - cell.width / 2,
                .right = cell.width * maxColumn + cell.width / 2,
                .top = -cell.height * maxRow - cell.height / 2,
                .bottom = -cell.height * minRow + cell.height / 2};
    }
    // Twice the box's size from its top-left corner: a drag can start anywhere on the box, its empty cells
    // included, and on the area to its right and below it.
    const float boxWidth = box_.right - box_.left, boxHeight = box_.bottom - box_.top;
    auto area =
        display.newRect(layer.get(), box_.left + boxWidth, box_.top + boxHeight, 2 * boxWidth, 2 * boxHeight);
    area->alpha = 0;
    area->isHitTestable = true;

    ring = kit.image("images/mapring.png", {}, {}, layer.get());
    ring->alpha = 0;
    ring->xScale = ring->yScale = 0.1f;
    dot = kit.image("images/mapdot.png", {}, {}, layer.get());
    view->insert(layer);

    const Pos centre = cellCentre(currentMapTile(game), cell);
    placeOnTile(*dot, *ring, centre);
    layer->x = sceneCentre.x - centre.x;
    layer->y = sceneCentre.y - centre.y;
    pulseRing(kit, ring);

    const float x = layer->x, y = layer->y;
    const float left = x + box_.left, right = x + box_.right, top = y + box_.top, bottom = y + box_.bottom;
    limits_ = {.minX = right > frameRight ? x + (frameRight - right) - edgeMargin : x,
               .maxX = left < frameLeft ? x + (frameLeft - left) + edgeMargin : x,
               .minY = bottom > frameBottom ? lowestLayerY : y,
               .maxY = top < frameTop ? y + (frameTop - top) + edgeMargin : y};
    layer->setTouchListener([this](const platform::TouchEvent& event) { return drag(event); });

    drawConnectors();
}

void Map::drawConnectors() {
    for (const auto& [a, b] : diagonalPairs) {
        if (!tiles.contains(a) || !tiles.contains(b)) continue;
        const Pos from = cellCentre(a, cell);
        const bool toTheRight = cellOf(a).column < cellOf(b).column;
        // On the corner that the two cells share: the top edge of a's cell is the bottom edge of b's.
        auto connector = kit.image(
            "images/map_diagonal.png",
            {from.x + (toTheRight ? 1 : -1) * cell.width / 2, from.y - cell.height / 2}, {}, layer.get());
        if (!toTheRight) connector->xScale = -1;
    }
}

bool Map::drag(const platform::TouchEvent& event) {
    if (game.busy > 0) return false;
    auto& input = game.engine.input;
    const Pos at = view->contentToLocal({event.x, event.y});
    switch (event.phase) {
        case TouchPhase::began:
            input.setFocus(layer.get(), event.id);
            dragging_ = true;
            offset_ = {at.x - layer->x, at.y - layer->y};
            return true;
        case TouchPhase::moved:
            // A touch that began off the map and slid onto it moves nothing.
            if (!dragging_) return false;
            layer->y = clampTo(at.y - offset_.y, limits_.minY, limits_.maxY);
            layer->x = clampTo(at.x - offset_.x, limits_.minX, limits_.maxX);
            return true;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            input.clearFocus(event.id);
            dragging_ = false;
            return true;
    }
    return false;
}

CREEK_SCENE("map", Map);

}  // namespace creek
