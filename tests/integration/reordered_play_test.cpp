// The whole game played in a second order where the game allows it: whole_game_play.txt recomposed by moving
// its marked stretches to marked spots, played from a fresh data folder to the credits. The same script is
// played straight too (the run the whole-game suite checks); both must end alike.
//
// Marks in whole_game_play.txt, comments to every other reader of it:
//
//     #stretch NAME ... #end NAME   lines played at the spot they are placed at instead of here: a round trip
//                                   from a room back to it, or steps in one pop-up
//     #piece NAME ... #end NAME     lines that stay here and are played again where placed (a pop-up's
//                                   opening, its closing)
//     #spot NAME                    the player at rest in a room, where placed stretches are played
//
// After each moved stretch the reordered run writes moved_NAME.json.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "playthrough.h"
#include "shell/hints.h"
#include "shell/slots.h"

namespace {

using nlohmann::json;
using namespace creek;
using namespace creek::test;

// The stretches played at one spot, in this order.
struct Placement {
    std::string spot;
    std::vector<std::string> played;
};

// The second order. Each placement moves a chain to where the game allows it: later, or earlier, but never
// before what it needs.
const std::vector<Placement> secondOrder = {
    // Bottle cap 2 left in the creek until the way back from the culvert: cap 1 from the soda crate first.
    {"creek1_from_culvert", {"creek_cap"}},
    // Vase shard 2 fitted to the vase by the nook it lies in.
    {"outside_cave_nook_emptied", {"vase_open", "fit_shard2", "popup_close"}},
    // The caps given to the hermit as 3, 1, 2 instead of 2, 1, 3.
    {"hermit_caps_given", {"give_cap1", "give_cap2"}},
    // The garage emptied before the bird box is dug up and the skipping stone taken.
    {"woods4_past_swan", {"garage"}},
    // The flood beacon struck on the way to the bank, before the tracker finds the geocache.
    {"creek2_on_way_to_bank", {"beacon"}},
    // The canister carried past the flood beacon and the wagon wheel, and opened at the knife box.
    {"station_before_knife_box", {"canister"}},
    // The boat sealed on the creek, just before it is set down under the key, instead of at the fire pit.
    {"creek3_before_boat_launch", {"boat_sealing"}},
    // Vase shard 4 fitted in the culvert it lies in.
    {"culvert_closet_emptied", {"vase_open", "fit_shard4", "popup_close"}},
    // The porcupine opened on the island of its quill, before Geneva's cookie and the safe.
    {"secret_island_quill", {"porcupine"}},
    // The photograph read at the hermit's, after the station's trophies and the cast.
    {"hermit_before_cast", {"photo"}},
    // The hand crank left in the saddlebag until the office is open and the journal's paper found.
    {"bike_on_way_to_lookout", {"saddlebag_crank"}},
    // Vase shard 1 taken last, after shard 3 from the toolchest.
    {"low_path1_on_way_to_bottle", {"low_path_shard"}},
    // Shard 3 fitted before shard 1; the vase glued by the creek just before it is filled, after the maple's
    // tap.
    {"vase_shards_fitted", {"fit_shard1"}},
    {"creek4_before_vase_fill", {"vase"}},
    // The film loaded at the station, on the way to the feeder, instead of in the garage.
    {"station_before_feeder", {"camera_loading"}},
    // The golden wing opened and the bow mended in the archery woods, below the target.
    {"archery_woods_before_target", {"wing", "bow"}},
    // The lantern lit at the mouth of the cave instead of by the waterline; the necklace joined by the lock.
    {"outside_cave_before_entering", {"lantern"}},
    {"cave1_before_heart_lock", {"necklace"}},
};

// A script read as a tree: plain lines, spots, and marked stretches and pieces with their own lines.
struct Node {
    enum class Kind { line, spot, stretch, piece } kind;
    std::string text;  // the line, or the mark's name
    std::vector<Node> lines;
};

// The lines up to `#end closing`, or to the end of the script when `closing` is empty.
std::vector<Node> parse(std::istream& in, const std::string& closing) {
    static const std::regex mark(R"(^#(stretch|piece|spot|end) (\w+)\s*$)");
    std::vector<Node> nodes;
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (!std::regex_match(line, match, mark)) {
            nodes.push_back({Node::Kind::line, line, {}});
            continue;
        }
        const std::string kind = match[1], name = match[2];
        if (kind == "end") {
            if (name != closing) throw std::runtime_error("#end " + name + " closes no open stretch");
            return nodes;
        }
        if (kind == "spot") {
            nodes.push_back({Node::Kind::spot, name, {}});
            continue;
        }
        nodes.push_back({kind == "piece" ? Node::Kind::piece : Node::Kind::stretch, name, parse(in, name)});
    }
    if (!closing.empty()) throw std::runtime_error("#stretch " + closing + " has no #end");
    return nodes;
}

