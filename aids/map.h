// The map screen `map`: every tile the player has visited on a fixed grid, the current tile marked by a dot
// and a pulsing ring, opened centred on the dot; the player drags the map inside limits worked out once,
// when the screen is built.
#pragma once

#include <map>

#include "aids/aids.h"

namespace creek {

class Map : public KitScene {
  public:
    using KitScene::KitScene;

    // The cells of the map screen's grid.
    static constexpr Size cell{160, 112};

    // The rectangle of the cells from the lowest to the highest column and row visited, in the layer.
    struct VisitedBox {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    // The positions the layer may be dragged to.
    struct Limits {
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

    // Holds the tiles, the touch area, the ring, the dot and the connectors; dragging moves it whole.
    platform::Ptr<platform::Group> layer;
    platform::Ptr<platform::Image> ring, dot;
    // The tiles drawn, by tile number.
    std::map<int, platform::Ptr<platform::Image>> tiles;
    const VisitedBox& visitedBox() const { return box_; }
    const Limits& limits() const { return limits_; }

  private:
    void build(SceneKit& kit) override;
    void drawConnectors();
    bool drag(const platform::TouchEvent& event);

    VisitedBox box_;
    Limits limits_;
    bool dragging_ = false;
    Pos offset_;
};

}  // namespace creek
