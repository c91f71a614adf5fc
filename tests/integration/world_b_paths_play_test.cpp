// World B's paths, culvert, gazebo and woods played through by the creekside executable from the woods by the
// house (world_b_paths_play.txt), and the state after each step: the slots, the satchel, the hints, the
// resume scene, the map tiles and whether input is free.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "playthrough.h"
#include "shell/hints.h"
#include "shell/slots.h"

namespace {

using nlohmann::json;
using namespace creek;
using namespace creek::test;

// Checks a round through World B in which objects found in one place are spent in another. The
// snapshots are looked up by step name and read in the order of the walk, from the woods over the
// creek, the paths and the gazebo back to the creek and into the culvert. Items link the tests:
// the bar from the culvert moves the rock pile, and the stone from the woods strikes the beacon.
// The final tile list sums up the route, so adding, dropping or reordering a scene in the script
// changes the last test as well.
class WorldBPathsPlay : public Playthrough<WorldBPathsPlay> {
  public:
    static constexpr const char* name = "world_b_paths";
    static constexpr const char* script = WORLD_B_PATHS_SCRIPT;
};

TEST_F(WorldBPathsPlay, CreekOnesCapIsTakenWhereTheWaterLiesOverIt) {
    settled(state("woods1"), "kv_woods1");
    EXPECT_GT(state("creek1_entry")["busy"], 0);  // until its water runs
    const auto creek = state("creek1");
    settled(creek, "kv_creek1");
    EXPECT_EQ(tile(creek), 33);
    EXPECT_EQ(resume(creek), "kv_creek1");

    const auto cap = state("cap");
    settled(cap, "kv_closeup_bottlecap1");
    EXPECT_TRUE(slot(cap, bottleCap2Taken));
    // Two things happen at this creek, and taking the cap must not count as the other: the vase's
    // slot is set only in a later test.
    EXPECT_FALSE(slot(cap, vaseHoldsWater));
    EXPECT_EQ(satchel(cap), std::vector<std::string>{"bottle cap 2"});
    EXPECT_EQ(cap["text"], "You take the bottle cap.");
    EXPECT_EQ(resume(cap), "kv_creek1");  // close-ups are not resumed
    settled(state("creek1_again"), "kv_creek1");
}

TEST_F(WorldBPathsPlay, TheSwanChargesAnEmptyHandAndLeavesAtTheBugle) {
    const auto charge = state("charge");
    EXPECT_GT(charge["busy"], 0);
    EXPECT_TRUE(playing(charge, "kv_sfx_angryswan"));
    const auto charged = state("charged");
    settled(charged, "kv_creek1");
    // The charge must leave no progress behind. Neither the slot nor a caption changes, so the
    // swan is still there for the bugle.
    EXPECT_FALSE(slot(charged, swanChasedOff));
    EXPECT_EQ(charged["text"], nullptr);

    const auto bugle = state("bugle");
    EXPECT_TRUE(slot(bugle, swanChasedOff));  // saved before the swan moves
    EXPECT_TRUE(solved(bugle, hintGetPastSwan));
    // The bugle is spent in the same step that sets the slot, before the swan has finished moving.
    EXPECT_FALSE(holds(bugle, "bugle"));
    EXPECT_GT(bugle["busy"], 0);
    const auto swan = state("swan");
    settled(swan, "kv_creek1");
    // The caption is expected once the swan has settled, not at the tap that used the bugle.
    EXPECT_EQ(swan["text"],
              "The swan takes off in a huff and settles in the middle of the creek. The path is clear!");
}

TEST_F(WorldBPathsPlay, PastTheSwanTheBirdBoxAndTheSkippingStoneAreFound) {
    const auto woods4 = state("woods4");
    settled(woods4, "kv_woods4");
    EXPECT_EQ(tile(woods4), 42);
    const auto boards = state("boards");
    EXPECT_TRUE(slot(boards, gooseBoxBoardsRemoved));
    // The boards' slot is set while they are still moving; the box itself is a separate slot,
    // checked when input is free again.
    EXPECT_GT(boards["busy"], 0);
    const auto box = state("birdbox");
    settled(box, "kv_closeup_buriedbox");
    EXPECT_TRUE(slot(box, birdBoxTaken));
    EXPECT_TRUE(solved(box, hintFindHiddenBox));
    EXPECT_TRUE(holds(box, "bird box *9*"));
    EXPECT_EQ(box["text"], "You take the bird box.");

    // Tile 42 is reached before 41 on this walk, and the list at the end keeps them in that order.
    EXPECT_EQ(tile(state("woods3")), 41);
    const auto stone = state("stone");
    EXPECT_TRUE(slot(stone, skippingStoneTaken));
    EXPECT_TRUE(holds(stone, "perfect skipping stone"));
    EXPECT_EQ(stone["text"], "You take the perfect skipping stone.");
    EXPECT_EQ(resume(stone), "kv_woods3");
}

TEST_F(WorldBPathsPlay, BothLowPathsAndTheirShardAndTheCulvertsBar) {
    const auto path1 = state("lowpath1");
    settled(path1, "kv_lowpath1");
    EXPECT_EQ(tile(path1), 34);
    const auto shard = state("shard");
    EXPECT_TRUE(slot(shard, vaseShard1Taken));
    EXPECT_TRUE(holds(shard, "vase shard 1"));
    EXPECT_EQ(shard["text"], "You take the vase shard.");
    EXPECT_EQ(resume(shard), "kv_lowpath1");
    const auto path2 = state("lowpath2");
    settled(path2, "kv_lowpath2");
    EXPECT_EQ(tile(path2), 35);

    const auto culvert = state("outsideculvert");
    settled(culvert, "kv_outsideculvert");
    EXPECT_EQ(tile(culvert), 44);
    EXPECT_TRUE(playing(culvert, "kv_sfx_waterfall"));
    const auto bar = state("bar");
    EXPECT_TRUE(slot(bar, metalBarTaken));
    // This bar is needed again at the rock pile, two tests further on.
    EXPECT_TRUE(holds(bar, "long metal bar"));
    EXPECT_EQ(bar["text"], "You take the long metal bar.");
}

TEST_F(WorldBPathsPlay, TheGazebosThreeObjectsAreTaken) {
    const auto outside = state("outsidegazebo");
    settled(outside, "kv_outsidegazebo");
    EXPECT_EQ(tile(outside), 31);
    const auto gazebo = state("gazebo");
    settled(gazebo, "kv_insidegazebo");
    EXPECT_EQ(tile(gazebo), 30);
    // One snapshot stands for three pickups. The slot constants are read into an int, so they have
    // to convert to it implicitly.
    for (int taken : {brokenVaseTaken, newspaperBoatTaken, porcupineTaken}) EXPECT_TRUE(slot(gazebo, taken));
    // The marks between the asterisks belong to the item's name, so the text has to be repeated in
    // full for the item to be found.
    EXPECT_TRUE(holds(gazebo, "broken vase *4$*"));
    EXPECT_TRUE(holds(gazebo, "newspaper boat *6*"));
    EXPECT_TRUE(holds(gazebo, "cast iron porcupine *5*"));
    // Only the last pickup's caption is left to see; the first two are confirmed by their slots
    // and the satchel alone.
    EXPECT_EQ(gazebo["text"], "You take the cast iron porcupine.");
    settled(state("outsidegazebo_empty"), "kv_outsidegazebo");
}

TEST_F(WorldBPathsPlay, TheBarPriesTheRockPileAwayAndStaysForTheDam) {
    const auto woods2 = state("woods2");
    settled(woods2, "kv_woods2");
    EXPECT_EQ(tile(woods2), 40);
    const auto pry = state("pry");
    EXPECT_TRUE(slot(pry, rockPileCleared));
    EXPECT_TRUE(solved(pry, hintClearRockPile));
    EXPECT_GT(pry["busy"], 0);
    // The bar is out of hand while the rocks still move, yet the next snapshot finds it in the
    // satchel.
    EXPECT_EQ(pry["currentInv"], "");
    const auto pile = state("pile");
    settled(pile, "kv_woods2");
    // The bar serves two places, and the one used first must not take it away. Here that is the
    // rock pile; the creek's own playthrough goes the other way round, with the dam first.
    EXPECT_TRUE(holds(pile, "long metal bar"));  // the dam is not blocked yet
}

TEST_F(WorldBPathsPlay, TheRepairedVaseIsFilledAtTheCreek) {
    const auto filling = state("vase_filling");
    EXPECT_EQ(filling["scene"], "kv_creek1");
    EXPECT_TRUE(slot(filling, vaseHoldsWater));
    // One item replaces the other in a single step: the full vase is there and the repaired one is
    // gone while the filling still holds input.
    EXPECT_TRUE(holds(filling, "vase containing water"));
    EXPECT_FALSE(holds(filling, "repaired vase"));
    EXPECT_GT(filling["busy"], 0);
    const auto vase = state("vase");
    settled(vase, "kv_creek1");
    EXPECT_EQ(vase["text"], "The vase is now full of creek water.");
}

TEST_F(WorldBPathsPlay, TheSkippingStoneStrikesFloodBeaconTwo) {
    const auto creek2 = state("creek2");
    settled(creek2, "kv_creek2");
    EXPECT_EQ(tile(creek2), 43);
    const auto thrown = state("throw");
    EXPECT_TRUE(slot(thrown, floodBeaconHit));
    EXPECT_TRUE(solved(thrown, hintTriggerFloodAlarm));
    // The stone is spent at the throw, before the scene of the hit comes up.
    EXPECT_FALSE(holds(thrown, "perfect skipping stone"));
    EXPECT_GT(thrown["busy"], 0);
    const auto hit = state("beacon_hit");
    EXPECT_EQ(hit["scene"], "kv_floodbeacon2hit");
    EXPECT_EQ(resume(hit), "kv_floodbeacon2hit");  // a game stopped now plays it again
    // 43 is the tile that creek2 reported before the throw, still unchanged in the scene of the
    // hit.
    EXPECT_EQ(tile(hit), 43);                      // and records no tile
    const auto beacon = state("beacon");
    settled(beacon, "kv_creek2");
    // Once the hit has played, the resume scene is the creek again, so continuing from here does
    // not repeat it.
    EXPECT_EQ(resume(beacon), "kv_creek2");
}

TEST_F(WorldBPathsPlay, TheStoneClosetIsEmptied) {
    const auto inside = state("insideculvert");
    settled(inside, "kv_insideculvert");
    EXPECT_EQ(tile(inside), 53);
    const auto closet = state("closet");
    settled(closet, "kv_closeup_stonecloset");
    // Again one snapshot after three pickups; the caption below belongs to the shard, the last of
    // them.
    for (int taken : {dynamiteTaken, bottleRocketTaken, vaseShard4Taken}) EXPECT_TRUE(slot(closet, taken));
    // The streamed name shows which item is missing, since the failed expression by itself reads
    // the same for all three.
    for (const char* item : {"dynamite", "bottle rocket", "vase shard 4"})
        EXPECT_TRUE(holds(closet, item)) << item;
    EXPECT_EQ(closet["text"], "You take the vase shard.");
    const auto empty = state("closet_empty");
    settled(empty, "kv_insideculvert");  // the emptied closet no longer opens
    // Thirteen tiles in the order of first visits: 23 for the woods, 33 for creek one, then 42 and
    // 41, and so on to 53 inside the culvert. Creek one is entered several times and listed once.
    EXPECT_EQ(empty["unlockedMapLocations"], json({3, 23, 33, 42, 41, 34, 35, 44, 31, 30, 40, 43, 53}));
}

}  // namespace