// The script with each placed stretch cut from its own place and played at its spot instead.
class Recomposed {
  public:
    Recomposed(const std::string& script, const std::vector<Placement>& placements) {
        std::istringstream in(script);
        nodes_ = parse(in, "");
        index(nodes_);
        for (const auto& placement : placements) {
            if (!spots_.contains(placement.spot)) throw std::runtime_error("no #spot " + placement.spot);
            for (const auto& name : placement.played) {
                const auto found = marked_.find(name);
                if (found == marked_.end()) throw std::runtime_error("no #stretch or #piece " + name);
                if (found->second->kind == Node::Kind::stretch && !moved_.insert(name).second)
                    throw std::runtime_error("stretch " + name + " placed twice");
            }
            at_[placement.spot] = placement.played;
        }
    }

    Recomposed(const Recomposed&) = delete;  // the marks point into the tree
    Recomposed& operator=(const Recomposed&) = delete;

    std::string text() {
        std::string out;
        played_.clear();
        render(nodes_, out);
        // A stretch moved to a spot inside itself would be played nowhere.
        for (const auto& name : moved_)
            if (!played_.contains(name)) throw std::runtime_error("stretch " + name + " is never played");
        return out;
    }

  private:
    void index(const std::vector<Node>& nodes) {
        for (const auto& node : nodes) {
            if (node.kind == Node::Kind::spot && !spots_.insert(node.text).second)
                throw std::runtime_error("#spot " + node.text + " marked twice");
            if (node.kind == Node::Kind::stretch || node.kind == Node::Kind::piece) {
                if (!marked_.emplace(node.text, &node).second)
                    throw std::runtime_error(node.text + " marked twice");
                index(node.lines);
            }
        }
    }

    void render(const std::vector<Node>& nodes, std::string& out) {
        for (const auto& node : nodes) {
            switch (node.kind) {
                case Node::Kind::line:
                    out += node.text + "\n";
                    break;
                case Node::Kind::stretch:
                    if (!moved_.contains(node.text)) render(node.lines, out);
                    break;
                case Node::Kind::piece:
                    render(node.lines, out);
                    break;
                case Node::Kind::spot:
                    if (const auto placed = at_.find(node.text); placed != at_.end())
                        for (const auto& name : placed->second) {
                            const Node& stretch = *marked_.at(name);
                            render(stretch.lines, out);
                            if (stretch.kind == Node::Kind::stretch) {
                                out += "state OUT/moved_" + name + ".json\n";
                                played_.insert(name);
                            }
                        }
                    break;
            }
        }
    }

    std::vector<Node> nodes_;
    std::map<std::string, const Node*> marked_;
    std::set<std::string> spots_, moved_, played_;
    std::map<std::string, std::vector<std::string>> at_;
};

class ReorderedPlay : public Playthrough<ReorderedPlay> {
  public:
    static constexpr const char* name = "reordered";
    static constexpr const char* script = WHOLE_GAME_SCRIPT;

    // The script in the second order; the straight one is played first, for the comparison.
    static std::string composed() {
        straightRun = sharedPlay({readFile(script)}, fullHd);
        return Recomposed(readFile(script), secondOrder).text();
    }

