// Every way between scenes leads somewhere: each scene name written in the game's sources (a quoted "kv_..."
// that is no sound) is a scene the director knows, so no exit is left that the scene manager would ignore.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "shell/scene.h"

namespace creek::test {

TEST(SceneNames, EveryNameTheGameChangesToIsAScene) {
    const std::regex quoted("\"(kv_[a-z0-9_]+)\"");
    int names = 0;
    for (const char* folder : {"world", "frontend", "aids", "superitems", "shell"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(CREEK_SOURCE_DIR) / folder)) {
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

}  // namespace creek::test
