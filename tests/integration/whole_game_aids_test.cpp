// The player aids over the whole game: at every state that whole_game_play.txt writes, the aids' screens are
// built from that state by the game's own code on the headless backend and held against the game's tables of
// hints, map tiles and tracker overlays; the journal's pages are read as the play turns through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../world/world_fixture.h"
#include "aids/hints.h"
#include "aids/kv_geocachetracker.h"
#include "aids/map.h"
#include "playthrough.h"

namespace {

using nlohmann::json;
using namespace creek;
using namespace creek::test;

// The finale's reset: from this state on a new game is played.
constexpr const char* newGame = "end";

// A game on the headless backend that builds the aids' screens from a state of the play.
class AidScreens {
  public:
    AidScreens() : world_(folder_.path()) {}

    // The saved state that the aids read, as the play left it.
    void load(const json& s) {
        Game& game = *world_.game;
        if (game.hintIsDecrementing) runOutHintTimer();
        for (int n = 1; n <= gameDataSlotCount; ++n) game.gameData[n] = valueOf(s["gameData"][n - 1]);
        for (int n = 1; n <= userSettingCount; ++n) game.userSettings[n] = valueOf(s["userSettings"][n - 1]);
        game.unlockedMapLocations = OneBasedList<int>(s["unlockedMapLocations"].get<std::vector<int>>());
        game.removedHints = OneBasedList<int>(s["removedHints"].get<std::vector<int>>());
        game.currentHint = s["currentHint"];
        game.hintTimeRemaining = s["hintTimeRemaining"];
        game.hintIsDecrementing = s["hintIsDecrementing"];
    }
    Game& game() { return *world_.game; }

    // The screen built afresh: the scene manager ignores a change to the scene on screen, so the way leads
    // through another of the aids first.
    template <class Screen>
    Screen& enter(const std::string& scene) {
        if (world_.scene() == scene) world_.enter(scene == "map" ? "kv_geocachetracker" : "map");
        world_.enter(scene);
        auto* shown = dynamic_cast<Screen*>(world_.game->director.currentScene());
        if (!shown) throw std::logic_error(scene + " is not on screen");
        return *shown;
    }

  private:
    static Value valueOf(const json& value) {
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number()) return value.get<double>();
        return value.get<std::string>();
    }
    // A hint screen starts the hint timer: it is left and the timer run out before the next state comes in,
    // so that no tick of it falls on that state.
    void runOutHintTimer() {
        enter<Map>("map");
        world_.game->hintTimeRemaining = 0;
        world_.wait(1000 + platform::frameMs);
    }

    TempDir folder_;
    WorldGame world_;
};

class WholeGameAids : public Playthrough<WholeGameAids> {
  public:
    static constexpr const char* name = "whole_game_aids";
    static constexpr const char* script = WHOLE_GAME_SCRIPT;

  protected:
    // An image and where it is drawn, as a failure names it.
    static std::string placed(const std::string& image, float x, float y) {
        return image + " at (" + formatNumber(x) + ", " + formatNumber(y) + ")";
    }
};

// The state right after the step that solves each hint, in the play's order.
const std::vector<std::pair<std::string, std::vector<int>>> hintsSolvedAt = {
    {"lured", {hintLureCatFromTree}},
    {"key", {hintGiveCatToGeneva}},
    {"gate_open", {hintOpenForestGate}},
    {"pile", {hintClearRockPile}},
    {"soldiers", {hintHelpHermit}},
    {"bugle", {hintPlaceToySoldiers}},
    {"swan", {hintGetPastSwan}},
    {"birdbox", {hintFindHiddenBox}},
    {"glass", {hintOpenBirdBox}},
    {"brush_in_pot", {hintLightFirePit}},
    {"boat", {hintSealPaperBoat}},
    {"swept", {hintFindGeocache}},
    {"beacon", {hintTriggerFloodAlarm}},
    {"key_in_boat", {hintDropKeyInBoat}},
    {"creek3_after", {hintRaiseWaterLevel}},
    {"grate_open", {hintOpenCulvertGrate}},
    {"nest_gone", {hintRemoveHornetsNest}},
    {"cookie", {hintGiveLunchboxToGeneva}},
    {"caught", {hintCatchSquirrel}},
    {"after_blast", {hintBlowOpenSafe}},
    {"photo", {hintExamineSafePhoto}},
    {"artifact", {hintCutOutArtifact}},
    {"porcupine", {hintOpenPorcupine}},
    {"paw", {hintTakeBearPaw}},
    {"fled", {hintScareOffHermit}},
    {"office", {hintOpenRangerOffice}},
    {"codestone", {hintFindMusicCode}},
    {"toolchest_open", {hintSetToolchestWires, hintPlayToolchestTune}},
    {"power", {hintRestoreGaragePower}},
    {"freezer", {hintPutBottleInSodaMachine}},
    {"vase", {hintRepairVase}},
    {"sugar_water", {hintTapMapleTree}},
    {"hummingbird", {hintFillBirdFeeder}},
    {"photographs", {hintPhotographHummingbird}},
    {"arrowhead", {hintSetWingColours}},
    {"buckle", {hintGetBuckleFromTarget}},
    {"mushroom", {hintPickCliffMushroom}},
    {"mushrooms", {hintOrderMushroomDisplay}},
    {"fallen", {hintCrossGorge}},
    {"bridge", {hintEnterWaterfallCave}},
    {"cave1", {hintEnterCave}},
    {"geneva3", {hintOpenHiddenRoom}},
    {"finale", {hintReadGangNote}},
};