  protected:
    static inline Play straightRun;

    static json straight(const std::string& step) {
        const auto text = readFile(straightRun.dir / (step + ".json"));
        if (text.empty()) throw std::runtime_error("the straight run wrote no state " + step);
        return json::parse(text);
    }
    // The map's tiles visited, whatever order they were first entered in.
    static std::multiset<std::string> tiles(const json& s) {
        std::multiset<std::string> found;
        for (const auto& each : s["unlockedMapLocations"])
            found.insert(each.is_number() ? std::to_string(each.get<int>()) : each.get<std::string>());
        return found;
    }
};

TEST_F(ReorderedPlay, TheSecondOrderReachesTheFinaleAndTheCredits) {
    const auto finale = state("finale");
    settled(finale, "kv_finale");
    for (int hint = 1; hint <= hintCount; ++hint) EXPECT_TRUE(solved(finale, hint)) << "hint " << hint;
    EXPECT_EQ(state("end")["scene"], "othergames2");
    settled(state("othergames2"), "othergames2");
    settled(state("credits2"), "credits2");
    EXPECT_EQ(state("newgame")["scene"], "kv_intro");
}

// Whatever the order, the story's last room finds the player with the same slots, satchel and solved hints,
// and the same tiles visited.
TEST_F(ReorderedPlay, TheFinaleStandsAsInTheStraightRun) {
    ASSERT_EQ(straightRun.status, 0) << readFile(straightRun.dir / "errors.txt");
    const auto reordered = state("finale_last");
    const auto plain = straight("finale_last");
    EXPECT_EQ(differences(reordered, plain, {"gameData", "inv", "removedHints"}), "");
    EXPECT_EQ(satchel(reordered), std::vector<std::string>{"camping lantern"});
    EXPECT_EQ(tiles(reordered), tiles(plain));
    EXPECT_EQ(differences(state("end"), straight("end"), {"gameData"}), "");
}

