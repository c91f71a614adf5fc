// Every way between scenes leads somewhere: each scene name written in the game's sources (a quoted "kv_..."
// that is no sound) is a scene the director knows, so no exit is left that the scene manager would ignore.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "shell/scene.h"

namespace creek::test {

TEST(SceneNames, EveryNameTheGameChangesToIsAScene) {
    const std::regex quoted("\"(kv_[a-z0-9_]+)\"");
    int names = 0;
    for (const char* folder : {"world", "frontend", "aids", "superitems", "shell"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(CREEK_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), quoted), end; it != end; ++it) {
                const std::string name = (*it)[1];
                if (name.starts_with("kv_sfx_") || name.starts_with("kv_music")) continue;
                ++names;
                EXPECT_TRUE(SceneRegistry::instance().contains(name))
                    << name << " in " << entry.path().lexically_relative(CREEK_SOURCE_DIR).string();
            }
        }
    }
    EXPECT_GT(names, 100);  // the scan found the game's sources
}

// The ways between worlds: a scene of one world (its folder under world/) that names a scene of another
// world is named back by it, so that the player can walk back the way they came. The tunnels alone are one
// way: their slides come out at the far ends and the player walks back overland.
TEST(SceneNames, EveryWayBetweenWorldsLeadsBack) {
    const std::regex defined(R"re(CREEK_SCENE\("(kv_[a-z0-9_]+)")re"), quoted("\"(kv_[a-z0-9_]+)\"");
    std::map<std::string, std::string> worldOf, sourceOf;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(CREEK_SOURCE_DIR) / "world")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), defined), end; it != end; ++it) {
            worldOf[(*it)[1]] = entry.path().parent_path().filename().string();
            sourceOf[(*it)[1]] = source;
        }
    }
    std::set<std::pair<std::string, std::string>> ways;
    for (const auto& [scene, source] : sourceOf)
        for (std::sregex_iterator it(source.begin(), source.end(), quoted), end; it != end; ++it)
            if (worldOf.contains((*it)[1]) && worldOf[(*it)[1]] != worldOf[scene])
                ways.insert({scene, (*it)[1]});
    EXPECT_GT(ways.size(), 10u);  // the scan found the worlds' ways
    for (const auto& [from, to] : ways) {
        if (from == "kv_tunnelsystem") continue;
        EXPECT_TRUE(ways.contains({to, from})) << from << " (" << worldOf[from] << ") leads to " << to
                                               << " (" << worldOf[to] << "), which has no way back";
    }
}

}  // namespace creek::test
