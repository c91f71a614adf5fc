// The whole game played by the creekside executable from a fresh data folder (whole_game_play.txt): the
// splash, the title, Start and the intro, then every world by taps, `select` and the heads-up display's
// buttons only. Each test reads the states of one stretch of the story: the slots, the satchel, the hints
// solved, the resume scene, the map tiles and whether input is free again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "playthrough.h"
#include "shell/hints.h"
#include "shell/slots.h"

namespace {

using nlohmann::json;
using namespace creek;
using namespace creek::test;

// Checks a scripted run of the game by looking up named states, JSON snapshots that tests fetch
// with state() and compare with what the story should have reached by then. The class supplies the
// run's name and script path, and two helpers that turn hint progress into comparable lists:
// solvedHints reads what a state holds, through builds what is expected. The tests follow the
// story, so expectations are cumulative: hint lists grow from test to test until the ending clears
// them, and an item gathered in one test may be spent in a later one. Moving a puzzle therefore
// changes the expected values of later tests too.
class WholeGamePlay : public Playthrough<WholeGamePlay> {
  public:
    static constexpr const char* name = "whole_game";
    // Path of the script with the player's input. The last test opens this same file as text, so
    // it must stay readable as a plain file when the tests run.
    static constexpr const char* script = WHOLE_GAME_SCRIPT;