// Each moved stretch ends in the room it began in, at rest, holding what it gathered; the slots show what the
// second order did before it, or left for after.
TEST_F(ReorderedPlay, EachMovedStretchEndsWithWhatItGathered) {
    struct End {
        const char* stretch;
        const char* room;
        std::vector<std::string> held, gone;
        std::vector<int> done, notYet;
    };
    const std::vector<End> ends = {
        {"creek_cap",
         "kv_creek1",
         {"bottle cap 1", "bottle cap 2"},
         {},
         {bottleCap1Taken, bottleCap2Taken},
         {}},
        {"fit_shard2",
         "kv_outsidecave",
         {"broken vase *4$*", "bottle cap 3"},
         {"vase shard 2"},
         {vaseShardPlaced(2)},
         {vaseShard1Taken}},
        {"give_cap1",
         "kv_outsidehermit",
         {"bottle cap 2"},
         {"bottle cap 1", "bottle cap 3"},
         {capGivenToHermit(3), capGivenToHermit(1)},
         {capGivenToHermit(2)}},
        {"give_cap2",
         "kv_outsidehermit",
         {},
         {"bottle cap 1", "bottle cap 2", "bottle cap 3"},
         {capGivenToHermit(1), capGivenToHermit(2), capGivenToHermit(3)},
         {toySoldiersReceived}},
        {"garage",
         "kv_woods4",
         {"hardened paraffin wax", "epoxy glue", "small toolchest *13*"},
         {},
         {paraffinWaxTaken},
         {birdBoxTaken, skippingStoneTaken}},
        {"beacon",
         "kv_creek2",
         {"geocache tracker *15*"},
         {"perfect skipping stone"},
         {floodBeaconHit},
         {geocacheLocated}},
        {"canister",
         "kv_insiderangerstation",
         {"brass pinecone", "red wagon wheel"},
         {"geocache canister *3$*"},
         {pineconeTaken, floodBeaconHit},
         {knifeBoxOpened}},
        {"boat_sealing",
         "kv_creek3",
         {"newspaper boat sealed in wax", "pocket knife"},
         {"brush covered in melted wax", "newspaper boat *6*"},
         {boatSealed},
         {keyDroppedInBoat}},
        {"fit_shard4",
         "kv_insideculvert",
         {"dynamite", "bottle rocket"},
         {"vase shard 4"},
         {vaseShardPlaced(4)},
         {}},
        {"porcupine",
         "kv_secretisland",
         {"taxidermist\u2019s key"},
         {"porcupine quill", "cast iron porcupine *5*"},
         {porcupineOpened},
         {lunchboxGiven, safeBlownOpen}},
        {"photo",
         "kv_outsidehermit",
         {"old photograph *18$*", "plaster cast *14$"},
         {"magnifying glass"},
         {photoMagnified, plasterCastTaken},
         {hermitScaredOff}},
        {"saddlebag_crank",
         "kv_biketree",
         {"hand crank", "folded paper covered with symbols"},
         {},
         {handCrankTaken, officeDoorUnlocked},
         {}},
        {"low_path_shard",
         "kv_lowpath1",
         {"vase shard 1", "vase shard 3"},
         {},
         {vaseShard1Taken, toolchestOpened},
         {vaseShardPlaced(1), vaseShardPlaced(3)}},
        {"fit_shard1",
         "kv_woods7",
         {"broken vase *4$*", "epoxy glue"},
         {"vase shard 1", "vase shard 3"},
         {vaseShardPlaced(1), vaseShardPlaced(3), mapleTapInserted},
         {vaseGlued}},
        {"vase", "kv_woods7", {"repaired vase"}, {"broken vase *4$*", "epoxy glue"}, {vaseGlued}, {}},
        {"camera_loading",
         "kv_outsiderangerstation",
         {"35mm camera", "vase containing sugar water"},
         {"high speed film"},
         {filmLoaded},
         {feederFilled}},
        {"wing",
         "kv_woods8",
         {"arrowhead"},
         {"golden wing *11$*", "high speed photographs *12$*"},
         {wingLockSolved},
         {}},
        {"bow", "kv_woods8", {"bow and arrow"}, {"arrowhead"}, {}, {harnessBuckleTaken}},
        {"lantern", "kv_outsidecave", {"camping lantern"}, {"lantern battery"}, {lanternLit}, {}},
        {"necklace",
         "kv_cave1",
         {"complete heart necklace"},
         {"broken heart necklace"},
         {necklaceJoined},
         {heartLockOpened}},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.stretch);
        const auto s = state(std::string("moved_") + end.stretch);
        settled(s, end.room);
        for (const auto& entry : end.held) EXPECT_TRUE(holds(s, entry)) << entry;
        for (const auto& entry : end.gone) EXPECT_FALSE(holds(s, entry)) << entry;
        for (const int n : end.done) EXPECT_TRUE(slot(s, n)) << "slot " << n;
        for (const int n : end.notYet) EXPECT_FALSE(slot(s, n)) << "slot " << n;
    }
}

// The marks are read strictly: a misspelt name or an unclosed stretch stops the composition.
TEST(ReorderedScript, BadMarksAreRefused) {
    const std::string script = "tap 1 1\n#stretch a\nwait 10\n#end a\n#spot here\n";
    EXPECT_EQ(Recomposed(script, {{"here", {"a"}}}).text(), "tap 1 1\nwait 10\nstate OUT/moved_a.json\n");
    const std::vector<std::pair<std::string, std::vector<Placement>>> refused = {
        {script, {{"there", {"a"}}}},          {script, {{"here", {"b"}}}},
        {script, {{"here", {"a", "a"}}}},      {"#stretch a\nwait 10\n", {}},
        {"#stretch a\nwait 10\n#end b\n", {}}, {"#stretch a\n#spot in\n#end a\n", {{"in", {"a"}}}},
    };
    for (const auto& [text, placements] : refused)
        EXPECT_THROW(Recomposed(text, placements).text(), std::runtime_error) << text;
}

}  // namespace
