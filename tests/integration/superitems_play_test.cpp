// The super-item pop-ups in scripted headless play: each pop-up's items are given, its pop-up is opened from
// the satchel and solved through taps, and the satchel and the slots are checked after each step.
#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "creekside_run.h"

namespace {

using namespace creek::test;
using nlohmann::json;

class SuperItemPlay : public CreeksidePlay {
  protected:
    SuperItemPlay() : CreeksidePlay("creekside_super_", fullHd) {}

    json state(const std::string& name) { return load(name + ".json"); }
};

// The menu's own scene is a quiet place to play from: nothing of it changes the heads-up display later.
constexpr const char* settle = "wait 100\ngoto mainmenu\nwait 1500\n";
// The pop-up's middle, its lower tap area (camera, lantern), and its flip button.
constexpr const char* tapMiddle = "tap 480 320\n";
constexpr const char* tapItem = "tap 480 280\n";
constexpr const char* flip = "tap 740 400\nwait 1100\n";

std::string give(std::initializer_list<int> items) {
    std::string lines;
    for (int item : items) lines += "give " + std::to_string(item) + "\n";
    return lines + "wait 400\n";
}
std::string open(int item) { return "select " + std::to_string(item) + "\nwait 1600\n"; }
std::string use(int item) { return "select " + std::to_string(item) + "\n" + tapMiddle; }

TEST_F(SuperItemPlay, TheSimplePopUpsAreSolvedFromTheSatchel) {
    const std::string script =
        std::string(settle) +
        // Bow and arrow: the arrowhead mends it in its place.
        give({14, 56}) + open(14) + tapMiddle + "state OUT/bowline.json\n" + use(56) +
        "wait 2100\nstate OUT/bow.json\n" +
        // Porcupine: the quill opens it, the next tap takes the key.
        give({28, 29}) + open(28) + use(29) + "wait 3100\n" + tapMiddle + "state OUT/porcupine.json\n" +
        // Newspaper boat: sealed with the waxed brush.
        give({30, 2}) + open(30) + use(2) + "wait 6500\nstate OUT/boat.json\n" +
        // Necklace: the coded half answers its line, the uncoded half joins it.
        give({46, 47}) + open(46) + use(46) + use(47) + "wait 2100\nstate OUT/necklace.json\n" +
        // Cat food: the opener leaves only when the lid has settled.
        give({70, 71}) + open(70) + use(71) + "wait 5000\nstate OUT/canopening.json\nwait 400\n" +
        "state OUT/can.json\n" +
        // Old photograph: magnified, the glass used up.
        give({77, 3}) + open(77) + use(3) + "wait 3600\nstate OUT/photo.json\n" +
        // Piece of wood: a line whatever is selected.
        give({76}) + open(76) + use(62) + "state OUT/wood.json\n" +
        // Field guide: into the journal.
        give({13}) + open(13) + tapMiddle + "wait 1200\nstate OUT/guide.json\n";
    ASSERT_EQ(play(script), 0) << read("errors.txt");

    EXPECT_TRUE(state("bowline")["text"].is_string());
    const auto bow = state("bow");
    EXPECT_EQ(satchel(bow), std::vector<std::string>{"bow and arrow"});
    EXPECT_TRUE(slot(bow, 171));
    EXPECT_EQ(bow["busy"], 0);

    const auto porcupine = state("porcupine");
    EXPECT_TRUE(slot(porcupine, 58));
    EXPECT_TRUE(slot(porcupine, 59));
    EXPECT_TRUE(solved(porcupine, 23));
    EXPECT_EQ(satchel(porcupine), (std::vector<std::string>{"bow and arrow", "taxidermist\u2019s key"}));
    EXPECT_EQ(porcupine["currentInventoryPop"], "inventorypop_5");

    const auto boat = state("boat");
    EXPECT_TRUE(slot(boat, 63));
    EXPECT_TRUE(solved(boat, 11));
    EXPECT_EQ(satchel(boat).back(), "newspaper boat sealed in wax");
    EXPECT_EQ(satchel(boat).size(), 3u);

    const auto necklace = state("necklace");
    EXPECT_TRUE(slot(necklace, 140));
    EXPECT_EQ(satchel(necklace).back(), "complete heart necklace");
    EXPECT_EQ(satchel(necklace).size(), 4u);

    const auto opening = state("canopening");
    EXPECT_TRUE(slot(opening, 229));
    EXPECT_EQ(satchel(opening).back(), "can opener");
    EXPECT_GT(opening["busy"], 0);
    const auto can = state("can");
    EXPECT_EQ(satchel(can).back(), "opened can of cat food");
    EXPECT_EQ(satchel(can).size(), 5u);
    EXPECT_EQ(can["busy"], 0);

    const auto photo = state("photo");
    EXPECT_TRUE(slot(photo, 241));
    EXPECT_TRUE(solved(photo, 21));
    const auto photoSatchel = satchel(photo);
    EXPECT_EQ(photoSatchel.size(), 6u);
    EXPECT_EQ(photoSatchel[5], "old photograph *18$*");
    EXPECT_EQ(photo["currentInv"], "");

    const auto wood = state("wood");
    EXPECT_TRUE(wood["text"].is_string());
    EXPECT_EQ(satchel(wood).size(), 7u);

    const auto guide = state("guide");
    EXPECT_TRUE(slot(guide, 38));
    EXPECT_EQ(guide["scene"], "journal_page1");
    EXPECT_EQ(guide["currentInventoryPop"], "");
}

TEST_F(SuperItemPlay, TheTwoSidedPopUpsAreTurnedAndSolved) {
    std::string keys;
    for (int key : {3, 1, 2, 4, 2, 4}) {
        const float x[] = {-270, -150, -30, 90};
        keys += "tap " + std::to_string(480 + 0.9f * x[key - 1]) + " 280\nwait 750\n";
    }
    std::string pegs;
    for (int peg : {2, 2, 3, 4, 4}) {
        const float x[] = {-300, -160, -20, 120};
        pegs += "tap " + std::to_string(480 + 0.9f * x[peg - 1]) + " 280\nwait 300\n";
    }
    const std::string firstKey = "tap " + std::to_string(480 + 0.9f * -270) + " 280\n";
    const std::string script =
        std::string(settle) +
        // Camera: its first opening explains the flip button; the back opens and takes the film.
        give({34, 35}) + open(34) + "state OUT/tutorial.json\ntap 730 390\nwait 1100\n" + tapItem + use(35) +
        "wait 1900\nstate OUT/camera.json\n" +
        // Lantern: the battery in the open compartment lights it.
        give({37, 19}) + open(37) + flip + tapItem + "select 19\n" + tapItem + "wait 3400\n" +
        "state OUT/lantern.json\n" +
        // Toolchest: the pegs set on the back, the tune played on the front once the paper lies on the code
        // stone, then the shard and the hammer.
        "set 187 true\n" + give({76, 64}) + open(64) + flip + pegs + flip + "state OUT/pegs.json\n" + keys +
        "wait 300\nstate OUT/opened.json\n" + firstKey + firstKey + "state OUT/toolchest.json\n";
    ASSERT_EQ(play(script), 0) << read("errors.txt");

    const auto tutorial = state("tutorial");
    EXPECT_FALSE(slot(tutorial, 253));
    const auto camera = state("camera");
    EXPECT_TRUE(slot(camera, 253));
    EXPECT_TRUE(slot(camera, 71));
    EXPECT_FALSE(slot(camera, 70));
    EXPECT_EQ(satchel(camera), std::vector<std::string>{"35mm camera"});
    EXPECT_EQ(camera["busy"], 0);

    const auto lantern = state("lantern");
    EXPECT_TRUE(slot(lantern, 72));
    EXPECT_TRUE(slot(lantern, 73));
    EXPECT_EQ(satchel(lantern), (std::vector<std::string>{"35mm camera", "camping lantern"}));

    const auto pegsSet = state("pegs");
    for (int n : {179, 180, 181, 182})
        EXPECT_EQ(pegsSet["gameData"][n - 1], (std::vector<int>{1, 3, 2, 3})[n - 179]);
    EXPECT_TRUE(solved(pegsSet, 27));

    const auto opened = state("opened");
    EXPECT_TRUE(slot(opened, 184));
    EXPECT_TRUE(solved(opened, 29));
    EXPECT_EQ(satchel(opened),
              (std::vector<std::string>{"35mm camera", "camping lantern", "small toolchest *13*"}));

    const auto toolchest = state("toolchest");
    EXPECT_TRUE(slot(toolchest, 190));
    EXPECT_TRUE(slot(toolchest, 185));
    EXPECT_EQ(satchel(toolchest),
              (std::vector<std::string>{"35mm camera", "camping lantern", "rock hammer", "vase shard 3"}));
}

}  // namespace