  protected:
    // Collects the numbers in ascending order, the order through() also uses, so the two vectors
    // can be compared with ==. A mismatch then shows both a missing hint and one solved too early,
    // which a check of a single hint would not.
    static std::vector<int> solvedHints(const json& s) {
        std::vector<int> hints;
        // Hints are numbered from 1, and hintCount itself is included.
        for (int hint = 1; hint <= hintCount; ++hint)
            if (solved(s, hint)) hints.push_back(hint);
        return hints;
    }
    // Hints 1 to `last`, solved in the hints' own order but for those `skipped`.
    static std::vector<int> through(int last, std::vector<int> skipped = {}) {
        // For a story that solves a later hint first: through(14, {13}) gives 1 to 12 and then 14.
        // A `last` of 0 gives an empty list, and a skipped number above `last` changes nothing.
        std::vector<int> hints;
        for (int hint = 1; hint <= last; ++hint)
            if (std::find(skipped.begin(), skipped.end(), hint) == skipped.end()) hints.push_back(hint);
        return hints;
    }
};

TEST_F(WholeGamePlay, TheFrontEndLeadsThroughTheIntroIntoTheBedroom) {
    settled(state("menu"), "mainmenu");
    const auto intro = state("intro");
    settled(intro, "kv_intro");
    EXPECT_EQ(resume(intro), "kv_intro");
    const auto bedroom = state("bedroom");
    settled(bedroom, "kv_bedroom");
    EXPECT_EQ(resume(bedroom), "kv_bedroom");
    // The same tile number is the only one left unlocked after the ending, where the last story
    // test expects unlockedMapLocations to be just 3.
    EXPECT_EQ(tile(bedroom), 3);
    // The state is const, and the const operator[] of nlohmann::json does not add a missing key,
    // so a key read this way must be present in the state. The array comparison also fixes the
    // order of the tracks.
    EXPECT_EQ(bedroom["music"]["playlist"], json({1, 2, 3}));
    EXPECT_TRUE(satchel(bedroom).empty());
    EXPECT_TRUE(solvedHints(bedroom).empty());
}

TEST_F(WholeGamePlay, TheCatGoesBackToGenevaAndHerKeyOpensTheForestGate) {
    // Early on the satchel is compared whole, not item by item. That proves the wanted item is
    // there and also that nothing else is, so each exchange in this chain is checked from both
    // sides.
    EXPECT_EQ(satchel(state("canopener")), std::vector<std::string>{"can opener"});
    const auto opened = state("can_opened");
    EXPECT_TRUE(slot(opened, catFoodOpened));
    // With only the opened can left, the can opener must have gone in the same step. Likewise the
    // can is gone once the cat is held, and the cat once the key is.
    EXPECT_EQ(satchel(opened), std::vector<std::string>{"opened can of cat food"});
    const auto lured = state("lured");
    settled(lured, "kv_closeup_catintree");
    EXPECT_EQ(satchel(lured), std::vector<std::string>{"tabby cat"});
    const auto key = state("key");
    EXPECT_TRUE(slot(key, gateKeyTaken));
    EXPECT_EQ(satchel(key), std::vector<std::string>{"gate key"});
    EXPECT_EQ(resume(key), "kv_genevasporch");
    // Two hints are solved between the start and the gate key; the gate itself adds the third.
    EXPECT_EQ(solvedHints(key), through(2));

    const auto gate = state("gate_open");
    settled(gate, "kv_outsidegate");
    EXPECT_TRUE(slot(gate, forestGateUnlocked));
    EXPECT_TRUE(satchel(gate).empty());
    EXPECT_EQ(solvedHints(gate), through(3));
    const auto woods = state("woods1");
    settled(woods, "kv_woods1");
    EXPECT_EQ(tile(woods), 23);
}

TEST_F(WholeGamePlay, TheCapsShardsAndBarAreGatheredAndTheBarPriesTheRockPileAway) {
    // The numbers cross over: the state cap1 is checked for bottle cap 2, and cap2 for bottle cap
    // 1. The state names and the item names are numbered separately, so do not align them.
    EXPECT_TRUE(holds(state("cap1"), "bottle cap 2"));
    EXPECT_TRUE(holds(state("shard1"), "vase shard 1"));
    EXPECT_TRUE(holds(state("cap2"), "bottle cap 1"));
    EXPECT_TRUE(holds(state("bar"), "long metal bar"));
    const auto gazebo = state("gazebo");
    // The entries are spelled with their trailing marks, which are part of the item's text. The
    // mark can change with the item: the camera is listed as "35mm camera *7*" when found and as
    // "35mm camera" once loaded.
    for (const char* entry : {"broken vase *4$*", "newspaper boat *6*", "cast iron porcupine *5*"})
        EXPECT_TRUE(holds(gazebo, entry)) << entry;

    const auto pile = state("pile");
    settled(pile, "kv_woods2");
    EXPECT_TRUE(slot(pile, rockPileCleared));
    EXPECT_TRUE(holds(pile, "long metal bar"));  // kept for the dam
    EXPECT_EQ(solvedHints(pile), through(4));
    const auto woods5 = state("woods5");
    settled(woods5, "kv_woods5");
    EXPECT_EQ(resume(woods5), "kv_woods5");
    EXPECT_EQ(tile(woods5), 49);

    // Caps and shards are collected over several stretches. This state completes the three caps
    // the hermit is given in the next test, while the shards are not complete until the toolchest
    // opens: 1, 2, 4 and then 3.
    const auto nook = state("nook");
    EXPECT_TRUE(holds(nook, "bottle cap 3"));
    EXPECT_TRUE(holds(nook, "vase shard 2"));
    EXPECT_EQ(tile(state("outsidecave")), 76);
}

TEST_F(WholeGamePlay, TheHermitTradesHisSoldiersForTheCapsAndTheBugleSendsTheSwanOff) {
    const auto caps = state("caps_given");
    settled(caps, "kv_outsidehermit");
    // The caps must all be gone before the soldiers are checked, so the trade is tested in two
    // halves: first the payment, then what is received.
    for (const char* cap : {"bottle cap 1", "bottle cap 2", "bottle cap 3"}) EXPECT_FALSE(holds(caps, cap));
    const auto soldiers = state("soldiers");
    EXPECT_TRUE(slot(soldiers, toySoldiersReceived));
    EXPECT_TRUE(holds(soldiers, "toy soldiers"));
    EXPECT_EQ(solvedHints(soldiers), through(5));

    const auto bugle = state("bugle");
    // Placing the soldiers uses them up, and the same state already holds the bugle. No hint list
    // is compared here; hint 6 is covered by the next comparison, which goes from 5 straight to 7.
    EXPECT_TRUE(slot(bugle, toySoldiersOnStump));
    EXPECT_FALSE(holds(bugle, "toy soldiers"));
    EXPECT_TRUE(holds(bugle, "bugle"));
    settled(state("woods6"), "kv_woods6");

    const auto swan = state("swan");
    settled(swan, "kv_creek1");
    EXPECT_TRUE(slot(swan, swanChasedOff));
    EXPECT_FALSE(holds(swan, "bugle"));
    EXPECT_EQ(solvedHints(swan), through(7));
}

TEST_F(WholeGamePlay, TheBirdBoxGivesTheGlassWhichLightsTheFirePitForTheWaxedBoat) {
    const auto birdBox = state("birdbox");
    EXPECT_TRUE(holds(birdBox, "bird box *9*"));
    EXPECT_TRUE(holds(state("stone"), "perfect skipping stone"));
    // Opening the box and taking the glass are two separate slots, and both must be set by this
    // state. The last-but-one test starts its range for the magnifying glass here, so this state's
    // name is used in both places.
    const auto glass = state("glass");
    EXPECT_TRUE(slot(glass, birdBoxOpened));
    EXPECT_TRUE(slot(glass, magnifierTaken));
    EXPECT_FALSE(holds(glass, "bird box *9*"));
    EXPECT_EQ(solvedHints(glass), through(9));
    const auto closed = state("woods4");
    settled(closed, "kv_woods4");
    EXPECT_EQ(closed["currentInventoryPop"], "");

    EXPECT_EQ(tile(state("yard")), 50);
    EXPECT_TRUE(holds(state("wax"), "hardened paraffin wax"));
    const auto bench = state("toolchest");
    EXPECT_TRUE(holds(bench, "epoxy glue"));
    // Found shut here and carried for a long time: it is opened only at the lookout, after the
    // journal's paper has been used.
    EXPECT_TRUE(holds(bench, "small toolchest *13*"));

    // Lighting the fire and melting the wax are seen in one state: the wax is gone and the brush
    // has taken it up. The brush is then spent on the boat in the next state.
    const auto brush = state("brush");
    EXPECT_TRUE(slot(brush, fireLit));
    EXPECT_FALSE(holds(brush, "hardened paraffin wax"));
    EXPECT_TRUE(holds(brush, "brush covered in melted wax"));
    EXPECT_EQ(solvedHints(brush), through(10));
    const auto boat = state("boat");
    EXPECT_TRUE(slot(boat, boatSealed));
    EXPECT_TRUE(holds(boat, "newspaper boat sealed in wax"));
    EXPECT_FALSE(holds(boat, "brush covered in melted wax"));
    EXPECT_EQ(solvedHints(boat), through(11));
}

TEST_F(WholeGamePlay, TheGeocacheAndTheCreeksChainCarryTheOldKeyDownToTheCulvertGrate) {
    const auto tracker = state("tracker");
    EXPECT_TRUE(holds(tracker, "geocache tracker *15*"));
    EXPECT_EQ(resume(tracker), "kv_insiderangerstation");
    EXPECT_TRUE(slot(state("located"), geocacheLocated));
    const auto canister = state("canister");
    EXPECT_TRUE(slot(canister, geocacheDugUp));
    EXPECT_FALSE(holds(canister, "geocache tracker *15*"));
    EXPECT_EQ(solvedHints(canister), through(12));
    // The canister is replaced by what was in it, so both sides of the exchange are checked.
    const auto pinecone = state("pinecone");
    EXPECT_TRUE(holds(pinecone, "brass pinecone"));
    EXPECT_FALSE(holds(pinecone, "geocache canister *3$*"));

    const auto beacon = state("beacon");
    settled(beacon, "kv_creek2");
    EXPECT_TRUE(slot(beacon, floodBeaconHit));
    // Hint 14 is solved before 13 here, so the expected list is 1 to 12 and 14. The gap closes
    // when the key is dropped in the boat, where the list must be 1 to 14 again.
    EXPECT_EQ(solvedHints(beacon), through(14, {13}));
    EXPECT_TRUE(holds(state("wheel"), "red wagon wheel"));
    EXPECT_TRUE(holds(state("knife"), "pocket knife"));
    const auto key = state("key_in_boat");
    EXPECT_TRUE(slot(key, keyDroppedInBoat));
    // One action spends two items: the knife and the sealed boat both leave the satchel as the key
    // goes into the boat.
    EXPECT_FALSE(holds(key, "pocket knife"));
    EXPECT_FALSE(holds(key, "newspaper boat sealed in wax"));
    EXPECT_EQ(solvedHints(key), through(14));

    const auto wagon = state("wagon");
    settled(wagon, "kv_abovecreek1");
    EXPECT_TRUE(slot(wagon, wagonRockByDam));
    EXPECT_FALSE(holds(wagon, "red wagon wheel"));
    // The dam and the boat's arrival are checked only in this state, after the scene has moved on
    // to the third creek view. The wagon's own slot is checked one state earlier.
    const auto after = state("creek3_after");
    settled(after, "kv_creek3");
    EXPECT_TRUE(slot(after, damBlocked));
    EXPECT_TRUE(slot(after, boatAtCulvert));
    EXPECT_FALSE(holds(after, "long metal bar"));  // the rock pile is done already
    EXPECT_EQ(solvedHints(after), through(15));

    const auto grate = state("grate_open");
    settled(grate, "kv_outsideculvert");
    EXPECT_TRUE(slot(grate, culvertGrateOpened));
    EXPECT_EQ(solvedHints(grate), through(16));
    const auto closet = state("closet");
    for (const char* entry : {"dynamite", "bottle rocket", "vase shard 4"}) EXPECT_TRUE(holds(closet, entry));
}

TEST_F(WholeGamePlay, TheRocketClearsTheHighPathAndGenevaTradesTheLunchboxForHerCookie) {
    const auto nest = state("nest_gone");
    settled(nest, "kv_lowpath2");
    EXPECT_TRUE(slot(nest, hornetsNestDestroyed));
    EXPECT_FALSE(holds(nest, "bottle rocket"));
    EXPECT_EQ(solvedHints(nest), through(17));
    settled(state("highpath3"), "kv_highpath3");
    EXPECT_TRUE(holds(state("wing"), "golden wing *11$*"));
    // The apostrophe is the curly one, U+2019. A plain ' would be a different string and would not
    // name this item.
    EXPECT_TRUE(holds(state("lunchbox"), "Geneva\u2019s lunchbox"));

    settled(state("hub"), "kv_tunnelsystem");
    EXPECT_TRUE(holds(state("wood"), "piece of wood *17*"));
    const auto wood = state("wood_popup");
    // The popup's number is the one in the item's mark: "*17*" goes with inventorypop_17, as
    // "*12$*" later goes with inventorypop_12. Looking at an item must not use it up, hence the
    // check that the wood is still held.
    EXPECT_EQ(wood["currentInventoryPop"], "inventorypop_17");
    EXPECT_TRUE(wood["text"].is_string());
    EXPECT_TRUE(holds(wood, "piece of wood *17*"));
    const auto island = state("island");
    settled(island, "kv_secretisland");
    EXPECT_EQ(tile(island), 91);
    EXPECT_TRUE(holds(state("quill"), "porcupine quill"));
    const auto out = state("pipe1_out");
    settled(out, "kv_woods1");
    // The pipes lead back to the surface through grates with a slot each: this one comes out in
    // kv_woods1, the second one later in kv_woods5.
    EXPECT_TRUE(slot(out, tunnelGrate1Opened));

    const auto cookie = state("cookie");
    // Two slots, because giving the lunchbox and taking the cookie are tracked apart. The satchel
    // must show the same trade: lunchbox out, cookie in.
    EXPECT_TRUE(slot(cookie, lunchboxGiven));
    EXPECT_TRUE(slot(cookie, cookieTaken));
    EXPECT_FALSE(holds(cookie, "Geneva\u2019s lunchbox"));
    EXPECT_TRUE(holds(cookie, "cookie"));
    EXPECT_EQ(resume(cookie), "kv_genevasporch");
    EXPECT_EQ(solvedHints(cookie), through(18));
}

TEST_F(WholeGamePlay, TheSquirrelIsCaughtTheSafeBlownOpenAndThePhotographMagnified) {
    const auto caught = state("caught");
    settled(caught, "kv_clearing");
    EXPECT_TRUE(slot(caught, squirrelCaught));
    EXPECT_FALSE(holds(caught, "cookie"));
    EXPECT_EQ(solvedHints(caught), through(19));
    // The safe takes two steps with a slot each. Placing the dynamite already removes it from the
    // satchel, before the blast sets safeBlownOpen and solves hint 20.
    const auto wired = state("dynamite");
    EXPECT_TRUE(slot(wired, dynamiteOnSafe));
    EXPECT_FALSE(holds(wired, "dynamite"));
    const auto blast = state("after_blast");
    settled(blast, "kv_abovecreek2");
    EXPECT_TRUE(slot(blast, safeBlownOpen));
    EXPECT_EQ(solvedHints(blast), through(20));

    const auto safe = state("safe");
    EXPECT_TRUE(holds(safe, "old photograph *18$*"));
    EXPECT_TRUE(holds(safe, "35mm camera *7*"));
    const auto photo = state("photo");
    settled(photo, "kv_safe2");
    // Magnifying the photograph is also where the magnifying glass is spent; the test of the glass
    // uses this state as its turning point.
    EXPECT_TRUE(slot(photo, photoMagnified));
    EXPECT_EQ(solvedHints(photo), through(21));
    EXPECT_EQ(tile(photo), 69);
}

TEST_F(WholeGamePlay, TheStationsTrophiesMakeTheCastThatScaresTheHermitFromHisShack) {
    settled(state("woods8"), "kv_woods8");
    EXPECT_TRUE(holds(state("crank"), "hand crank"));
    EXPECT_TRUE(holds(state("pliers"), "jewelry pliers"));
    const auto artifact = state("artifact");
    EXPECT_TRUE(slot(artifact, artifactCutOut));
    EXPECT_TRUE(holds(artifact, "artifact"));
    EXPECT_EQ(solvedHints(artifact), through(22));
    const auto porcupine = state("porcupine");
    EXPECT_TRUE(slot(porcupine, porcupineOpened));
    EXPECT_TRUE(holds(porcupine, "taxidermist\u2019s key"));
    EXPECT_EQ(solvedHints(porcupine), through(23));
    const auto paw = state("paw");
    EXPECT_TRUE(slot(paw, bearPawTaken));
    EXPECT_TRUE(holds(paw, "grizzly bear paw"));
    EXPECT_EQ(solvedHints(paw), through(24));
    const auto cast = state("cast");
    EXPECT_TRUE(holds(cast, "plaster cast *14$"));

    const auto fled = state("fled");
    settled(fled, "kv_outsidehermit");
    EXPECT_TRUE(slot(fled, hermitScaredOff));
    EXPECT_EQ(solvedHints(fled), through(25));
    // Everything used for the scare goes at once, including the photograph from the safe, which
    // was still needed after it had been magnified. The name is streamed so that a failure tells
    // which of the four stayed behind.
    for (const char* shown : {"plaster cast *14$", "grizzly bear paw", "artifact", "old photograph *18$*"})
        EXPECT_FALSE(holds(fled, shown)) << shown;
    EXPECT_TRUE(holds(state("office_key"), "ranger station office key"));
    const auto office = state("office");
    settled(office, "kv_insiderangeroffice");
    EXPECT_TRUE(slot(office, officeDoorUnlocked));
    EXPECT_FALSE(holds(office, "ranger station office key"));
    EXPECT_EQ(solvedHints(office), through(26));
    const auto desk = state("bow");
    // These three are needed in later tests: the bow for the target, the guide for the mushroom
    // display and the lantern for the cave.
    for (const char* entry :
         {"field guide to poisonous mushrooms *1*", "camping lantern *8*", "bow and arrow *2*"})
        EXPECT_TRUE(holds(desk, entry)) << entry;
}

TEST_F(WholeGamePlay, TheJournalsPaperOpensTheToolchestThePowerTheFreezerAndTheSugarWater) {
    EXPECT_EQ(state("journal")["scene"], "journal_page1");
    const auto paper = state("paper");
    EXPECT_EQ(paper["scene"], "journal_page11");
    EXPECT_TRUE(slot(paper, journalPaperTaken));
    // The scene and the resume scene differ here: the state is on a journal page, but continuing
    // the game must return to the office. A test that looked at the scene alone would not notice a
    // journal page saved as the place to resume.
    EXPECT_EQ(resume(paper), "kv_insiderangeroffice");
    settled(state("office_again"), "kv_insiderangeroffice");

    const auto stone = state("codestone");
    EXPECT_FALSE(holds(stone, "folded paper covered with symbols"));
    // Again out of order: the expected list is 1 to 26 and 28. Hint 27 is solved by the time the
    // toolchest is open, where the list must run from 1 to 29 without a gap.
    EXPECT_EQ(solvedHints(stone), through(28, {27}));
    const auto chest = state("toolchest_open");
    settled(chest, "kv_lookout");
    EXPECT_TRUE(slot(chest, toolchestOpened));
    EXPECT_TRUE(holds(chest, "rock hammer"));
    EXPECT_TRUE(holds(chest, "vase shard 3"));
    EXPECT_FALSE(holds(chest, "piece of wood *17*"));  // its pattern was the pegs'
    EXPECT_EQ(solvedHints(chest), through(29));

    const auto bottle = state("soda_bottle");
    EXPECT_TRUE(holds(bottle, "empty soda bottle"));
    EXPECT_FALSE(holds(bottle, "rock hammer"));
    const auto power = state("power");
    settled(power, "kv_outsidemechanics");
    EXPECT_TRUE(slot(power, generatorRunning));
    EXPECT_FALSE(holds(power, "hand crank"));
    EXPECT_EQ(solvedHints(power), through(30));
    const auto freezer = state("freezer");
    EXPECT_TRUE(holds(freezer, "small brass key"));
    EXPECT_TRUE(holds(freezer, "high speed film"));
    EXPECT_EQ(solvedHints(freezer), through(31));
    // Loading merges two items: the film disappears and the camera stays under its unmarked name.
    // Later the camera is replaced in turn by the undeveloped film.
    const auto camera = state("camera_loaded");
    EXPECT_TRUE(holds(camera, "35mm camera"));
    EXPECT_FALSE(holds(camera, "high speed film"));

    const auto vase = state("vase");
    EXPECT_TRUE(slot(vase, vaseGlued));
    // The repaired vase takes the place of the broken one, the glue and the shards. It has one
    // more form, since the maple tap turns it into the vase containing sugar water.
    EXPECT_TRUE(holds(vase, "repaired vase"));
    for (const char* gone : {"broken vase *4$*", "epoxy glue", "vase shard 1", "vase shard 4"})
        EXPECT_FALSE(holds(vase, gone)) << gone;
    EXPECT_EQ(solvedHints(vase), through(32));
    EXPECT_TRUE(holds(state("maple_tap"), "maple tree tap"));
    const auto sugar = state("sugar_water");
    EXPECT_TRUE(slot(sugar, mapleTapInserted));
    EXPECT_TRUE(holds(sugar, "vase containing sugar water"));
    EXPECT_EQ(resume(sugar), "kv_mapletree");
    EXPECT_EQ(solvedHints(sugar), through(33));
}

TEST_F(WholeGamePlay, TheHummingbirdsPhotographsOpenTheGoldenWingAndItsArrowheadMendsTheBow) {
    const auto bird = state("hummingbird");
    EXPECT_TRUE(slot(bird, hummingbirdPhotographed));
    EXPECT_FALSE(holds(bird, "vase containing sugar water"));
    EXPECT_EQ(solvedHints(bird), through(34));
    const auto film = state("film");
    EXPECT_TRUE(holds(film, "undeveloped high speed film"));
    EXPECT_FALSE(holds(film, "35mm camera"));
    const auto photos = state("photographs");
    EXPECT_TRUE(slot(photos, photographsTaken));
    EXPECT_TRUE(holds(photos, "high speed photographs *12$*"));
    EXPECT_EQ(solvedHints(photos), through(35));
    EXPECT_EQ(state("leafed")["currentInventoryPop"], "inventorypop_12");

    const auto wing = state("arrowhead");
    // The lock is solved with the photographs, so wing and photographs both go once the arrowhead
    // is out. The arrowhead then lasts only until the bow is mended.
    EXPECT_TRUE(slot(wing, wingLockSolved));
    EXPECT_TRUE(holds(wing, "arrowhead"));
    for (const char* gone : {"golden wing *11$*", "high speed photographs *12$*"})
        EXPECT_FALSE(holds(wing, gone)) << gone;
    EXPECT_EQ(solvedHints(wing), through(36));
    const auto bow = state("bow_mended");
    EXPECT_TRUE(holds(bow, "bow and arrow"));
    EXPECT_FALSE(holds(bow, "arrowhead"));
    const auto office = state("office_done");
    settled(office, "kv_insiderangeroffice");
    EXPECT_EQ(office["currentInventoryPop"], "");
}

TEST_F(WholeGamePlay, TheTargetsBuckleRigsTheCliffsRopeAndTheMushroomCompletesTheDisplay) {
    const auto buckle = state("buckle");
    EXPECT_TRUE(slot(buckle, harnessBuckleTaken));
    EXPECT_TRUE(holds(buckle, "rappelling harness buckle"));
    EXPECT_FALSE(holds(buckle, "bow and arrow"));
    EXPECT_EQ(solvedHints(buckle), through(37));
    settled(state("highpath4"), "kv_highpath4");
    const auto mushroom = state("mushroom");
    // This state covers rigging the rope and picking the mushroom, so both slots must be set, but
    // the two together solve only one more hint, 38.
    EXPECT_TRUE(slot(mushroom, ropeRigged));
    EXPECT_TRUE(slot(mushroom, cliffMushroomTaken));
    EXPECT_TRUE(holds(mushroom, "poisonous mushroom"));
    EXPECT_EQ(solvedHints(mushroom), through(38));
    settled(state("cliff"), "kv_cliff");
    const auto up = state("pipe2_up");
    settled(up, "kv_woods5");
    EXPECT_TRUE(slot(up, tunnelGrate2Opened));

    const auto display = state("mushrooms");
    EXPECT_TRUE(slot(display, mushroomBoardSolved));
    // The board uses up the guide as well as the mushroom.
    EXPECT_FALSE(holds(display, "poisonous mushroom"));
    EXPECT_FALSE(holds(display, "field guide to poisonous mushrooms *1*"));
    EXPECT_EQ(solvedHints(display), through(39));
    EXPECT_TRUE(holds(state("hatchet"), "hatchet"));
}

TEST_F(WholeGamePlay, TheFelledTreeTheBridgeAndTheLitLanternOpenTheWayIntoTheCave) {
    settled(state("beavertree"), "kv_beavertree");
    const auto fallen = state("fallen");
    settled(fallen, "kv_beavertree");
    EXPECT_TRUE(slot(fallen, beaverTreeChopped));
    EXPECT_FALSE(holds(fallen, "hatchet"));
    EXPECT_EQ(solvedHints(fallen), through(40));
    settled(state("acrossgorge"), "kv_acrossgorge");
    EXPECT_TRUE(holds(state("gearhandle"), "gear handle"));

    const auto bridge = state("bridge");
    settled(bridge, "kv_waterfall");
    EXPECT_TRUE(slot(bridge, bridgeRaised));
    EXPECT_FALSE(holds(bridge, "gear handle"));
    EXPECT_EQ(solvedHints(bridge), through(41));
    EXPECT_TRUE(holds(state("battery"), "lantern battery"));
    settled(state("lever"), "kv_waterline");
    const auto lantern = state("lantern");
    EXPECT_TRUE(slot(lantern, lanternLit));
    // The whole satchel is compared again, so everything else gathered so far must have been spent
    // by now. An item that is wrongly kept anywhere earlier in the game shows up here, even if its
    // own test did not look for it.
    EXPECT_EQ(satchel(lantern), (std::vector<std::string>{"camping lantern"}));

    const auto cave = state("cave1");
    settled(cave, "kv_cave1");
    EXPECT_EQ(solvedHints(cave), through(42));
    const auto desk = state("desk");
    EXPECT_TRUE(holds(desk, "love letters addressed to Geneva"));
    EXPECT_TRUE(holds(desk, "broken heart necklace *10*"));
}

TEST_F(WholeGamePlay, GenevasLastStoryGivesTheNecklaceHalfThatOpensTheHeartLock) {
    settled(state("porch"), "kv_genevasporch");
    const auto story = state("geneva3");
    EXPECT_EQ(story["scene"], "kv_closeup_geneva3");
    EXPECT_TRUE(slot(story, loveLettersGiven));
    EXPECT_EQ(solvedHints(story), through(43));  // the hidden room's hint, long before the room
    const auto empty = state("porch2");
    settled(empty, "kv_genevasporch2");
    EXPECT_EQ(resume(empty), "kv_genevasporch2");
    const auto half = state("table_half");
    EXPECT_TRUE(slot(half, tableNecklaceTaken));
    // The second half has the same words as the one from the cave desk but no mark: "broken heart
    // necklace" against "broken heart necklace *10*". The two are then joined into one item.
    EXPECT_TRUE(holds(half, "broken heart necklace"));
    const auto joined = state("necklace");
    EXPECT_TRUE(slot(joined, necklaceJoined));
    // The order counts in a vector comparison: the lantern, held longer, comes first and the
    // joined necklace after it.
    EXPECT_EQ(satchel(joined),
              (std::vector<std::string>{"camping lantern", "complete heart necklace"}));

    const auto lock = state("lock_open");
    settled(lock, "kv_cave1");
    EXPECT_TRUE(slot(lock, heartLockOpened));
    EXPECT_FALSE(holds(lock, "complete heart necklace"));
    settled(state("cave2"), "kv_cave2");
}

TEST_F(WholeGamePlay, TheNoteEndsTheGameWithEveryHintSolvedAndTheEndStartsAfresh) {
    const auto finale = state("finale");
    settled(finale, "kv_finale");
    // Both sides run to hintCount, so a hint added to the game is expected here without an edit,
    // and the test fails until the script solves it.
    EXPECT_EQ(solvedHints(finale), through(hintCount));
    EXPECT_EQ(resume(finale), "kv_finale");
    const auto last = state("finale_last");
    settled(last, "kv_finale");
    // The slot is still set on the finale's last view. That gives the later check on a new game
    // its meaning: the same slot must be clear there.
    EXPECT_TRUE(slot(last, heartLockOpened));

    const auto end = state("end");
    EXPECT_EQ(end["scene"], "othergames2");
    // Progress is cleared on reaching this scene, not when a new game starts: the resume scene,
    // satchel, map and hints must all be reset already.
    EXPECT_EQ(resume(end), "kv_frontofhouse");
    // Slots are numbered from 1 while the JSON array starts at 0, hence the - 1. The flag must be
    // false once the game has ended and true again as soon as a new game has started.
    EXPECT_EQ(end["userSettings"][continueAvailable - 1], false);
    EXPECT_TRUE(satchel(end).empty());
    EXPECT_EQ(end["unlockedMapLocations"], json({3}));
    EXPECT_TRUE(solvedHints(end).empty());
    settled(state("othergames2"), "othergames2");
    settled(state("credits2"), "credits2");
    settled(state("mainmenu"), "mainmenu");
    const auto fresh = state("newgame");
    EXPECT_EQ(fresh["scene"], "kv_intro");
    EXPECT_EQ(resume(fresh), "kv_intro");
    EXPECT_EQ(fresh["userSettings"][continueAvailable - 1], true);
    EXPECT_TRUE(satchel(fresh).empty());
    EXPECT_FALSE(slot(fresh, heartLockOpened));
}

// The fire pit and the bottle rocket leave the glass in the satchel; the photograph's tiny writing uses it up,
// and nothing after that needs it: it is held from the bird box until the photograph, and the game plays on
// to its end without it.
TEST_F(WholeGamePlay, TheMagnifyingGlassLastsFromTheBirdBoxToThePhotograph) {
    // The names are kept in a local vector because the iterators below point into it. The ranges
    // rely on the names being in playing order, with "glass" before "photo" and "photo" before
    // "end".
    const auto names = stateNames();
    const auto from = std::find(names.begin(), names.end(), "glass");
    const auto photo = std::find(names.begin(), names.end(), "photo");
    const auto to = std::find(names.begin(), names.end(), "end");
    // A misspelt or renamed state gives names.end(), which must stop the test here. The loops
    // below compare with != and would otherwise start at, or run past, the end of the vector.
    ASSERT_NE(from, names.end());
    ASSERT_NE(photo, names.end());
    ASSERT_NE(to, names.end());
    EXPECT_FALSE(holds(state("birdbox"), "magnifying glass"));
    // Half-open ranges: "glass" is the first state that must hold the item, and "photo" belongs to
    // the second loop as the first that must not. "end" is left out, as the satchel is emptied
    // there anyway.
    for (auto name = from; name != photo; ++name) EXPECT_TRUE(holds(state(*name), "magnifying glass")) << *name;
    for (auto name = photo; name != to; ++name) EXPECT_FALSE(holds(state(*name), "magnifying glass")) << *name;
}

// Only the player's own input: no slot set, item given or scene changed by the script.
TEST_F(WholeGamePlay, TheScriptTakesNoShortcuts) {
    std::ifstream in(script);
    // Matches a command only as the first word of a line, after optional blanks, and followed by a
    // blank: "  give cookie" is caught, while "given" or a "give" later in the line is not.
    const std::regex shortcut(R"(^\s*(set|give|goto)\s)");
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        EXPECT_FALSE(std::regex_search(line, shortcut)) << "line " << number << ": " << line;
    }
    // A file that cannot be opened, or an empty one, skips the loop without a single failure. The
    // count makes that case fail.
    EXPECT_GT(number, 0);
}

}  // namespace
