// The hermit's woods played through by the creekside executable (world_d_hermit_play.txt), and the state
// after each step: the slots, the satchel, the hints, the resume scene, the map tiles and whether input is
// free.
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
using Satchel = std::vector<std::string>;

// Checks a scripted playthrough of the hermit's woods: the bottle caps traded for soldiers, the
// cast that drives the hermit off, his shack, and the sugar water from the maple. Each test reads
// labelled states and compares them with what that step should have changed. Most of the steps
// trade one item for another, so the satchel is often compared as a whole, which proves both that
// the new item came and that the old one went. The tests follow the script, each starting from the
// satchel that the one before left.
class WorldDHermitPlay : public Playthrough<WorldDHermitPlay> {
  public:
    static constexpr const char* name = "world_d_hermit";
    static constexpr const char* script = WORLD_D_HERMIT_SCRIPT;
};

// A hint counts as solved when its entry in removedHints is 0. Hints are numbered from 1 and the
// array from 0, so hint 5 is read from element 4; a hint number below 1 must not be passed.
bool solved(const json& s, int hint) { return s["removedHints"][hint - 1] == 0; }

TEST_F(WorldDHermitPlay, TheWoodsLeadToTheHermit) {
    const auto woods6 = state("woods6");
    settled(woods6, "kv_woods6");
    EXPECT_EQ(tile(woods6), 57);
    const auto woods7 = state("woods7");
    settled(woods7, "kv_woods7");
    EXPECT_EQ(tile(woods7), 56);
    EXPECT_TRUE(playing(woods7, "kv_sfx_creek"));
    const auto outside = state("outsidehermit");
    settled(outside, "kv_outsidehermit");
    EXPECT_EQ(tile(outside), 64);
    EXPECT_EQ(resume(outside), "kv_outsidehermit");
    EXPECT_EQ(outside["unlockedMapLocations"], json({3, 57, 56, 64}));
}

// Starts with cap 3 to show that the order is free: each cap has its own pair of slots, one for
// the giving and one for the cutscene.
TEST_F(WorldDHermitPlay, TheCapsAreGivenInAnyOrder) {
    const auto cutscene = state("cap3_cutscene");
    EXPECT_EQ(cutscene["scene"], "kv_closeup_bottlecaps");
    // The scene's name says close-up, but during the cutscene the game must not treat it as one.
    EXPECT_FALSE(cutscene["isCloseUp"]);
    EXPECT_TRUE(slot(cutscene, capGivenToHermit(3)));
    EXPECT_TRUE(slot(cutscene, capPlacedPlayed(3)));
    // Only the cap that was given leaves; the other two keep their places.
    EXPECT_EQ(satchel(cutscene), (Satchel{"bottle cap 1", "bottle cap 2"}));
    settled(state("cap3_given"), "kv_outsidehermit");

    const auto given = state("caps_given");
    settled(given, "kv_outsidehermit");
    for (int cap = 1; cap <= 3; ++cap) {
        EXPECT_TRUE(slot(given, capGivenToHermit(cap))) << cap;
        EXPECT_TRUE(slot(given, capPlacedPlayed(cap))) << cap;
    }
    EXPECT_TRUE(satchel(given).empty());
    EXPECT_EQ(given["text"],
              "The hermit holds out a handful of toy soldiers.");  // on every entry until taken
    EXPECT_EQ(resume(given), "kv_outsidehermit");
}

TEST_F(WorldDHermitPlay, TheSoldiersStandOnTheStumpAndTheBugleIsTaken) {
    const auto received = state("soldiers_received");
    EXPECT_EQ(received["scene"], "kv_closeup_hermittoysoldiers");
    EXPECT_TRUE(slot(received, toySoldiersReceived));
    EXPECT_TRUE(solved(received, hintHelpHermit));
    EXPECT_EQ(satchel(received), Satchel{"toy soldiers"});

    // Placing the soldiers also opens the box, so this state expects both slots and an empty
    // satchel. The bugle still needs a tap of its own.
    const auto open = state("box_open");
    settled(open, "kv_closeup_bugle");
    EXPECT_TRUE(slot(open, toySoldiersOnStump));
    EXPECT_TRUE(slot(open, bugleBoxOpened));
    EXPECT_TRUE(solved(open, hintPlaceToySoldiers));
    EXPECT_TRUE(satchel(open).empty());
    EXPECT_EQ(resume(open), "kv_woods6");

    const auto bugle = state("bugle_taken");
    EXPECT_TRUE(slot(bugle, bugleTaken));
    EXPECT_EQ(satchel(bugle), Satchel{"bugle"});
}

