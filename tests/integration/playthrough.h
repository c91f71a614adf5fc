// A playthrough script run once by the creekside executable, and the states its `state` lines left, read by
// every test of the suite: the slots, the satchel, the hints, the resume scene, the map tiles, the sounds.
//
//     class WorldBPlay : public Playthrough<WorldBPlay> {
//       public:
//         static constexpr const char* name = "world_b";
//         static constexpr const char* script = WORLD_B_SCRIPT;
//     };
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "creekside_run.h"
#include "shell/slots.h"

namespace creek::test {

template <class Suite>
class Playthrough : public ::testing::Test {
  protected:
    using json = nlohmann::json;

    // The script plays once for every test that reads it (sharedPlay), in this process or another.
    static void SetUpTestSuite() {
        std::vector<std::string> segments;
        if constexpr (requires { Suite::segments(); }) {
            // A suite that quits and relaunches plays its segments one after another on the one folder.
            segments = Suite::segments();
        } else if constexpr (requires { Suite::composed(); }) {
            // A suite that plays its own script made from others.
            segments = {Suite::composed()};
        } else {
            segments = {readFile(Suite::script)};
        }
        const Play play = sharedPlay(segments, fullHd);
        dir = play.dir;
        exitStatus = play.status;
        failure = std::string("the ") + Suite::name + " play " + play.failure;
    }
    void SetUp() override { ASSERT_EQ(exitStatus, 0) << failure << readFile(dir / "errors.txt"); }

    // The names of the states the script's `state` lines write, in its order.
    static std::vector<std::string> stateNames() {
        std::vector<std::string> names;
        std::ifstream in(Suite::script);
        const std::regex line(R"(^state OUT/(\w+)\.json$)");
        std::smatch match;
        for (std::string text; std::getline(in, text);)
            if (std::regex_match(text, match, line)) names.push_back(match[1]);
        return names;
    }
    static json state(const std::string& step) {
        const auto text = readFile(dir / (step + ".json"));
        if (text.empty()) throw std::runtime_error("the script wrote no state " + step);
        return json::parse(text);
    }
    // The save format counts from 1; the JSON arrays from 0.
    static int number(const json& s, int n) { return s["gameData"][n - 1].get<int>(); }
    static std::string resume(const json& s) { return s["userSettings"][lastRoomScene - 1]; }
    static int tile(const json& s) { return s["userSettings"][mapTile - 1]; }
    static bool holds(const json& s, const std::string& entry) {
        const auto inv = satchel(s);
        return std::find(inv.begin(), inv.end(), entry) != inv.end();
    }
    // Whether the map has the tile among those visited (numbers, or numbers written as text).
    static bool visited(const json& s, int tile) {
        for (const auto& each : s["unlockedMapLocations"])
            if (each.is_number() ? each.get<int>() == tile : each.get<std::string>() == std::to_string(tile))
                return true;
        return false;
    }
    static bool playing(const json& s, const std::string& sound) {
        for (const auto& channel : s["channels"])
            if (channel["playing"] == true && channel["sound"] == sound + ".wav") return true;
        return false;
    }
    // A scene with the step behind it, input free again.
    // Where two states differ in the lists named (the slots, the satchel, the solved hints, the map's tiles),
    // counted from 1 as the save files count; empty where they agree.
    static std::string differences(const json& got, const json& want,
                                   std::initializer_list<const char*> fields = {
                                       "gameData", "inv", "removedHints", "unlockedMapLocations"}) {
        std::string found;
        for (const char* field : fields) {
            const json &a = got[field], &b = want[field];
            if (a == b) continue;
            found += std::string(field) + ":";
            for (std::size_t n = 0; n < std::max(a.size(), b.size()); ++n) {
                const json x = n < a.size() ? a[n] : json(), y = n < b.size() ? b[n] : json();
                if (x != y) found += " [" + std::to_string(n + 1) + "] " + x.dump() + " not " + y.dump();
            }
            found += "; ";
        }
        return found;
    }
    static void settled(const json& s, const std::string& scene) {
        EXPECT_EQ(s["scene"], scene);
        EXPECT_EQ(s["busy"], 0) << scene;
    }

    static inline std::filesystem::path dir;
    static inline int exitStatus = -1;
    static inline std::string failure;  // the play's name and, for a suite of segments, which one stopped
};

}  // namespace creek::test
