// The hotspot list must name exactly what a touch can reach: every candidate of a touch anywhere is listed,
// with an outline around the point, and nothing a touch can never reach is.
#include "platform/input/hotspots.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

class HotspotsTest : public EngineTest {
  protected:
    template <class T>
    Ptr<T> listened(Ptr<T> obj, const std::string& name) {
        obj->name = name;
        obj->setTouchListener([](const TouchEvent&) { return false; });
        return obj;
    }
    std::set<std::string> listedNames() {
        std::set<std::string> names;
        for (const auto& spot : listHotspots(*stage)) names.insert(spot.name);
        return names;
    }
    static bool inside(const Bounds& b, Point p) {
        return p.x >= b.xMin - 0.01f && p.x <= b.xMax + 0.01f && p.y >= b.yMin - 0.01f &&
               p.y <= b.yMax + 0.01f;
    }
};

// A tree with every case of the hit rule, and a sweep of the screen that compares the list with what
// touches actually try.
TEST_F(HotspotsTest, ListsExactlyWhatTouchesCanReach) {
    listened(display.newRect(stage, 100, 100, 80, 60), "shown");
    auto hidden = listened(display.newRect(stage, 300, 100, 80, 60), "hidden, hit-testable");
    hidden->alpha = 0;
    hidden->isHitTestable = true;
    listened(display.newRect(stage, 500, 100, 80, 60), "hidden")->alpha = 0;
    listened(display.newRect(stage, 700, 100, 80, 60), "invisible")->isVisible = false;

    auto faded = display.newGroup(stage);  // alpha 0 does not block a hit-testable child
    faded->alpha = 0;
    auto underFaded = listened(display.newRect(faded.get(), 100, 300, 80, 60), "under a faded group");
    underFaded->isHitTestable = true;
    auto closed = display.newGroup(stage);  // an invisible, untestable group blocks everything in it
    closed->isVisible = false;
    auto underClosed = listened(display.newRect(closed.get(), 300, 300, 80, 60), "under a closed group");
    underClosed->isHitTestable = true;

    auto flat = listened(display.newRect(stage, 500, 300, 80, 60), "scaled to 0");
    flat->xScale = 0;
    auto turned = listened(display.newRect(stage, 700, 300, 80, 40), "turned");
    turned->rotation = 45;

    auto buttons = listened(display.newGroup(stage), "group");
    buttons->x = 50;
    display.newRect(buttons.get(), 100, 500, 60, 60);
    listened(display.newCircle(buttons.get(), 250, 500, 40), "circle");
    listened(display.newPolygon(stage, 600, 500, {0, 0, 120, 0, 0, 90}), "triangle");
    listened(display.newGroup(stage), "empty group");

    EXPECT_EQ(listedNames(), (std::set<std::string>{"shown", "hidden, hit-testable", "under a faded group",
                                                    "turned", "group", "circle", "triangle"}));

    const auto spots = listHotspots(*stage);
    for (float y = 0; y < 640; y += 7) {
        for (float x = 0; x < 960; x += 7) {
            for (const auto& candidate : engine.input.candidatesAt(x, y)) {
                auto spot = std::find_if(spots.begin(), spots.end(),
                                         [&](const Hotspot& s) { return s.object == candidate; });
                ASSERT_NE(spot, spots.end()) << candidate->name << " takes a touch at " << x << ", " << y;
                EXPECT_TRUE(inside(spot->bounds, {x, y})) << spot->name << " at " << x << ", " << y;
            }
        }
    }
    // The turned rectangle's outline is its own corners on screen, not an upright box.
    auto turnedSpot =
        std::find_if(spots.begin(), spots.end(), [](const Hotspot& s) { return s.name == "turned"; });
    ASSERT_EQ(turnedSpot->outline.size(), 4u);
    EXPECT_NEAR(turnedSpot->outline[0].x, 700 + (-40 + 20) * 0.7071f, 0.01f);
}

TEST_F(HotspotsTest, TopmostFirstAndAGroupAfterWhatItHolds) {
    auto group = listened(display.newGroup(stage), "group");
    listened(display.newRect(group.get(), 100, 100, 50, 50), "inner");
    listened(display.newRect(stage, 100, 100, 50, 50), "top");
    std::vector<std::string> order;
    for (const auto& spot : listHotspots(*stage)) order.push_back(spot.name);
    EXPECT_EQ(order, (std::vector<std::string>{"top", "inner", "group"}));
    std::vector<std::string> tried;
    for (const auto& c : engine.input.candidatesAt(100, 100)) tried.push_back(c->name);
    EXPECT_EQ(tried, order);
}

// The hotspot view's names stay readable: a way out under a bar of controls is named beside the bar, a spot
// reaching past the frame's edge is named on the frame, and two spots with one corner do not stack their
// names.
TEST(HotspotLabels, AreDrawnWhereTheyCanBeSeen) {
    const auto spot = [](float x0, float y0, float x1, float y1) {
        return Hotspot{nullptr, {}, Bounds{x0, y0, x1, y1}, "spot"};
    };
    const Size frame{1000, 600}, tab{80, 20};
    const std::vector<Hotspot> spots = {
        spot(0, 500, 200, 600),      // a control at the bottom left, above the rest
        spot(-300, 480, 1300, 700),  // the scene's back strip, under it and past the frame on three sides
        spot(400, -50, 700, 300),    // past the top edge
        spot(400, 100, 600, 200),    // below the one before, with a corner inside it
        spot(400, 100, 500, 150),    // the same corner again, below both
        spot(1100, 0, 1200, 100),    // parked off the frame
    };
    const auto at = placeLabels(spots, std::vector<Size>(spots.size(), tab), frame);
    ASSERT_EQ(at.size(), spots.size());
    EXPECT_FALSE(at[5]);
    std::vector<Bounds> boxes;
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(at[i]) << i;
        const Bounds box{at[i]->x, at[i]->y, at[i]->x + tab.width, at[i]->y + tab.height};
        EXPECT_TRUE(box.xMin >= 0 && box.yMin >= 0 && box.xMax <= frame.width && box.yMax <= frame.height)
            << i;
        for (const Bounds& other : boxes)
            EXPECT_FALSE(box.xMin < other.xMax && other.xMin < box.xMax && box.yMin < other.yMax &&
                         other.yMin < box.yMax)
                << i << " lies over an earlier name";
        boxes.push_back(box);
    }
    EXPECT_EQ(at[0]->x, 3);  // a spot on the frame with nothing above it: at its corner
    EXPECT_EQ(at[0]->y, 503);
    EXPECT_GE(at[1]->x, 200);  // beside the control above the strip, not under it
    EXPECT_GE(at[1]->y, 480);
    EXPECT_EQ(at[2]->y, 3);  // on the frame, though the spot's corner is above it
}

}  // namespace
}  // namespace platform::testing
