// The tracker screen: the zoom view's overlays for the slots, locating the geocache at tile 62, its taps, and
// a cleanUp() that ends every loop from either view.
#include <fstream>

#include "aids/kv_geocachetracker.h"
#include "aids_fixture.h"

namespace creek::test {
namespace {

// Both zoom buttons answer at this one point, so the same tap zooms in from the map view and out
// from the zoom view.
constexpr Pos zoomButton{812, 519};

class TrackerTest : public AidsTest {
  protected:
    // The tile is saved before the screen is entered, because the screen takes its tile from the
    // game's saved location. Slots that decide the zoom view's pictures must likewise be set
    // before this call.
    KvGeocacheTracker& enterTracker(int tile) {
        game().saveMapLocation(tile);
        w().enter("kv_geocachetracker");
        return shown<KvGeocacheTracker>();
    }
    void tapZoom() { w().tap(zoomButton.x, zoomButton.y); }
    // The position dot of a tile on the screen.
    static Pos dotOf(int tile) {
        // The cell's centre counts from the mini-map's own origin, so that origin is added to get
        // a point that can be tapped; tile 17 comes out at (768, 502).
        const auto cell = cellCentre(tile, KvGeocacheTracker::miniMapCell);
        return {KvGeocacheTracker::miniMapOrigin.x + cell.x, KvGeocacheTracker::miniMapOrigin.y + cell.y};
    }
    bool anyTrackerSound() {
        for (const auto& channel : w().engine->audio.channels())
            if (channel.playing && channel.sound.starts_with("kv_sfx_geocachetracker")) return true;
        return false;
    }
    // A slot as "gamedata.txt" holds it.
    std::string savedSlot(int slot) {
        // Slot n is line n: for slot 3 the loop reads three lines and leaves the third in `line`.
        // Reading the file shows that a change was saved, not just made in memory.
        std::ifstream file(dir / "gamedata.txt");
        std::string line;
        for (int n = 1; n <= slot && std::getline(file, line); ++n) {
        }
        return line;
    }
};

struct OverlayCase {
    const char* name;
    int tile;
    // A slot left out keeps its starting value. The box trap shows it: drawn with no slots set,
    // gone once boxTrapDown is false.
    std::vector<std::pair<int, Value>> slots;
    std::vector<std::string> drawn;  // the zoom view's pictures, bottom to top
};

class TrackerOverlayTest : public TrackerTest, public ::testing::WithParamInterface<OverlayCase> {};

// The pictures can be compared straight after entry, while the zoom view is still transparent. The
// comparison covers order and number, so an extra or wrongly stacked picture fails as well.
TEST_P(TrackerOverlayTest, TheZoomViewDrawsTheTilesObjectsAsTheSlotsSay) {
    const auto& c = GetParam();
    for (const auto& [slot, value] : c.slots) w().set(slot, value);
    auto& tracker = enterTracker(c.tile);
    EXPECT_EQ(imagesIn(*tracker.zoomView->group), c.drawn);
}

// Taking the wheel swaps panel1 for panel2 instead of adding to it. The caps are drawn
// independently, so 1 and 3 appear without 2, and the handout picture is gone once the soldiers
// are received.
INSTANTIATE_TEST_SUITE_P(
    States, TrackerOverlayTest,
    ::testing::Values(
        OverlayCase{"stairsPanelOpen",
                    14,
                    {{beaconPanelOpened, true}},
                    {"kv_geocachetracker_14.jpg", "kv_geocachetracker_panel1.jpg"}},
        OverlayCase{"stairsWheelTaken",
                    14,
                    {{beaconPanelOpened, true}, {wagonWheelTaken, true}},
                    {"kv_geocachetracker_14.jpg", "kv_geocachetracker_panel2.jpg"}},
        OverlayCase{"gazeboFromOutside",
                    31,
                    {{newspaperBoatTaken, true}},
                    {"kv_geocachetracker_31.jpg", "kv_geocachetracker_smvasebottom.jpg",
                     "kv_geocachetracker_smporcupine.png"}},
        OverlayCase{"hermitWithThreeCaps",
                    64,
                    {{capGivenToHermit(1), true}, {capGivenToHermit(2), true}, {capGivenToHermit(3), true}},
                    {"kv_geocachetracker_64.jpg", "kv_geocachetracker_bottlecap1.jpg",
                     "kv_geocachetracker_bottlecap2.jpg", "kv_geocachetracker_bottlecap3.jpg",
                     "kv_geocachetracker_handout.jpg"}},
        OverlayCase{"hermitSoldiersGiven",
                    64,
                    {{capGivenToHermit(1), true}, {capGivenToHermit(3), true}, {toySoldiersReceived, true}},
                    {"kv_geocachetracker_64.jpg", "kv_geocachetracker_bottlecap1.jpg",
                     "kv_geocachetracker_bottlecap3.jpg"}},
        OverlayCase{
            "clearingAtTheStart", 70, {}, {"kv_geocachetracker_70.jpg", "kv_geocachetracker_boxtrap.jpg"}},
        OverlayCase{"clearingTrapUp", 70, {{boxTrapDown, false}}, {"kv_geocachetracker_70.jpg"}},
        OverlayCase{"tileWithoutOverlays", 5, {}, {"kv_geocachetracker_5.jpg"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackerTest, OverlaysSitAtTheirOffsetsFromThePicturesCentre) {
    auto& tracker = enterTracker(31);
    const auto& pictures = tracker.zoomView->group->children();
    // With the boat not taken, tile 31 has one picture more than in the gazeboFromOutside case.
    // The test stops here on a wrong count, as the indexes up to 3 below could run past the end.
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0]->x, 0);
    EXPECT_EQ(pictures[0]->width, 1440);
    // The small boat and the small porcupine at one place, the porcupine above.
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(pictures[i]->x, -192);
        EXPECT_EQ(pictures[i]->y, 72);
    }
    EXPECT_EQ(tracker.zoomView->x, 480);
    EXPECT_EQ(tracker.zoomView->alpha, 0.f);
}

TEST_F(TrackerTest, ZoomingInOnTheGeocacheTileLocatesTheGeocache) {
    auto& tracker = enterTracker(KvGeocacheTracker::geocacheTile);
    EXPECT_EQ(tracker.cacheDots->alpha, 0.f);
    tapZoom();
    // The slot is set and saved at the tap itself, not at the end of the zoom.
    EXPECT_TRUE(w().is(geocacheLocated));
    EXPECT_EQ(savedSlot(geocacheLocated), "true");
    // The zoom holds the busy count at 1 while it runs; 2050 ms of waiting after the tap (250 +
    // 500 + 1300) it is back at 0.
    EXPECT_EQ(w().busy(), 1);
    EXPECT_TRUE(w().playing("kv_sfx_geocachetracker_zoomin"));
    EXPECT_EQ(tracker.zoomOutButton->alpha, 1.f);
    EXPECT_EQ(tracker.zoomView->filter.kind, platform::FilterKind::wobble);
    w().wait(250);
    EXPECT_EQ(tracker.cacheDots->alpha, 1.f);
    w().wait(500);
    // The indicator's sound now that the map view fades; the cache dot's no more.
    EXPECT_TRUE(w().playing("kv_sfx_geocachetracker_cachedots"));
    w().wait(1300);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(tracker.zoomView->alpha, 1.f);
    EXPECT_EQ(tracker.mapView->alpha, 0.f);
    EXPECT_NEAR(tracker.zoomView->filter.amplitude, 0, 1e-3);
    EXPECT_FALSE(w().playing("kv_sfx_geocachetracker_cachedot"));
    // This point is the indicator, which answers with text 145 now that it is lit; while dark it
    // says nothing.
    w().tap(70, 320);
    EXPECT_TRUE(w().shows(145));

    tapZoom();
    EXPECT_EQ(tracker.zoomInButton->alpha, 1.f);
    EXPECT_EQ(tracker.mapPicture->filter.kind, platform::FilterKind::wobble);
    w().wait(2100);
    EXPECT_EQ(tracker.cacheDots->alpha, 0.f);
    EXPECT_FALSE(w().playing("kv_sfx_geocachetracker_cachedots"));
    EXPECT_EQ(tracker.mapView->alpha, 1.f);
    EXPECT_EQ(tracker.screen->children().back(), tracker.mapView);  // above the zoom view from now on

    tapZoom();  // lit again; the slot stays set
    w().wait(300);
    EXPECT_EQ(tracker.cacheDots->alpha, 1.f);
    EXPECT_TRUE(w().is(geocacheLocated));
}

// The zoom itself runs to its end here, so the unset slot and the dark indicator come from the
// tile, not from a tap that missed.
TEST_F(TrackerTest, ZoomingInElsewhereLocatesNothing) {
    auto& tracker = enterTracker(61);
    tapZoom();
    w().wait(2100);
    EXPECT_FALSE(w().is(geocacheLocated));
    EXPECT_EQ(tracker.cacheDots->alpha, 0.f);
    EXPECT_EQ(tracker.zoomView->alpha, 1.f);
}

TEST_F(TrackerTest, TheDotsSpeakOnlyOverTheMapView) {
    auto& tracker = enterTracker(5);
    const auto dot = dotOf(5);
    w().tap(dot.x, dot.y);
    EXPECT_TRUE(w().shows(146));
    w().tap(736, 235);
    EXPECT_TRUE(w().shows(147));
    w().tap(70, 320);  // the indicator is dark
    // Text 147 still standing means the tap was ignored; a lit indicator would have replaced it
    // with 145.
    EXPECT_TRUE(w().shows(147));

    tapZoom();
    w().wait(2100);
    game().hud.clearText();
    w().tap(dot.x, dot.y);
    w().tap(736, 235);
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(tracker.zoomView->alpha, 1.f);
}

// The dot lies 44 units left of and 17 above the point tapZoom() uses, still within the button.
// The button takes the tap: the tracker zooms in and the dot's text does not appear.
TEST_F(TrackerTest, TheZoomButtonCoversTile17sDot) {
    auto& tracker = enterTracker(17);
    const auto dot = dotOf(17);
    EXPECT_EQ(dot.x, 768);
    EXPECT_EQ(dot.y, 502);
    w().tap(dot.x, dot.y);
    EXPECT_EQ(tracker.zoomOutButton->alpha, 1.f);
    EXPECT_EQ(w().text(), std::nullopt);
}

class TrackerCleanUpTest : public TrackerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TrackerCleanUpTest, CleanUpEndsEveryLoopFromEitherView) {
    const bool zoomed = GetParam();
    // On this tile zooming in also lights the indicator, so the zoomed run has its rotation and
    // sound to end too.
    auto& tracker = enterTracker(KvGeocacheTracker::geocacheTile);
    if (zoomed) {
        tapZoom();
        w().wait(2100);
    } else {
        w().wait(500);
    }
    tracker.cleanUp();  // as the close button does, before its change
    w().wait(1100);     // sounds already started play out
    // The values are taken after cleanUp() and compared exactly six seconds later, so that a loop
    // still moving one of them shows as a difference.
    const float line = tracker.scanLine->y, dot = tracker.cacheDot->alpha, dots = tracker.cacheDots->rotation;
    const float ring = tracker.ring->xScale;
    for (int second = 0; second < 6; ++second) {
        w().wait(1000);
        EXPECT_FALSE(anyTrackerSound()) << "second " << second;
    }
    EXPECT_EQ(tracker.scanLine->y, line);
    EXPECT_EQ(tracker.cacheDot->alpha, dot);
    EXPECT_EQ(tracker.cacheDots->rotation, dots);
    EXPECT_EQ(tracker.ring->xScale, ring);
}

INSTANTIATE_TEST_SUITE_P(Views, TrackerCleanUpTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "zoomView" : "mapView"; });

}  // namespace
}  // namespace creek::test
