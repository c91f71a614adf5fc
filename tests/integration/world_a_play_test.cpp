// World A played through by the creekside executable from a new game (world_a_play.txt), and the state after
// each step: the slots, the satchel, the hints, the resume scene, the map tiles and whether input is free.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "playthrough.h"
#include "shell/hints.h"
#include "shell/slots.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace creek;
using namespace creek::test;

// Follows one continuous game through snapshots that state() looks up by step name, and compares
// them with fixed expectations. The tests form a chain: what one stretch gains or uses up is the
// starting point of the next, as with the can opener, taken on the porch and still in the exact
// satchel list one test later. A changed step can therefore fail tests further down. Up to the
// forest gate the whole satchel is compared; from the wagon wheel on, holds() looks for single
// items. The class passes itself to Playthrough as template argument and carries the name and
// script of its run as constants.
class WorldAPlay : public Playthrough<WorldAPlay> {
  public:
    static constexpr const char* name = "world_a";
    // Being constexpr, this needs a WORLD_A_SCRIPT that is known at compile time; a path put
    // together at run time would not compile.
    static constexpr const char* script = WORLD_A_SCRIPT;
};

TEST_F(WorldAPlay, TheIntroLeadsIntoTheBedroomWithTheGamesMusic) {
    const auto intro = state("intro");
    settled(intro, "kv_intro");
    EXPECT_EQ(resume(intro), "kv_intro");  // Continue would play it again
    const auto bedroom = state("bedroom");
    settled(bedroom, "kv_bedroom");
    EXPECT_EQ(resume(bedroom), "kv_bedroom");
    EXPECT_EQ(tile(bedroom), 3);
    // The braces make a json array of numbers, and arrays compare element by element, so the same
    // three tracks in another order would fail.
    EXPECT_EQ(bedroom["music"]["playlist"], json({1, 2, 3}));
}

TEST_F(WorldAPlay, TheCanOpenerIsTakenFromThePorch) {
    const auto outside = state("outsidegenevas");
    settled(outside, "kv_outsidegenevas");
    EXPECT_EQ(tile(outside), 6);
    const auto porch = state("porch");
    settled(porch, "kv_genevasporch");
    EXPECT_EQ(tile(porch), 7);
    // The order counts here too. 3, 6 and 7 are the tiles checked at the bedroom, the yard and the
    // porch; 4 and 5 come between them and are covered by this list alone.
    EXPECT_EQ(porch["unlockedMapLocations"], json({3, 4, 5, 6, 7}));
    const auto opener = state("canopener");
    EXPECT_TRUE(slot(opener, canOpenerTaken));
    // The whole list is compared, so an extra item fails the test as surely as a missing one.
    EXPECT_EQ(satchel(opener), std::vector<std::string>{"can opener"});
    EXPECT_EQ(opener["text"], "You take the can opener.");
    EXPECT_EQ(resume(opener), "kv_genevasporch");  // close-ups are not resumed
}

TEST_F(WorldAPlay, TheCanOfCatFoodStartsTheTutorialAndIsOpenedInItsPopUp) {
    const auto taken = state("can_taken");
    EXPECT_TRUE(slot(taken, catFoodTaken));
    EXPECT_EQ(satchel(taken), (std::vector<std::string>{"can opener", "can of cat food *16*"}));
    EXPECT_EQ(taken["text"], "You take the can of cat food.");
    // This asks for exactly 1 where other steps ask for more than 0, so a second hold on input at
    // this moment would fail as well.
    EXPECT_EQ(taken["busy"], 1);  // held until the tutorial has started

    const auto tutorial = state("tutorial");
    settled(tutorial, "kv_closeup_lostcatsign");  // the back button did nothing in between
    // The slot is still clear while the tutorial is on show and is set by the time the pop-up is
    // up, so it marks the tutorial as completed and not as begun.
    EXPECT_FALSE(slot(tutorial, superItemTutorialDone));
    // The tree is kept in a local so that a pointer to one of its nodes stays valid through the
    // checks below. json::parse throws on malformed text, which ends the test here.
    const auto tree = json::parse(readFile(dir / "tutorial_tree.json"));
    // value() with a default lets the search pass over nodes that have no name; reading the key
    // with at() would throw on the first of them.
    const json* shown =
        findNode(tree, [](const json& node) { return node.value("name", "") == "tutorialLayer"; });
    // ASSERT leaves the test at once, where EXPECT would go on to dereference a null pointer in
    // the next check.
    ASSERT_NE(shown, nullptr);
    // A layer that is present but has no children would pass the check above while showing
    // nothing.
    EXPECT_FALSE((*shown)["children"].empty());

    const auto popUp = state("popup");
    settled(popUp, "kv_closeup_lostcatsign");
    EXPECT_TRUE(slot(popUp, superItemTutorialDone));
    EXPECT_EQ(popUp["currentInv"], "can of cat food *16*");
    // The number between the asterisks of the item's name returns in the name of its pop-up: *16*
    // goes with inventorypop_16. Whoever changes one has to change the other.
    EXPECT_EQ(popUp["currentInventoryPop"], "inventorypop_16");

    const auto opened = state("can_opened");
    settled(opened, "kv_closeup_lostcatsign");
    EXPECT_TRUE(slot(opened, catFoodOpened));
    // Two items become one: the can opener is used up together with the closed can, and only the
    // opened can remains.
    EXPECT_EQ(satchel(opened), std::vector<std::string>{"opened can of cat food"});
    // A closed pop-up is an empty string here, while a missing caption is null, as in the gate
    // key's step, so the two need different comparisons.
    EXPECT_EQ(state("popup_closed")["currentInventoryPop"], "");
    settled(state("back_outside"), "kv_outsidegenevas");
}

