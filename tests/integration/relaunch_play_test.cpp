// The whole game played as whole_game_play.txt plays it, but quit and relaunched on the same data folder at
// the script's quit marks: inside story sequences and tunnel slides, during first-entry animations, with a
// pop-up open and in plain rooms. Each relaunch goes through the splash and the title to the main menu's
// Continue, which resumes the saved room, and walks back by the game's exits to where the player was. The
// same script is played once more without a quit; what the player did must come out the same in both.
//
// Marks in whole_game_play.txt, comments to every other reader of it:
//
//     #quit NAME          the run ends here (`quit`), with its state written to NAME_quit.json
//     #back COMMAND       after the relaunch, one command of the walk back from the resumed room
//     #skip ... #resume   after the relaunch, the lines between are left out: the rest of a story sequence
//                         that the quit ended, which the resumed room does not play again
//
// The relaunched run writes NAME_resumed.json just after Continue and NAME_back.json after the walk back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "playthrough.h"

namespace {

using nlohmann::json;
using namespace creek;
using namespace creek::test;

// From the splash to Continue in the main menu, then the fade into the resumed room.
constexpr const char* relaunch =
    "wait 6000\n"
    "wait 1200\n"
    "tap 480 320\n"
    "wait 5500\n"
    "wait 1300\n"
    "tap-image images/continue_btn_up.png\n"
    "wait 2500\n";

struct Quit {
    std::string name;
    std::vector<std::string> back;  // the walk back's commands
};

// The quit marks of the script, in its order.
std::vector<Quit> quits() {
    std::vector<Quit> found;
    std::ifstream in(WHOLE_GAME_SCRIPT);
    const std::regex quit(R"(^#quit (\w+)\s*$)"), back(R"(^#back (.+)$)");
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_match(line, match, quit))
            found.push_back({match[1], {}});
        else if (std::regex_match(line, match, back) && !found.empty())
            found.back().back.push_back(match[1]);
    }
    return found;
}

class RelaunchPlay : public Playthrough<RelaunchPlay> {
  public:
    static constexpr const char* name = "relaunch";
    static constexpr const char* script = WHOLE_GAME_SCRIPT;

    // The script cut at its quit marks: each segment after the first begins with the relaunch and the walk
    // back.
    static std::vector<std::string> segments() {
        // The uninterrupted run first, for the comparison.
        uninterruptedRun = sharedPlay({readFile(script)}, fullHd);

        std::vector<std::string> cut(1);
        std::istringstream in(readFile(script));
        const std::regex quit(R"(^#quit (\w+)\s*$)"), back(R"(^#back (.+)$)");
        std::smatch match;
        std::string walking;  // the quit whose walk back is being written
        bool skipping = false;
        for (std::string line; std::getline(in, line);) {
            if (line == "#skip" || line == "#resume") {
                skipping = line == "#skip";
                continue;
            }
            if (skipping) continue;
            if (std::regex_match(line, match, quit)) {
                const std::string name = match[1];
                cut.back() += "state OUT/" + name + "_quit.json\nquit\n";
                cut.push_back(std::string(relaunch) + "state OUT/" + name + "_resumed.json\n");
                walking = name;
                continue;
            }
            if (std::regex_match(line, match, back)) {
                cut.back() += std::string(match[1]) + "\n";
                continue;
            }
            if (!walking.empty()) {
                cut.back() += "state OUT/" + walking + "_back.json\n";
                walking.clear();
            }
            cut.back() += line + "\n";
        }
        return cut;
    }

  protected:
    static inline Play uninterruptedRun;

    static json uninterrupted(const std::string& step) {
        const auto text = readFile(uninterruptedRun.dir / (step + ".json"));
        if (text.empty()) throw std::runtime_error("the uninterrupted run wrote no state " + step);
        return json::parse(text);
    }
};

TEST_F(RelaunchPlay, ContinueResumesTheSavedRoomAndTheWalkBackKeepsEverythingThePlayerDid) {
    const auto marks = quits();
    ASSERT_FALSE(marks.empty());
    for (const auto& quit : marks) {
        SCOPED_TRACE(quit.name);
        const auto before = state(quit.name + "_quit");
        const auto resumed = state(quit.name + "_resumed");
        EXPECT_EQ(resumed["scene"], resume(before));
        EXPECT_EQ(differences(resumed, before), "");
        const auto back = state(quit.name + "_back");
        // Without a walk back the resumed room may still be playing its entrance; a walk back ends at rest.
        if (!quit.back.empty()) {
            EXPECT_EQ(back["busy"], 0);
        }
        EXPECT_EQ(differences(back, before), "");
    }
}

// Nothing lost, nothing done twice: at every state of the story the relaunched game stands where the
// uninterrupted one does.
TEST_F(RelaunchPlay, EveryStepOfTheStoryComesOutAsWithoutAQuit) {
    ASSERT_EQ(uninterruptedRun.status, 0);
    for (const auto& step : stateNames()) {
        SCOPED_TRACE(step);
        const auto relaunched = state(step);
        const auto plain = uninterrupted(step);
        EXPECT_EQ(relaunched["scene"], plain["scene"]);
        EXPECT_EQ(differences(relaunched, plain), "");
    }
}

TEST_F(RelaunchPlay, TheRelaunchedGameReachesTheCreditsAndANewGame) {
    settled(state("credits2"), "credits2");
    const auto fresh = state("newgame");
    EXPECT_EQ(fresh["scene"], "kv_intro");
    EXPECT_TRUE(satchel(fresh).empty());
}

}  // namespace
