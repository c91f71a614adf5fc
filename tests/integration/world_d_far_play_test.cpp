// The far woods, the caves and the finale played through by the creekside executable (world_d_far_play.txt),
// and the state after each step: the slots, the satchel, the hints, the resume scene, the map tiles and
// whether input is free; on to the credits and into a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "playthrough.h"
#include "shell/hints.h"
#include "shell/items.h"
#include "shell/slots.h"

namespace {

using nlohmann::json;
using namespace creek;
using namespace creek::test;

// Checks the last part of the game as a script plays it, from the geocache on the creek bank to
// the finale, the credits and the start of a new game. Each test reads labelled states and
// compares slots, satchel, hints, scene and tile. Items tie the tests together: the buckle shot
// from the target rigs the rope, and the mended necklace opens the heart lock. The last two tests
// turn the question round and check that the progress made so far has been wiped.
class WorldDFarPlay : public Playthrough<WorldDFarPlay> {
  public:
    static constexpr const char* name = "world_d_far";
    static constexpr const char* script = WORLD_D_FAR_SCRIPT;
};

TEST_F(WorldDFarPlay, TheLeavesDraggedAsideTheCanisterIsTakenForTheTracker) {
    const auto bank = state("bank");
    settled(bank, "kv_abovecreek1");
    EXPECT_EQ(tile(bank), 62);
    EXPECT_TRUE(visited(bank, 62));
    // Locating the cache, clearing its leaves and digging it up are three slots, set one after the
    // other; the tests below look at each in the state where it is due.
    EXPECT_TRUE(slot(state("located"), geocacheLocated));
    const auto uncovered = state("uncovered");
    settled(uncovered, "kv_closeup_geocache");
    EXPECT_FALSE(slot(uncovered, geocacheLeavesCleared));  // the leaves took every drag
    // The leaves count as cleared only in this state, one step after the drags, while busy is 1.
    // The canister can be taken once that is over.
    const auto swept = state("swept");
    EXPECT_TRUE(slot(swept, geocacheLeavesCleared));
    EXPECT_EQ(swept["busy"], 1);
    const auto canister = state("canister");
    settled(canister, "kv_closeup_geocache");
    EXPECT_TRUE(slot(canister, geocacheDugUp));
    EXPECT_TRUE(solved(canister, hintFindGeocache));
    EXPECT_EQ(satchel(canister), std::vector<std::string>{"geocache canister *3$*"});
    EXPECT_EQ(resume(canister), "kv_abovecreek1");
}

TEST_F(WorldDFarPlay, TheWheelFittedTheWagonRollsDownTheBankOnce) {
    // The wheel is spent and its slot set while the fitting still runs. The roll down the bank is
    // seen in the wider scene, kv_abovecreek1, as a second animation with its own slot.
    const auto wheel = state("wheel");
    EXPECT_TRUE(slot(wheel, wagonWheelFitted));
    EXPECT_FALSE(holds(wheel, "red wagon wheel"));
    EXPECT_EQ(wheel["busy"], 1);
    const auto rolling = state("rolling");
    EXPECT_EQ(rolling["scene"], "kv_abovecreek1");
    EXPECT_TRUE(slot(rolling, wagonRolledDown));  // saved before it rolls
    EXPECT_GT(rolling["busy"], 0);
    // Into the creek, which plays the wagon's arrival there (its rock by the dam) and sends the game back.
    EXPECT_TRUE(slot(state("rolled"), wagonRockByDam));
    // Scene and tile are both checked again because the game has been to the creek in between; the
    // tile must be the bank's 62 once more.
    const auto after = state("bank_after");
    settled(after, "kv_abovecreek1");  // back from the creek
    EXPECT_EQ(tile(after), 62);
}

// The pot and the fire have separate slots, and the brush is taken while the fire burns. Dousing
// undoes the fire alone, so the brush has to come first in the script.
TEST_F(WorldDFarPlay, TheFireIsLitWithTheGlassWhichIsKeptAndTheBrushTakenThenDoused) {
    const auto pit = state("firepit");
    settled(pit, "kv_firepit");
    EXPECT_EQ(tile(pit), 58);
    const auto pot = state("pot");
    EXPECT_TRUE(slot(pot, waxPotOnFire));
    EXPECT_FALSE(holds(pot, "hardened paraffin wax"));
    const auto lighting = state("lighting");
    EXPECT_TRUE(slot(lighting, fireLit));
    EXPECT_TRUE(solved(lighting, hintLightFirePit));
    EXPECT_EQ(lighting["currentInv"], "");
    EXPECT_EQ(lighting["busy"], 1);
    const auto lit = state("lit");
    settled(lit, "kv_closeup_firepit");
    EXPECT_TRUE(playing(lit, "kv_sfx_fire"));
    EXPECT_TRUE(playing(lit, "kv_sfx_boilingwax"));
    // The glass is looked for here and again after the dousing, since the other items used at the
    // pit are spent or changed.
    EXPECT_TRUE(holds(lit, "magnifying glass"));
    const auto brush = state("brush");
    EXPECT_TRUE(slot(brush, waxBrushTaken));
    EXPECT_TRUE(holds(brush, "brush covered in melted wax"));
    EXPECT_EQ(brush["text"], "You take the brush covered in melted wax.");

    // Two flags go back to false in one step, fireLit and vaseHoldsWater, and the satchel follows:
    // the vase containing water becomes the repaired vase. Busy is 0, so there is no animation to
    // wait for.
    const auto doused = state("doused");
    EXPECT_FALSE(slot(doused, fireLit));
    EXPECT_FALSE(slot(doused, vaseHoldsWater));
    EXPECT_TRUE(holds(doused, "repaired vase"));
    EXPECT_FALSE(holds(doused, "vase containing water"));
    EXPECT_TRUE(holds(doused, "magnifying glass"));
    EXPECT_EQ(doused["busy"], 0);
    const auto cold = state("firepit_cold");
    settled(cold, "kv_firepit");
    // The flag alone would not show that the burning sound was stopped, so the sound is checked as
    // well.
    EXPECT_FALSE(playing(cold, "kv_sfx_fire"));
}

TEST_F(WorldDFarPlay, TheMendedBowIsShotAndTheBuckleTakenAtTheFirstTap) {
    // The mended bow has a name of its own, without the number that the broken one carries in the
    // station's satchel.
    EXPECT_TRUE(holds(state("bow"), "bow and arrow"));
    const auto shot = state("shot");
    EXPECT_EQ(shot["scene"], "kv_woods8");
    EXPECT_EQ(shot["busy"], 1);
    EXPECT_EQ(shot["currentInv"], "");
    // Hitting the target does not yet give the buckle. It slides down first, and the slot changes
    // only with the tap after slid.
    EXPECT_FALSE(slot(shot, harnessBuckleTaken));
    EXPECT_EQ(tile(shot), 77);
    settled(state("slid"), "kv_woods8");
    const auto buckle = state("buckle");
    EXPECT_TRUE(slot(buckle, harnessBuckleTaken));
    EXPECT_TRUE(solved(buckle, hintGetBuckleFromTarget));
    EXPECT_TRUE(holds(buckle, "rappelling harness buckle"));
    // The bow is checked here and not at the shot: by the time the buckle is in hand, the bow must
    // be gone.
    EXPECT_FALSE(holds(buckle, "bow and arrow"));
}

// Opening the bag must not hand over the crank at the same time, which is why the first state
// expects one slot true and the other false.
TEST_F(WorldDFarPlay, TheSaddlebagsCrankAndTheCodeStonesPaper) {
    const auto open = state("bag_open");
    settled(open, "kv_biketree");
    EXPECT_TRUE(slot(open, saddlebagOpened));
    EXPECT_FALSE(slot(open, handCrankTaken));
    EXPECT_EQ(tile(open), 87);
    const auto crank = state("crank");
    EXPECT_TRUE(slot(crank, handCrankTaken));
    EXPECT_TRUE(holds(crank, "hand crank"));
    EXPECT_EQ(resume(crank), "kv_biketree");
    const auto stone = state("codestone");
    EXPECT_TRUE(slot(stone, paperOnCodeStone));
    EXPECT_TRUE(solved(stone, hintFindMusicCode));
    // The paper stays on the stone, so the slot now stands for it and the satchel no longer lists
    // it.
    EXPECT_FALSE(holds(stone, "folded paper covered with symbols"));
    const auto lookout = state("lookout");
    settled(lookout, "kv_lookout");
    EXPECT_EQ(tile(lookout), 96);
}

// Goes down the pipe from the high path into the tunnels and up again. The notes that carry the
// player between the two scenes are used once and must be cleared on arrival, or a later visit
// would be taken for another climb.
TEST_F(WorldDFarPlay, TheGoldenWingIsDugUpAndPipeFourClimbedBothWays) {
    const auto panel = state("panel");
    settled(panel, "kv_highpath3");
    EXPECT_TRUE(slot(panel, stonePanelOpened));
    EXPECT_EQ(tile(panel), 63);
    const auto wing = state("wing");
    EXPECT_TRUE(slot(wing, goldenWingTaken));
    EXPECT_TRUE(holds(wing, "golden wing *11$*"));
    const auto down = state("pipe4_down");
    EXPECT_EQ(down["scene"], "kv_tunnelsystem");
    EXPECT_TRUE(playing(down, "kv_sfx_metalrungs"));
    EXPECT_EQ(number(down, tunnelEntryPipe), 0);  // noted for the hub, which took it
    settled(state("hub"), "kv_tunnelsystem");
    const auto up = state("pipe4_up");
    settled(up, "kv_highpath4");
    // The arrival has been played by now, so its flag must be down again.
    EXPECT_FALSE(slot(up, arrivingFromTunnel));
    EXPECT_EQ(tile(up), 72);
    EXPECT_EQ(resume(up), "kv_highpath4");
}

TEST_F(WorldDFarPlay, TheRopeRiggedLeadsDownToThePoisonousMushroom) {
    const auto rigging = state("rigging");
    // The rope is rigged with the buckle won from the target, which is used up at once, while busy
    // is still 1.
    EXPECT_TRUE(slot(rigging, ropeRigged));
    EXPECT_FALSE(holds(rigging, "rappelling harness buckle"));
    EXPECT_EQ(rigging["busy"], 1);
    const auto cliff = state("cliff");
    settled(cliff, "kv_cliff");
    EXPECT_EQ(tile(cliff), 80);
    const auto mushroom = state("mushroom");
    EXPECT_TRUE(slot(mushroom, cliffMushroomTaken));
    EXPECT_TRUE(solved(mushroom, hintPickCliffMushroom));
    EXPECT_TRUE(holds(mushroom, "poisonous mushroom"));
    // The mushroom has tile 89, apart from the 80 of the cliff where the climb starts and ends.
    EXPECT_EQ(tile(mushroom), 89);
    settled(state("cliff_again"), "kv_cliff");
}

TEST_F(WorldDFarPlay, TheLitLanternLetsThePlayerIntoTheCaveAndTheNookGivesItsTwoItems) {
    EXPECT_TRUE(slot(state("lantern"), lanternLit));
    const auto entry = state("cave_entry");
    // The hint closes on entering the cave, not on lighting the lantern, so it is checked in a
    // state of its own.
    EXPECT_TRUE(solved(entry, hintEnterCave));
    const auto cave = state("cave1");
    settled(cave, "kv_cave1");
    EXPECT_EQ(tile(cave), 85);
    // Each item is checked twice, by slot and by satchel: the slot keeps it from being offered
    // again, the satchel makes it usable.
    const auto nook = state("nook");
    EXPECT_TRUE(slot(nook, bottleCap3Taken));
    EXPECT_TRUE(slot(nook, vaseShard2Taken));
    EXPECT_TRUE(holds(nook, "bottle cap 3"));
    EXPECT_TRUE(holds(nook, "vase shard 2"));
    settled(state("outsidecave"), "kv_outsidecave");
    EXPECT_EQ(tile(state("outsidecave")), 76);
}

TEST_F(WorldDFarPlay, TheBeaverTreeIsFelledAndTheGorgeCrossed) {
    const auto chopping = state("chopping");
    EXPECT_TRUE(slot(chopping, beaverTreeChopped));
    EXPECT_TRUE(solved(chopping, hintCrossGorge));
    EXPECT_FALSE(holds(chopping, "hatchet"));
    EXPECT_EQ(chopping["busy"], 1);
    // The last chop leads into another scene, where the fall plays. Its slot is set in the state
    // named falling, before fallen shows the game at rest.
    const auto falling = state("falling");
    EXPECT_EQ(falling["scene"], "kv_beavertree");
    EXPECT_TRUE(slot(falling, beaverTreeFallPlayed));
    settled(state("fallen"), "kv_beavertree");
    const auto across = state("acrossgorge");
    settled(across, "kv_acrossgorge");
    EXPECT_EQ(tile(across), 95);
    // The player now stands on tile 95, yet 86 must remain among the visited tiles.
    EXPECT_TRUE(visited(across, 86));
}

// The necklace is in two parts with a slot each, one from the cave desk and one from the table on
// the porch, where the letters are handed over. Only with both can it be made whole.
TEST_F(WorldDFarPlay, TheDesksLettersGoToGenevaAndTheNecklaceIsMadeWhole) {
    const auto desk = state("desk");
    EXPECT_TRUE(slot(desk, loveLettersTaken));
    EXPECT_TRUE(slot(desk, caveNecklaceTaken));
    EXPECT_TRUE(holds(desk, "love letters addressed to Geneva"));
    EXPECT_TRUE(holds(desk, "broken heart necklace *10*"));
    const auto porch = state("porch");
    settled(porch, "kv_genevasporch2");
    EXPECT_TRUE(slot(porch, loveLettersGiven));
    EXPECT_TRUE(slot(porch, tableNecklaceTaken));
    EXPECT_FALSE(holds(porch, "love letters addressed to Geneva"));
    const auto necklace = state("necklace");
    EXPECT_TRUE(holds(necklace, "complete heart necklace"));
    // The part must go when the whole is made, or the satchel would hold both.
    EXPECT_FALSE(holds(necklace, "broken heart necklace *10*"));
}

TEST_F(WorldDFarPlay, TheHeartLockOpensAndThePanelSlidesIntoTheInnerCave) {
    // The lock opens in its close-up while the panel moves in kv_cave1, so the two have separate
    // slots and separate busy phases. The inner cave, tile 93, is open to the player only after
    // both.
    const auto lock = state("lock");
    EXPECT_TRUE(slot(lock, heartLockOpened));
    EXPECT_TRUE(solved(lock, hintOpenHiddenRoom));
    EXPECT_FALSE(holds(lock, "complete heart necklace"));
    EXPECT_EQ(lock["busy"], 1);
    const auto sliding = state("sliding");
    EXPECT_EQ(sliding["scene"], "kv_cave1");
    EXPECT_TRUE(slot(sliding, cavePanelPlayed));
    EXPECT_GT(sliding["busy"], 0);
    settled(state("opened"), "kv_cave1");
    const auto inner = state("cave2");
    settled(inner, "kv_cave2");
    EXPECT_EQ(tile(inner), 93);
    EXPECT_TRUE(visited(inner, 85));
    EXPECT_TRUE(visited(inner, 93));
}

TEST_F(WorldDFarPlay, TheNoteLeadsThroughTheFinaleToTheOtherTitlesAndTheCredits) {
    const auto note = state("note");
    EXPECT_EQ(note["scene"], "kv_finale");
    EXPECT_TRUE(solved(note, hintReadGangNote));
    EXPECT_EQ(resume(note), "kv_finale");  // Continue would play it again
    settled(state("finale"), "kv_finale");
    const auto last = state("finale_last");
    settled(last, "kv_finale");
    // The heart lock stands in for the whole saved game: it was opened late, so a reset that came
    // too early would show here.
    EXPECT_TRUE(slot(last, heartLockOpened));  // the game is not reset before the last tap

    // The last tap: a new game, saved at once, and on to our other titles.
    const auto end = state("end");
    EXPECT_EQ(end["scene"], "othergames2");
    EXPECT_EQ(resume(end), "kv_frontofhouse");
    // Settings are numbered from 1 and the JSON array from 0, hence the - 1. With no game under
    // way there is nothing to continue.
    EXPECT_EQ(end["userSettings"][continueAvailable - 1], false);
    EXPECT_TRUE(satchel(end).empty());
    EXPECT_EQ(end["unlockedMapLocations"], json({3}));
    EXPECT_EQ(tile(end), 3);
    for (int n = 1; n <= 251; ++n) {  // every flag back to false, but the box trap, which starts down
        if (n == boxTrapDown) continue;
        // Compared with true, and not with false, because some slots hold numbers, such as
        // tunnelEntryPipe, and a 0 is not equal to false in JSON.
        EXPECT_NE(end["gameData"][n - 1], true) << "slot " << n;
    }
    EXPECT_TRUE(slot(end, boxTrapDown));
    // Must lie outside the slots 1 to 251, or it would contradict the loop above.
    EXPECT_TRUE(slot(end, flipTutorialDone));  // the tutorials seen stay seen
    // Hints count from 1, so the loop includes hintCount itself.
    for (int hint = 1; hint <= hintCount; ++hint) EXPECT_FALSE(solved(end, hint)) << "hint " << hint;
    settled(state("othergames2"), "othergames2");
    settled(state("credits2"), "credits2");
}

// Compared with the end state, starting a game turns continueAvailable from false to true and
// moves the resume scene from kv_frontofhouse to kv_intro. The two slots at the end were both true
// earlier in the run.
TEST_F(WorldDFarPlay, ANewGameStartsAfterTheEndAsOnAFirstLaunch) {
    settled(state("mainmenu"), "mainmenu");
    const auto fresh = state("newgame");
    EXPECT_EQ(fresh["scene"], "kv_intro");
    EXPECT_EQ(resume(fresh), "kv_intro");
    EXPECT_EQ(fresh["userSettings"][continueAvailable - 1], true);
    EXPECT_TRUE(satchel(fresh).empty());
    EXPECT_FALSE(slot(fresh, geocacheDugUp));
    EXPECT_FALSE(slot(fresh, heartLockOpened));
}

}  // namespace