TEST_F(WorldAPlay, TheCatIsLuredDownAndGivenBackAndGenevaHandsOverTheGateKey) {
    const auto lure = state("lure");
    EXPECT_TRUE(slot(lure, catLuredDown));
    EXPECT_TRUE(solved(lure, hintLureCatFromTree));
    // The opened can has been exchanged for the cat in the same step that sets the slot, while
    // input is still held.
    EXPECT_EQ(satchel(lure), std::vector<std::string>{"tabby cat"});
    EXPECT_GT(lure["busy"], 0);
    settled(state("lured"), "kv_closeup_catintree");

    const auto gift = state("catgift");
    EXPECT_TRUE(slot(gift, catGivenToGeneva));
    EXPECT_TRUE(solved(gift, hintGiveCatToGeneva));
    EXPECT_TRUE(satchel(gift).empty());
    EXPECT_GT(gift["busy"], 0);
    const auto story = state("geneva1");
    EXPECT_EQ(story["scene"], "kv_closeup_geneva1");
    EXPECT_EQ(resume(story), "kv_genevasporch");  // a game quit now goes on at the porch

    settled(state("hands1"), "kv_closeup_genevashands1");
    const auto key = state("key");
    EXPECT_TRUE(slot(key, gateKeyTaken));
    EXPECT_EQ(satchel(key), std::vector<std::string>{"gate key"});
    EXPECT_EQ(key["text"], nullptr);  // the caption says it
    const auto porch = state("porch3");
    settled(porch, "kv_genevasporch");
    EXPECT_NE(porch["text"], nullptr);  // she waits for her lunchbox
}

TEST_F(WorldAPlay, TheGateKeyOpensTheForestGateOntoTheStairsAndTheWoods) {
    const auto unlock = state("unlock");
    EXPECT_TRUE(slot(unlock, forestGateUnlocked));
    EXPECT_TRUE(solved(unlock, hintOpenForestGate));
    EXPECT_TRUE(satchel(unlock).empty());
    const auto swing = state("gate_swing");
    EXPECT_EQ(swing["scene"], "kv_outsidegate");
    // The slot is already set while the gate still holds input, so it says that the swing has
    // begun and not that it has ended.
    EXPECT_TRUE(slot(swing, gateOpenPlayed));
    EXPECT_GT(swing["busy"], 0);
    settled(state("gate_open"), "kv_outsidegate");

    const auto stairs = state("stairs");
    settled(stairs, "kv_stairs");
    EXPECT_EQ(tile(stairs), 14);
    EXPECT_GT(state("woods_entry")["busy"], 0);  // until the water runs, 1500 ms in
    const auto woods = state("woods");
    settled(woods, "kv_woods1");
    EXPECT_EQ(resume(woods), "kv_woods1");
    EXPECT_EQ(tile(woods), 23);
}

TEST_F(WorldAPlay, FloodBeaconOnesPanelOpensOnTheRedWagonWheel) {
    const auto opening = state("panel_opening");
    EXPECT_TRUE(slot(opening, beaconPanelOpened));
    EXPECT_GT(opening["busy"], 0);
    settled(state("panel_open"), "kv_closeup_floodbeacon1");
    const auto wheel = state("wheel");
    EXPECT_TRUE(slot(wheel, wagonWheelTaken));
    EXPECT_TRUE(holds(wheel, "red wagon wheel"));
    settled(state("stairs2"), "kv_stairs");
}

TEST_F(WorldAPlay, PipeOneIsClimbedOutOfWithItsGrateOpeningFromBelowAndDownAgain) {
    const auto arrival = state("hub_arrival");
    EXPECT_EQ(arrival["scene"], "kv_tunnelsystem");
    // This slot holds a number, not a flag, so it is read with number(); 0 is what remains once
    // the hub is up.
    EXPECT_EQ(number(arrival, tunnelEntryPipe), 0);
    EXPECT_TRUE(slot(arrival, tunnelSystemVisited));
    EXPECT_EQ(tile(arrival), 17);
    // The two times add up to 7300 ms: the script has to take this snapshot before then, and the
    // one named hub after it.
    EXPECT_GT(state("hub_landing")["busy"], 0);  // until cover 4 has landed, 4800 + 2500 ms
    settled(state("hub"), "kv_tunnelsystem");
    const auto wood = state("wood");
    EXPECT_TRUE(slot(wood, pieceOfWoodTaken));
    EXPECT_TRUE(holds(wood, "piece of wood *17*"));

    const auto up = state("pipe1_up");
    EXPECT_EQ(up["scene"], "kv_woods1");
    // The flag must be clear as soon as the woods are up; left set, it would still announce an
    // arrival by tunnel at a later entry.
    EXPECT_FALSE(slot(up, arrivingFromTunnel));
    EXPECT_TRUE(slot(up, tunnelGrate1Opened));  // saved before the grate moves
    EXPECT_GT(state("pipe1_settling")["busy"], 0);
    settled(state("pipe1_out"), "kv_woods1");

    const auto down = state("pipe1_down");
    EXPECT_EQ(down["scene"], "kv_tunnelsystem");
    EXPECT_EQ(number(down, tunnelEntryPipe), 0);  // taken by the hub
    EXPECT_TRUE(playing(down, "kv_sfx_metalrungs"));
    settled(state("hub2"), "kv_tunnelsystem");
}

