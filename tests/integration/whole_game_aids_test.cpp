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

}  // namespace
