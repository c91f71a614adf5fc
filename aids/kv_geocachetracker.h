// The tracker screen `kv_geocachetracker`: the face of the geocache tracker. It shows either the map view, a
// small map of the whole grid with the player's tile and a blinking cache dot, or the zoom view, a picture of
// the player's tile with the state of its objects drawn over it. Zooming in on tile 62 locates the geocache.
#pragma once

#include <optional>
#include <vector>

#include "aids/aids.h"

namespace creek {

class KvGeocacheTracker : public KitScene {
  public:
    using KitScene::KitScene;

    // The tile whose zoom view locates the geocache (kv_abovecreek1).
    static constexpr int geocacheTile = 62;
    // The cells of the mini-map and where its layer lies.
    static constexpr Size miniMapCell{95, 52};
    static constexpr Pos miniMapOrigin{103, 606};

    // One picture of the zoom view's overlay table, shown while its slots say so.
    struct Overlay {
        int tile = 0;
        const char* image = nullptr;  // under "images/"
        Pos offset{};                 // from the picture's centre
        std::optional<Size> size{};   // the image's own when not given
        bool (*shown)(const Game& game) = nullptr;
    };
    static const std::vector<Overlay>& overlays();

    // The parts of the screen, bottom to top.
    platform::Ptr<platform::Group> screen, mapView, miniMap;
    platform::Ptr<platform::Image> mapPicture, cacheDot, ring, positionDot;
    platform::Ptr<platform::Snapshot> zoomView;
    platform::Ptr<platform::Image> zoomInButton, zoomOutButton, cacheDots, scanLine;

  private:
    void build(SceneKit& kit) override;
    void composeZoomView(int tile);
    void startLoops();
    void zoomIn();
    void zoomOut();
    void lightCacheDots();

    int tile_ = 0;
    IdleLoop* cacheDotsTurn_ = nullptr;
    IdleLoop* cacheDotsSound_ = nullptr;
};

}  // namespace creek
