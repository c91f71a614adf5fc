// The hotspot view names every spot in words: in every scene and close-up, and on the heads-up display
// over it, at the start of a game and with every item in the satchel. A name that still reads as code (a
// module name, a file name) counts as unnamed.
#include <algorithm>
#include <regex>

#include "platform/input/hotspots.h"
#include "world_fixture.h"

namespace creek::test {

class SpotNames : public WorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SpotNames, EverySpotOfEverySceneHasAName) {
    if (GetParam())
        for (int item = 1; item <= itemCount; ++item) w().game->updateInventory(item);
    w().wait(3000);
    const std::regex code(R"(kv_|\.png|\.jpg|[a-z][A-Z])");  // a module, a file, a lowerCamel identifier
    auto names = SceneRegistry::instance().names();
    std::sort(names.begin(), names.end());
    for (const auto& scene : names) {
        // The suite's own scenes, and the pop-ups, which open over a scene rather than in its place.
        if (scene.starts_with("test_") || scene.starts_with("inventorypop")) continue;
        w().enter(scene);
        w().wait(2500);
        for (const auto& spot : platform::listHotspots(*w().game->engine.stage)) {
            const auto& b = spot.bounds;
            EXPECT_FALSE(spot.name.empty() || std::regex_search(spot.name, code))
                << scene << ": \"" << spot.name << "\" at " << b.xMin << "," << b.yMin << " - " << b.xMax
                << "," << b.yMax;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndWithEveryItem, SpotNames, ::testing::Bool());

}  // namespace creek::test