// Each hint is solved by its own step and stays solved until the new game; at every state the hint screen
// offers the lowest hint still open, and after the finale's last step it has none left to offer.
TEST_F(WholeGameAids, TheHintScreenOffersTheLowestOpenHintAndEachStepSolvesItsOwn) {
    std::set<int> everyHint;
    for (const auto& [step, hints] : hintsSolvedAt) everyHint.insert(hints.begin(), hints.end());
    ASSERT_EQ(everyHint.size(), static_cast<std::size_t>(hintCount));

    AidScreens screens;
    std::set<int> solvedSoFar;
    for (const auto& step : stateNames()) {
        SCOPED_TRACE(step);
        const auto s = state(step);
        if (step == newGame) {
            EXPECT_EQ(solvedSoFar, everyHint) << "the game ended before every hint was solved";
            solvedSoFar.clear();
        }
        for (const auto& [at, hints] : hintsSolvedAt)
            if (at == step) solvedSoFar.insert(hints.begin(), hints.end());
        std::set<int> solvedNow;
        for (int hint = 1; hint <= hintCount; ++hint)
            if (solved(s, hint)) solvedNow.insert(hint);
        EXPECT_EQ(solvedNow, solvedSoFar);

        const auto open = std::ranges::find_if(everyHint, [&](int hint) { return !solved(s, hint); });
        const int lowestOpen = open == everyHint.end() ? 0 : *open;
        // While the hint timer runs, a hint solved since its release leaves the screen counting down instead.
        const bool countingDown = s["hintIsDecrementing"] == true && s["currentHint"] != lowestOpen;
        screens.load(s);
        auto& hints = screens.enter<Hints>("hints");
        EXPECT_EQ(hints.shownHint(), countingDown ? 0 : lowestOpen);
        if (lowestOpen == 0) {
            EXPECT_EQ(hints.mainText->text(), "");
        }
    }
}

// The map tile that each location scene records when it is entered.
const std::map<std::string, int> sceneTiles = {
    {"kv_bedroom", 3},
    {"kv_frontofhouse", 4},
    {"kv_outsidegate", 5},
    {"kv_outsidegenevas", 6},
    {"kv_genevasporch", 7},
    {"kv_genevasporch2", 7},
    {"kv_stairs", 14},
    {"kv_tunnelsystem", 17},
    {"kv_woods1", 23},
    {"kv_insidegazebo", 30},
    {"kv_outsidegazebo", 31},
    {"kv_creek1", 33},
    {"kv_lowpath1", 34},
    {"kv_lowpath2", 35},
    {"kv_woods2", 40},
    {"kv_woods3", 41},
    {"kv_woods4", 42},
    {"kv_creek2", 43},
    {"kv_outsideculvert", 44},
    {"kv_highpath1", 45},
    {"kv_insiderangeroffice", 46},
    {"kv_insiderangerstation", 47},
    {"kv_outsiderangerstation", 48},
    {"kv_woods5", 49},
    {"kv_outsidemechanics", 50},
    {"kv_insidemechanics", 51},
    {"kv_creek3", 52},
    {"kv_insideculvert", 53},
    {"kv_highpath2", 54},
    {"kv_woods7", 56},
    {"kv_woods6", 57},
    {"kv_firepit", 58},
    {"kv_waterline", 59},
    {"kv_waterfall", 60},
    {"kv_behindwaterfall", 61},
    {"kv_abovecreek1", 62},
    {"kv_highpath3", 63},
    {"kv_outsidehermit", 64},
    {"kv_mapletree", 66},
    {"kv_safe1", 69},
    {"kv_safe2", 69},
    {"kv_clearing", 70},
    {"kv_abovecreek2", 71},
    {"kv_highpath4", 72},
    {"kv_insidehermitshack", 73},
    {"kv_outsidecave", 76},
    {"kv_woods8", 77},
    {"kv_cliff", 80},
    {"kv_cave1", 85},
    {"kv_beavertree", 86},
    {"kv_biketree", 87},
    {"kv_cliffface", 89},
    {"kv_secretisland", 91},
    {"kv_cave2", 93},
    {"kv_acrossgorge", 95},
    {"kv_lookout", 96},
};