TEST_F(WorldAPlay, PipeThreeLeadsToTheSecretIslandAndItsQuill) {
    const auto up = state("pipe3_up");
    EXPECT_EQ(up["scene"], "kv_secretisland");
    EXPECT_TRUE(slot(up, tunnelGrate3Opened));
    EXPECT_FALSE(slot(up, arrivingFromTunnel));
    // Here the sum is 6300 ms, a second less than for the hub's cover, so the waits of the two
    // steps are not interchangeable.
    EXPECT_GT(state("island_opening")["busy"], 0);  // until the grate has settled, 4800 + 1500 ms
    const auto island = state("island");
    settled(island, "kv_secretisland");
    EXPECT_EQ(tile(island), 91);
    const auto quill = state("quill");
    EXPECT_TRUE(slot(quill, quillTaken));
    EXPECT_TRUE(holds(quill, "porcupine quill"));
    EXPECT_EQ(quill["text"], "You take the porcupine quill.");
    settled(state("island2"), "kv_secretisland");
    settled(state("hub3"), "kv_tunnelsystem");
    settled(state("woods_again"), "kv_woods1");  // a later climb out opens nothing and is free at 5800 ms
}

TEST_F(WorldAPlay, HerLaterConversationsEndWithGenevaGoneFromTheHouse) {
    EXPECT_NE(state("porch_swan")["text"], nullptr);  // the opener's spot, between the swan and the cookie

    const auto lunchbox = state("lunchbox");
    EXPECT_TRUE(slot(lunchbox, lunchboxGiven));
    EXPECT_TRUE(solved(lunchbox, hintGiveLunchboxToGeneva));
    // The name is spelled with the typographic apostrophe U+2019. A negative check passes for a
    // misspelt name too, so a plain apostrophe here would leave nothing tested.
    EXPECT_FALSE(holds(lunchbox, "Geneva\u2019s lunchbox"));
    EXPECT_GT(lunchbox["busy"], 0);
    EXPECT_EQ(state("geneva2")["scene"], "kv_closeup_geneva2");
    settled(state("hands2"), "kv_closeup_genevashands2");
    const auto cookie = state("cookie");
    EXPECT_TRUE(slot(cookie, cookieTaken));
    EXPECT_TRUE(holds(cookie, "cookie"));
    settled(state("porch5"), "kv_genevasporch");

    const auto letters = state("letters");
    EXPECT_TRUE(slot(letters, loveLettersGiven));
    EXPECT_TRUE(solved(letters, hintOpenHiddenRoom));  // at once, long before the hidden room
    EXPECT_FALSE(holds(letters, "love letters addressed to Geneva"));
    const auto story = state("geneva3");
    EXPECT_EQ(story["scene"], "kv_closeup_geneva3");
    // During the story the game still resumes at the first porch; only after the truck has left
    // does the resume scene become kv_genevasporch2.
    EXPECT_EQ(resume(story), "kv_genevasporch");
    EXPECT_GT(state("truck")["busy"], 0);
    const auto leaving = state("moses_leaves");
    EXPECT_EQ(leaving["scene"], "kv_genevasporch2");
    EXPECT_TRUE(playing(leaving, "kv_sfx_mosestruck2"));
    const auto empty = state("porch2");
    settled(empty, "kv_genevasporch2");
    EXPECT_EQ(resume(empty), "kv_genevasporch2");
    // Both porch scenes share tile 7, which is why the second one adds nothing to the list at the
    // end of this test.
    EXPECT_EQ(tile(empty), 7);

    const auto necklace = state("necklace");
    EXPECT_TRUE(slot(necklace, tableNecklaceTaken));
    EXPECT_TRUE(holds(necklace, "broken heart necklace"));
    settled(state("outside_end"), "kv_outsidegenevas");
    const auto last = state("porch2_again");
    settled(last, "kv_genevasporch2");
    // Tiles stand in the order of their first visit: after the porch's 7 come the stairs 14, the
    // woods 23, the hub 17 and the island 91. Going back to the woods and the hub has added no
    // second 23 or 17.
    EXPECT_EQ(last["unlockedMapLocations"], json({3, 4, 5, 6, 7, 14, 23, 17, 91}));
}

}  // namespace
