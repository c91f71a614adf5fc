// The heads-up display in scripted headless play: `give`, `select` and the first super-item tutorial, run
// through the creekside executable as a bug report would run them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "creekside_run.h"

namespace {

using namespace creek::test;
using nlohmann::json;

// 1920 x 1080: "@4x" art with the multiplier 4.
constexpr double rm = 4;

class HudPlay : public CreeksidePlay {
  protected:
    HudPlay() : CreeksidePlay("creekside_hud_", fullHd) {}
};

// The menu's own scene is a quiet place to play from: nothing of it changes the heads-up display later.
constexpr const char* settle = "wait 100\ngoto mainmenu\nwait 1500\n";

TEST_F(HudPlay, GiveSelectAndASuperItem) {
    ASSERT_EQ(play(std::string(settle) +
                   "give 1\nwait 50\ntree OUT/popping.json\nwait 1700\ntree OUT/raised.json\n"
                   "select 1\nstate OUT/selected.json\ntree OUT/named.json\n"
                   "select 1\nwait 300\nstate OUT/deselected.json\ntree OUT/unnamed.json\n"
                   "give 70\nwait 1800\nselect 70\nwait 1000\nstate OUT/super.json\ntree OUT/popup.json\n"
                   "select 5\n"),
              3)
        << read("errors.txt");  // item 5 is not in the satchel

    // The bar rises and the new icon pops in.
    const auto popping = load("popping.json");
    const auto& bar = named(popping, "inventoryGroup");
    EXPECT_LT(bar["y"].get<double>(), 56 * rm);
    const auto& newIcon = bar["children"][2]["children"][0];
    EXPECT_LT(newIcon["alpha"].get<double>(), 0.5);
    EXPECT_LT(newIcon["xScale"].get<double>(), 1);
    const auto raised = load("raised.json");
    EXPECT_DOUBLE_EQ(named(raised, "inventoryGroup")["y"].get<double>(), -56 * rm);
    const auto& shown = named(raised, "inventoryGroup")["children"][2]["children"][0];
    EXPECT_DOUBLE_EQ(shown["alpha"].get<double>(), 1);
    EXPECT_DOUBLE_EQ(shown["xScale"].get<double>(), 1);

    // select 1 shows its name just above the bar; a second select 1 deselects it.
    EXPECT_EQ(load("selected.json")["currentInv"], "hardened paraffin wax");
    const auto named1 = load("named.json");
    const json* label =
        findNode(named1, [](const json& n) { return n.value("text", "") == "hardened paraffin wax"; });
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR((*label)["bounds"]["yMin"].get<double>() + (*label)["bounds"]["yMax"].get<double>(),
                2 * (1080 - 60 * rm), 1);
    EXPECT_EQ(load("deselected.json")["currentInv"], "");
    EXPECT_DOUBLE_EQ(named(load("unnamed.json"), "inventoryGroup")["children"][3]["alpha"].get<double>(), 0);

    // A super item asks the scene manager for its pop-up and brings the close button to its pop-up place.
    EXPECT_EQ(load("super.json")["currentInv"], "can of cat food *16*");
    EXPECT_EQ(load("super.json")["currentInventoryPop"], "inventorypop_16");
    EXPECT_DOUBLE_EQ(named(load("popup.json"), "close")["y"].get<double>(), 39 * rm);
}

TEST_F(HudPlay, TheFirstSuperItemTutorialRunsItsSteps) {
    ASSERT_EQ(
        play(std::string(settle) + "give 70\nwait 300\ntutorial\nwait 1000\ntree OUT/bubble.json\n"
                                   "select 70\nstate OUT/ignored.json\n"
                                   "tap-px 960 300\nwait 800\nstate OUT/ended.json\ntree OUT/after.json\n"),
        0)
        << read("errors.txt");

    const auto bubble = load("bubble.json");
    const auto& layer = named(bubble, "tutorialLayer");
    EXPECT_DOUBLE_EQ(layer["alpha"].get<double>(), 1);
    EXPECT_TRUE(hasText(layer, "You\u2019ve found a Super Item!"));
    EXPECT_DOUBLE_EQ(named(bubble, "menu")["y"].get<double>(), 1080 + 80 * rm);  // tutorial mode

    EXPECT_EQ(load("ignored.json")["currentInv"], "");  // the can's icon is ignored while it shows

    const auto ended = load("ended.json");
    EXPECT_EQ(ended["gameData"][251], true);  // superItemTutorialDone
    EXPECT_EQ(ended["currentInv"], "can of cat food *16*");
    EXPECT_EQ(ended["currentInventoryPop"], "inventorypop_16");
    const auto after = load("after.json");
    EXPECT_EQ(named(after, "tutorialLayer")["children"].size(), 0u);
    EXPECT_DOUBLE_EQ(named(after, "close")["y"].get<double>(), 39 * rm);
}

}  // namespace
