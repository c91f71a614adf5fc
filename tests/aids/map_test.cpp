// The map screen: centred on the current tile, dragged only inside its limits, drawing the visited tiles and
// the connectors between them alone.
#include "aids/map.h"

#include <tuple>

#include "aids_fixture.h"

namespace creek::test {
namespace {

class MapTest : public AidsTest {
  protected:
    Map& enterMap(std::vector<int> visited, int current) {
        game().unlockedMapLocations = OneBasedList<int>(std::move(visited));
        game().userSettings[mapTile] = current;
        w().enter("map", "fadetocolor");
        w().wait(300);
        return shown<Map>();
    }
    void drag(Pos from, Pos to) {
        w().touch("began", from.x, from.y);
        w().touch("moved", to.x, to.y);
        w().touch("ended", to.x, to.y);
    }
};

struct LimitsCase {
    const char* name;
    std::vector<int> visited;
    int current;
    Pos layer;
    Map::Limits limits;
};

class MapLimitsTest : public MapTest, public ::testing::WithParamInterface<LimitsCase> {};

TEST_P(MapLimitsTest, TheMapOpensOnTheDotAndDragsOnlyInsideItsLimits) {
    const auto& c = GetParam();
    auto& map = enterMap(c.visited, c.current);
    EXPECT_EQ(map.layer->x, c.layer.x);
    EXPECT_EQ(map.layer->y, c.layer.y);
    const auto dot = map.layer->localToContent({map.dot->x, map.dot->y});
    const auto centre = game().director.designToDevice({480, 320});
    EXPECT_NEAR(dot.x, centre.x, 0.01);
    EXPECT_NEAR(dot.y, centre.y, 0.01);
    EXPECT_EQ(map.limits().minX, c.limits.minX);
    EXPECT_EQ(map.limits().maxX, c.limits.maxX);
    EXPECT_EQ(map.limits().minY, c.limits.minY);
    EXPECT_EQ(map.limits().maxY, c.limits.maxY);

    // Far beyond each limit the layer stays at it; lifting and pressing again goes on from there.
    drag({480, 320}, {480 + 2000, 320 + 2000});
    EXPECT_EQ(map.layer->x, c.limits.maxX);
    EXPECT_EQ(map.layer->y, c.limits.maxY);
    drag({480, 320}, {480 - 4000, 320 - 4000});
    EXPECT_EQ(map.layer->x, c.limits.minX);
    EXPECT_EQ(map.layer->y, c.limits.minY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapLimitsTest,
    ::testing::Values(
        // The box spans scene x 400 to 560 and y 264 to 376: it fits the frame and the map cannot move.
        LimitsCase{"firstTileOnly", {3}, 3, {160, 432}, {160, 160, 432, 432}},
        // The box's left edge at 80 can be pulled right to 170; nothing else moves.
        LimitsCase{"homeAndWoods", {3, 4, 5, 14, 23}, 23, {-160, 656}, {-160, -70, 656, 656}},
        // A tile of the rightmost column counts in column 8.
        LimitsCase{"rightmostColumn", {3, 45}, 3, {160, 432}, {-570, 160, 432, 626}},
        // Far up the map: the layer may rise until row 1's bottom edge lies at 630.
        LimitsCase{"farUp", {3, 62}, 62, {-640, 1104}, {-640, -70, 686, 1104}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapTest, ADragMustBeginOnTheMap) {
    auto& map = enterMap({3, 4, 5, 14, 23}, 23);
    // The touch area starts at the box's top-left corner, scene (80, 264).
    drag({40, 100}, {400, 300});
    EXPECT_EQ(map.layer->x, -160);
    ++game().busy;
    drag({480, 320}, {520, 320});
    EXPECT_EQ(map.layer->x, -160);
    --game().busy;
    drag({480, 320}, {520, 320});
    EXPECT_EQ(map.layer->x, -120);
}

TEST_F(MapTest, OnlyVisitedTilesAndConnectorsBetweenTwoVisitedTilesAreDrawn) {
    auto& map = enterMap({3, 23, 31, 43, 62, 70}, 3);
    std::vector<int> drawn;
    for (const auto& [tile, image] : map.tiles) drawn.push_back(tile);
    EXPECT_EQ(drawn, (std::vector<int>{3, 23, 31, 43, 62, 70}));
    EXPECT_EQ(map.tiles.at(62)->file, "images/map_62.jpg");
    EXPECT_EQ(map.tiles.at(62)->x, 1120);
    EXPECT_EQ(map.tiles.at(62)->y, -784);

    std::vector<std::tuple<float, float, float>> connectors;  // x, y, x scale
    for (const auto& child : map.layer->children()) {
        auto* image = dynamic_cast<platform::Image*>(child.get());
        if (!image || image->file != "images/map_diagonal.png") continue;
        connectors.emplace_back(image->x, image->y, image->xScale);
        EXPECT_GT(map.layer->indexOf(image), map.layer->indexOf(map.dot.get()));
    }
    // 23-31 and 62-70 lead up to the left; 23-33 and 33-43 lack a tile.
    EXPECT_EQ(connectors, (std::vector<std::tuple<float, float, float>>{{560, -392, -1}, {1040, -840, -1}}));
}

TEST_F(MapTest, LeavingEndsTheRingsPulse) {
    auto& map = enterMap({3}, 3);
    w().wait(500);
    map.cleanUp();
    const float scale = map.ring->xScale, alpha = map.ring->alpha;
    w().wait(3000);
    EXPECT_EQ(map.ring->xScale, scale);
    EXPECT_EQ(map.ring->alpha, alpha);
}

}  // namespace
}  // namespace creek::test