TEST_F(WorldDHermitPlay, TheCastIsMadeWithThePawAndTheArtifact) {
    const auto pressed = state("cast_pressed");
    settled(pressed, "kv_closeup_plastercaster");
    EXPECT_TRUE(slot(pressed, plasterSlabReady));
    // These slots hold numbers and not flags. The exact values matter, as they record which
    // imprints were pressed and in which place.
    EXPECT_EQ(number(pressed, castImprint1), 12);
    EXPECT_EQ(number(pressed, castImprint2), 32);
    EXPECT_EQ(number(pressed, castImprint2Angle), 0);
    const auto taken = state("cast_taken");
    EXPECT_TRUE(slot(taken, plasterCastTaken));
    // The slab's flag goes back to false when the cast is taken, so the caster no longer has a
    // finished one to give.
    EXPECT_FALSE(slot(taken, plasterSlabReady));
    EXPECT_TRUE(holds(taken, "plaster cast *14$"));
    EXPECT_EQ(resume(taken), "kv_woods6");  // the caster is a close-up
}

TEST_F(WorldDHermitPlay, TheRightCastScaresTheHermitOff) {
    const auto scare = state("scare");
    // Both hints close in the same state, along with the slot, before the hermit has been seen to
    // run.
    EXPECT_TRUE(slot(scare, hermitScaredOff));
    EXPECT_TRUE(solved(scare, hintScareOffHermit));
    EXPECT_TRUE(solved(scare, hintExamineSafePhoto));
    EXPECT_EQ(satchel(scare),
              Satchel{"bugle"});  // the cast, the paw, the artifact and the photograph are his

    const auto fled = state("fled");
    settled(fled, "kv_outsidehermit");
    EXPECT_TRUE(slot(fled, hermitRunAwayPlayed));
    // The hermit's flight does not open the shack; that slot turns true only with the next test's
    // entry.
    EXPECT_FALSE(slot(fled, shackDoorOpened));
}

TEST_F(WorldDHermitPlay, TheShackGivesTheOfficeKeyAndTheMapleTap) {
    const auto shack = state("shack");
    settled(shack, "kv_insidehermitshack");
    EXPECT_TRUE(slot(shack, shackDoorOpened));
    EXPECT_EQ(tile(shack), 73);
    EXPECT_EQ(resume(shack), "kv_insidehermitshack");

    const auto key = state("office_key");
    EXPECT_TRUE(slot(key, officeKeyTaken));
    EXPECT_TRUE(holds(key, "ranger station office key"));

    // The box takes the small brass key and opens, and the tap inside is taken in a further step.
    const auto unlocked = state("box_unlocked");
    settled(unlocked, "kv_insidehermitshack");
    EXPECT_TRUE(slot(unlocked, hermitBoxUnlocked));
    EXPECT_FALSE(holds(unlocked, "small brass key"));

    const auto tap = state("maple_tap_taken");
    EXPECT_TRUE(slot(tap, mapleTapTaken));
    // The brass key's absence shows here as well: three items, in the order they were taken.
    EXPECT_EQ(satchel(tap), (Satchel{"bugle", "ranger station office key", "maple tree tap"}));
}

TEST_F(WorldDHermitPlay, TheTapGoesIntoTheMapleAndItsSapMakesSugarWater) {
    const auto tapped = state("tap_in_tree");
    settled(tapped, "kv_mapletree");
    EXPECT_TRUE(slot(tapped, mapleTapInserted));
    EXPECT_TRUE(solved(tapped, hintTapMapleTree));
    EXPECT_FALSE(holds(tapped, "maple tree tap"));
    EXPECT_EQ(tile(tapped), 66);

    // The vase goes through two changes, water first and then sugar, and each has its own slot and
    // its own item name. The water is fetched in kv_woods7, so the script has to leave the maple
    // and come back.
    const auto water = state("vase_of_water");
    settled(water, "kv_woods7");
    EXPECT_TRUE(slot(water, vaseHoldsWater));
    EXPECT_TRUE(holds(water, "vase containing water"));

    const auto sugar = state("sugar_water");
    settled(sugar, "kv_closeup_maplebucket");
    EXPECT_TRUE(slot(sugar, vaseHoldsMapleSugar));
    EXPECT_TRUE(slot(sugar, sugarWaterMadeAtTree));
    EXPECT_TRUE(holds(sugar, "vase containing sugar water"));
    EXPECT_EQ(resume(sugar), "kv_mapletree");
    // The list grows in the order of first visits: the first test ends with 3, 57, 56, 64, then
    // the shack adds 73 and the maple 66. Fetching water in kv_woods7, tile 56, must not add a
    // second 56.
    EXPECT_EQ(sugar["unlockedMapLocations"], json({3, 57, 56, 64, 73, 66}));
}

}  // namespace