// Each location scene's tile goes on the map when the scene is entered, in the order of first visits, and
// the map screen draws every visited tile on its cell; by the end of the game every tile has been visited.
TEST_F(WholeGameAids, TheMapDrawsEveryTileFromItsFirstVisitOn) {
    std::set<int> allTiles;
    for (const auto& [scene, each] : sceneTiles) allTiles.insert(each);
    AidScreens screens;
    std::vector<int> before;
    std::set<int> everVisited;
    bool roomEntered = false;
    for (const auto& step : stateNames()) {
        SCOPED_TRACE(step);
        const auto s = state(step);
        const auto visited = s["unlockedMapLocations"].get<std::vector<int>>();
        if (step == newGame) {
            EXPECT_EQ(visited, std::vector<int>{3});
        } else {
            EXPECT_TRUE(visited.size() >= before.size() &&
                        std::equal(before.begin(), before.end(), visited.begin()))
                << "tiles lost or reordered";
        }
        before = visited;
        for (int each : visited) {
            EXPECT_TRUE(allTiles.contains(each)) << "tile " << each << " belongs to no location scene";
            everVisited.insert(each);
        }
        // Close-ups are not resumed: the resume scene is the last room entered, and its tile the player's.
        // The settings' defaults stand until the first room of a game.
        if (step == newGame) roomEntered = false;
        roomEntered = roomEntered || sceneTiles.contains(s["scene"]);
        if (const auto room = sceneTiles.find(resume(s)); roomEntered && room != sceneTiles.end()) {
            EXPECT_EQ(tile(s), room->second) << room->first;
            EXPECT_NE(std::ranges::find(visited, room->second), visited.end()) << room->first;
        }

        screens.load(s);
        auto& map = screens.enter<Map>("map");
        std::vector<std::string> drawn;
        for (const auto& [each, image] : map.tiles) drawn.push_back(placed(image->file, image->x, image->y));
        // Cells of 160 x 112 on a grid of 9 columns, rows counted from 1 upwards.
        std::vector<std::string> expected;
        for (int each : std::set<int>(visited.begin(), visited.end()))
            expected.push_back(placed("images/map_" + std::to_string(each) + ".jpg", 160 * ((each - 1) % 9),
                                      -112 * ((each + 8) / 9)));
        EXPECT_EQ(drawn, expected);
    }
    EXPECT_EQ(everVisited, allTiles);
}

