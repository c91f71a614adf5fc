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
    {"brush", {hintLightFirePit}},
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

}  // namespace