// The tracker's zoom-view overlays: drawn at the tile, in this order, while every slot of `on` is true and
// every slot of `off` false.
struct TrackerOverlay {
    int tile;
    std::string image;
    Pos offset;
    std::vector<int> on, off;
};
const std::vector<TrackerOverlay> trackerOverlays = {
    {14, "panel1.jpg", {-186, -1}, {beaconPanelOpened}, {wagonWheelTaken}},
    {14, "panel2.jpg", {-186, -1}, {beaconPanelOpened, wagonWheelTaken}, {}},
    {30, "vasebottom.jpg", {-228, 44}, {}, {brokenVaseTaken}},
    {30, "boat.jpg", {-2, 44}, {}, {newspaperBoatTaken}},
    {30, "porcupine.jpg", {230, 44}, {}, {porcupineTaken}},
    {31, "smvasebottom.jpg", {-277, 72}, {}, {brokenVaseTaken}},
    {31, "smboat.png", {-192, 72}, {}, {newspaperBoatTaken}},
    {31, "smporcupine.png", {-192, 72}, {}, {porcupineTaken}},
    {33, "swan.jpg", {-128, -8}, {swanChasedOff}, {}},
    {34, "shard.jpg", {125, 18}, {}, {vaseShard1Taken}},
    {40, "rockpile.jpg", {0, 0}, {}, {rockPileCleared}},
    {41, "stone.jpg", {-132, -76}, {}, {skippingStoneTaken}},
    {42, "boards.jpg", {325, 7}, {gooseBoxBoardsRemoved}, {birdBoxTaken}},
    {42, "buriedbox.jpg", {325, 7}, {gooseBoxBoardsRemoved, birdBoxTaken}, {}},
    {44, "metalbar.jpg", {295, -138}, {}, {metalBarTaken}},
    {51, "toolchest.jpg", {-75, 26}, {}, {toolchestTaken}},
    {51, "epoxy.jpg", {-192, 38}, {}, {epoxyTaken}},
    {51, "truckdoor.jpg", {261, 41}, {truckDoorOpened}, {}},
    {58, "fire.jpg", {-69, 0}, {fireLit}, {}},
    {58, "waxpot.jpg", {10, -23}, {waxPotOnFire}, {}},
    {58, "brush.jpg", {170, -23}, {waxPotOnFire}, {waxBrushTaken}},
    {59, "waterline2.jpg", {0, 0}, {waterlineLeverDown}, {}},
    {62, "wagongone.jpg", {51, 0}, {wagonWheelFitted}, {}},
    {64, "bottlecap1.jpg", {-10, 178}, {capGivenToHermit(1)}, {}},
    {64, "bottlecap2.jpg", {52, 158}, {capGivenToHermit(2)}, {}},
    {64, "bottlecap3.jpg", {18, 135}, {capGivenToHermit(3)}, {}},
    {64,
     "handout.jpg",
     {292, 42},
     {capGivenToHermit(1), capGivenToHermit(2), capGivenToHermit(3)},
     {toySoldiersReceived}},
    {70, "boxtrap.jpg", {141, -7}, {boxTrapDown}, {}},
};

// At every state, the zoom view that the tracker would show at each tile of the table (and at the player's
// own tile) draws the tile's picture and exactly the overlays that the slots call for, in the table's order.
TEST_F(WholeGameAids, TheTrackerShowsEachTilesObjectsAsTheStateStands) {
    AidScreens screens;
    for (const auto& step : stateNames()) {
        SCOPED_TRACE(step);
        const auto s = state(step);
        std::set<int> tiles = {tile(s)};
        for (const auto& overlay : trackerOverlays) tiles.insert(overlay.tile);
        for (int each : tiles) {
            std::vector<std::string> expected = {placed(std::to_string(each) + ".jpg", 0, 0)};
            for (const auto& overlay : trackerOverlays) {
                const bool shown = overlay.tile == each &&
                                   std::ranges::all_of(overlay.on, [&](int n) { return slot(s, n); }) &&
                                   std::ranges::none_of(overlay.off, [&](int n) { return slot(s, n); });
                if (shown) expected.push_back(placed(overlay.image, overlay.offset.x, overlay.offset.y));
            }
            screens.load(s);
            screens.game().userSettings[mapTile] = each;
            auto& tracker = screens.enter<KvGeocacheTracker>("kv_geocachetracker");
            std::vector<std::string> drawn;
            for (const auto& child : tracker.zoomView->group->children()) {
                const auto* image = dynamic_cast<const platform::Image*>(child.get());
                ASSERT_NE(image, nullptr);
                drawn.push_back(placed(image->file.substr(std::string("images/kv_geocachetracker_").size()),
                                       image->x, image->y));
            }
            EXPECT_EQ(drawn, expected) << "tile " << each;
        }
    }
}

// The journal's pages as the play turns through them with the heads-up display's arrows.
const std::vector<std::pair<std::string, int>> journalPagesAt = {
    {"journal", 1}, {"page2", 2}, {"page3", 3}, {"page4", 4},   {"page5", 5},  {"page6", 6},
    {"page7", 7},   {"page8", 8}, {"page9", 9}, {"page10", 10}, {"paper", 11},
};

// Every page is in the journal from the start of each game, and the play turns to each in turn with the
// heads-up display's arrows.
TEST_F(WholeGameAids, EveryJournalPageIsReadableAndReachedByTheArrows) {
    const json allPages = {"page1", "page2", "page3", "page4",  "page5", "page6",
                           "page7", "page8", "page9", "page10", "page11"};
    for (const auto& step : stateNames()) EXPECT_EQ(state(step)["unlockedJournalPages"], allPages) << step;
    for (const auto& [step, page] : journalPagesAt) {
        SCOPED_TRACE(step);
        const auto s = state(step);
        settled(s, "journal_page" + std::to_string(page));
        EXPECT_EQ(s["userSettings"][journalPageIndex - 1], page);
    }
}

}  // namespace
