// The ranger station of World C played through by the creekside executable (world_c_station_play.txt), and
// the state after each step: the slots, the satchel, the hints, the resume scene, the map tiles and whether
// input is free.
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

// What the station has given by the time the dreamcatcher is cut, in the order taken.
Satchel stationFinds(std::initializer_list<std::string> more) {
    // The field guide is missing although it is taken between the tracker and the lantern: the
    // mushroom display uses it up before the first call of this helper. The brass pinecone and the
    // taxidermist's key are left out too, as each is spent on its lock.
    Satchel found{"geocache tracker *15*", "camping lantern *8*", "bow and arrow *2*", "hatchet",
                  "pocket knife",          "grizzly bear paw"};
    // Appending keeps the order in which things were taken, which the callers' whole-satchel
    // comparisons depend on. With {"artifact"} the result has seven entries, the artifact last.
    found.insert(found.end(), more);
    return found;
}

// Checks the states left by a scripted playthrough of the ranger station, from the front door to
// the developed photographs. Each test fetches states by their label in the script and compares
// slots, satchel, hints, scene and map tile with what that step should have produced. The tests
// follow the order of the story and build on it: an item taken in one is expected in the satchel
// of the next, so a changed step early in the script can upset expectations much further down.
// Where an animation should be running, busy is read directly; where the game should be at rest in
// a scene, settled is used.
class WorldCStationPlay : public Playthrough<WorldCStationPlay> {
  public:
    // Both constants are static so that the base class, which receives this class as its template
    // argument, can read them without an object and without virtual functions.
    static constexpr const char* name = "world_c_station";
    static constexpr const char* script = WORLD_C_STATION_SCRIPT;
};

TEST_F(WorldCStationPlay, TheFrontDoorOpensAndTheTrackerIsTaken) {
    const auto outside = state("outside");
    settled(outside, "kv_outsiderangerstation");
    EXPECT_EQ(resume(outside), "kv_outsiderangerstation");
    EXPECT_EQ(tile(outside), 48);
    const auto open = state("door_open");
    settled(open, "kv_outsiderangerstation");  // the first tap only opens the door
    EXPECT_TRUE(slot(open, stationDoorOpened));
    EXPECT_TRUE(playing(open, "kv_sfx_open_door"));
    // The door takes two taps, so the open door and the room behind it are separate states. The
    // tile moves from 48 to 47 only with the second.
    const auto inside = state("inside");
    settled(inside, "kv_insiderangerstation");
    EXPECT_EQ(resume(inside), "kv_insiderangerstation");
    EXPECT_EQ(tile(inside), 47);

    const auto tracker = state("tracker");
    settled(tracker, "kv_closeup_geocachetracker");
    EXPECT_TRUE(slot(tracker, trackerTaken));
    // Comparing the whole satchel also proves that nothing else is in it, which holds would not
    // show.
    EXPECT_EQ(satchel(tracker), Satchel{"geocache tracker *15*"});
    EXPECT_EQ(tracker["text"], "You take the geocache tracker.");
    EXPECT_EQ(resume(tracker), "kv_insiderangerstation");  // close-ups are not resumed
}

// Covers the door before, during and after unlocking. The locked state has to come first, since
// its false slot shows that the key, and not an earlier step, opened the door.
TEST_F(WorldCStationPlay, TheOfficeKeyOpensTheOfficeDoor) {
    const auto locked = state("office_locked");
    settled(locked, "kv_insiderangerstation");
    EXPECT_FALSE(slot(locked, officeDoorUnlocked));
    EXPECT_TRUE(playing(locked, "kv_sfx_locked_door"));
    EXPECT_EQ(locked["text"], "The office door is locked.");

    // Slot, hint and satchel are checked while the door is still fading in, so they have to change
    // when the key is used and not when the fade ends.
    const auto unlocking = state("office_unlocking");
    EXPECT_TRUE(slot(unlocking, officeDoorUnlocked));
    EXPECT_TRUE(solved(unlocking, hintOpenRangerOffice));
    // The key is not named here; it must be gone because the tracker is the only item left.
    EXPECT_EQ(satchel(unlocking), Satchel{"geocache tracker *15*"});
    EXPECT_EQ(unlocking["busy"], 1);  // while the open door fades in
    settled(state("office_unlocked"), "kv_insiderangerstation");

    const auto office = state("office");
    settled(office, "kv_insiderangeroffice");
    EXPECT_EQ(resume(office), "kv_insiderangeroffice");
    EXPECT_EQ(tile(office), 46);
}

TEST_F(WorldCStationPlay, TheFieldGuideTheLanternAndTheBowAreTakenFromTheOffice) {
    const auto guide = state("field_guide");
    settled(guide, "kv_closeup_mushroombook");
    EXPECT_TRUE(slot(guide, fieldGuideTaken));
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping:
    // without them the comma between the two items would split the macro's arguments. A list with
    // a single item does without.
    EXPECT_EQ(satchel(guide), (Satchel{"geocache tracker *15*", "field guide to poisonous mushrooms *1*"}));
    EXPECT_EQ(guide["text"], "You take the field guide to poisonous mushrooms.");

    // The lantern first where it lies over the bow, then the bow.
    const auto lantern = state("lantern");
    EXPECT_TRUE(slot(lantern, lanternTaken));
    // One tap must take one item only. If the lantern's tap also reached the bow beneath it, this
    // slot would already be true.
    EXPECT_FALSE(slot(lantern, bowTaken));
    EXPECT_TRUE(holds(lantern, "camping lantern *8*"));
    const auto bow = state("bow");
    EXPECT_TRUE(slot(bow, bowTaken));
    EXPECT_EQ(satchel(bow), (Satchel{"geocache tracker *15*", "field guide to poisonous mushrooms *1*",
                                     "camping lantern *8*", "bow and arrow *2*"}));
    // Labels are unique within the script, so each return to the main room has a number of its
    // own: inside2, inside3, inside4.
    settled(state("inside2"), "kv_insiderangerstation");
}

// Follows one chain of events: the last mushroom is placed, the board is put in order, the game
// moves by itself to the hatchet close-up, the panel slides, and only then can the hatchet be
// taken.
TEST_F(WorldCStationPlay, TheMushroomDisplayIsSolvedAndSlidesToTheHatchet) {
    const auto placed = state("mushroom_placed");
    settled(placed, "kv_closeup_mushrooms");
    EXPECT_TRUE(slot(placed, poisonMushroomPlaced));
    EXPECT_FALSE(holds(placed, "poisonous mushroom"));

    const auto solvedBoard = state("mushrooms_solved");
    EXPECT_TRUE(slot(solvedBoard, mushroomBoardSolved));
    EXPECT_TRUE(solved(solvedBoard, hintOrderMushroomDisplay));
    // The board is solved when each position holds its own number: position 1 holds 1, position 2
    // holds 2, and so on up to mushroomPositionCount. Positions count from 1, hence the inclusive
    // bound.
    for (int i = 1; i <= mushroomPositionCount; ++i) EXPECT_EQ(number(solvedBoard, mushroomPosition(i)), i);
    EXPECT_FALSE(holds(solvedBoard, "field guide to poisonous mushrooms *1*"));  // used up
    EXPECT_GT(solvedBoard["busy"], 0);

    // Sampled in the middle of the slide, so the scene is compared directly and busy must be above
    // zero. The state after it, hatchet_open, then shows that input comes back.
    const auto slide = state("hatchet_slide");
    EXPECT_EQ(slide["scene"], "kv_closeup_hatchet");
    EXPECT_TRUE(slot(slide, hatchetPanelOpened));  // saved before the panel moves
    EXPECT_GT(slide["busy"], 0);
    settled(state("hatchet_open"), "kv_closeup_hatchet");
    const auto hatchet = state("hatchet");
    EXPECT_TRUE(slot(hatchet, hatchetTaken));
    EXPECT_TRUE(holds(hatchet, "hatchet"));
    EXPECT_EQ(hatchet["text"], "You take the hatchet.");
    const auto inside = state("inside3");
    settled(inside, "kv_insiderangerstation");  // the back button returns to the room
    EXPECT_EQ(resume(inside), "kv_insiderangerstation");
}

TEST_F(WorldCStationPlay, TheBrassPineconeOpensTheKnifeBox) {
    // A visit without the pinecone comes first, to show that the box stays shut until the item is
    // used.
    const auto locked = state("knife_locked");
    settled(locked, "kv_closeup_knife");
    EXPECT_FALSE(slot(locked, knifeBoxOpened));
    // The box counts as opened and the pinecone as spent while the opening is still running; the
    // knife is a separate tap after knife_open.
    const auto opening = state("knife_opening");
    EXPECT_TRUE(slot(opening, knifeBoxOpened));
    EXPECT_FALSE(holds(opening, "brass pinecone"));
    EXPECT_EQ(opening["busy"], 1);
    EXPECT_EQ(opening["currentInv"], "");
    settled(state("knife_open"), "kv_closeup_knife");
    const auto knife = state("knife");
    EXPECT_TRUE(slot(knife, pocketKnifeTaken));
    EXPECT_TRUE(holds(knife, "pocket knife"));
    EXPECT_EQ(knife["text"], "You take the pocket knife.");
}

TEST_F(WorldCStationPlay, TheTaxidermistsKeyUnlocksTheBearPaw) {
    const auto locked = state("paw_locked");
    settled(locked, "kv_closeup_grizzlypaw");
    EXPECT_FALSE(slot(locked, bearPawUnlocked));
    // Turning the key has no animation to wait for, unlike the knife box, so this state is already
    // at rest. Pulling the paw loose is the step that holds up input.
    const auto unlocked = state("paw_unlocked");
    settled(unlocked, "kv_closeup_grizzlypaw");
    EXPECT_TRUE(slot(unlocked, bearPawUnlocked));
    EXPECT_TRUE(solved(unlocked, hintTakeBearPaw));
    // The apostrophe is the typographic one, U+2019, as in the item's name; a plain ' would be a
    // different string and the check would pass for the wrong reason.
    EXPECT_FALSE(holds(unlocked, "taxidermist\u2019s key"));
    EXPECT_EQ(unlocked["text"], "Click! The key unlocks the paw.");
    const auto pulling = state("paw_pulling");
    // The slot is set as soon as the pull begins, while the item itself is looked for only in the
    // next state, once the pull is over.
    EXPECT_TRUE(slot(pulling, bearPawTaken));
    EXPECT_GT(pulling["busy"], 0);
    const auto paw = state("paw");
    settled(paw, "kv_closeup_grizzlypaw");
    EXPECT_TRUE(holds(paw, "grizzly bear paw"));
    EXPECT_EQ(paw["text"], "You take the grizzly bear paw.");
    settled(state("inside4"), "kv_insiderangerstation");
}

TEST_F(WorldCStationPlay, ThePliersCutTheArtifactOutOfTheDreamcatcher) {
    const auto cutting = state("cutting");
    EXPECT_EQ(cutting["scene"], "kv_closeup_dreamcatcher");
    EXPECT_TRUE(slot(cutting, artifactCutOut));
    EXPECT_TRUE(solved(cutting, hintCutOutArtifact));
    EXPECT_EQ(satchel(cutting), stationFinds({"artifact"}));  // in the pliers' place
    // A second sample of the same animation, late in its run, which fails if the cutting ends or
    // frees input too early.
    EXPECT_EQ(state("cutting_late")["busy"], 1);              // 8100 ms in
    const auto artifact = state("artifact");
    settled(artifact, "kv_closeup_dreamcatcher");
    EXPECT_EQ(artifact["text"], "You snip the strands and take the artifact.");
    // The dreamcatcher is reached from outside the station, so the room to resume is the outside
    // one and not the room of the earlier close-ups.
    EXPECT_EQ(resume(artifact), "kv_outsiderangerstation");
}

// Takes the feeder from empty to filled to photographed. The hummingbird's sound serves as
// evidence that the bird has come, and its absence after leaving shows that the sound belongs to
// the close-up.
TEST_F(WorldCStationPlay, TheSugarWaterBringsTheHummingbirdAndTheCameraPhotographsIt) {
    const auto empty = state("feeder_empty");
    settled(empty, "kv_closeup_birdfeeder");
    EXPECT_EQ(empty["text"], "The hummingbird feeder is empty.");
    const auto pouring = state("pouring");
    EXPECT_TRUE(slot(pouring, feederFilled));
    EXPECT_TRUE(solved(pouring, hintFillBirdFeeder));
    EXPECT_FALSE(holds(pouring, "vase containing sugar water"));
    EXPECT_EQ(pouring["busy"], 1);
    const auto filled = state("feeder_filled");
    settled(filled, "kv_closeup_birdfeeder");
    EXPECT_TRUE(playing(filled, "kv_sfx_hummingbird"));

    const auto burst = state("burst");
    EXPECT_TRUE(slot(burst, hummingbirdPhotographed));
    // Eight entries in all: the six station finds, then the artifact, then the camera.
    EXPECT_EQ(satchel(burst), stationFinds({"artifact", "35mm camera *7*"}));  // in the loaded camera's place
    EXPECT_GT(burst["busy"], 0);
    settled(state("photographed"), "kv_closeup_birdfeeder");
    const auto outside = state("outside2");
    settled(outside, "kv_outsiderangerstation");
    EXPECT_FALSE(playing(outside, "kv_sfx_hummingbird"));  // faded out on leaving

    // The camera that opens again gives up the exposed film.
    const auto film = state("exposed_film");
    EXPECT_TRUE(slot(film, exposedFilmTaken));
    EXPECT_TRUE(holds(film, "undeveloped high speed film"));
}

TEST_F(WorldCStationPlay, TheFilmIsDevelopedInThePhotoMachine) {
    // The film passes through four scenes, kv_closeup_fotomat1 to kv_closeup_fotomat4, without a
    // tap from the player. Input must stay blocked at every sample along the way and come back
    // only in tray_settled.
    settled(state("film_slot"), "kv_closeup_fotomat1");
    const auto in = state("film_in");
    EXPECT_TRUE(slot(in, filmInPhotoMachine));
    EXPECT_TRUE(solved(in, hintPhotographHummingbird));
    EXPECT_FALSE(holds(in, "undeveloped high speed film"));
    EXPECT_GT(in["busy"], 0);
    // The label is added to the failure message, as the line number alone would not tell which of
    // the three states was idle.
    for (const char* step : {"film_path", "film_lights", "tray"}) EXPECT_GT(state(step)["busy"], 0) << step;
    EXPECT_EQ(state("film_path")["scene"], "kv_closeup_fotomat2");
    EXPECT_EQ(state("film_lights")["scene"], "kv_closeup_fotomat3");
    const auto tray = state("tray");
    EXPECT_EQ(tray["scene"], "kv_closeup_fotomat4");
    // The photographs count as lying in the tray while the last scene is still busy, so the slot
    // does not wait for the animation to finish.
    EXPECT_TRUE(slot(tray, photosInTray));
    EXPECT_EQ(resume(tray), "kv_insiderangeroffice");
    settled(state("tray_settled"), "kv_closeup_fotomat4");

    const auto photos = state("photographs");
    EXPECT_TRUE(slot(photos, photographsTaken));
    // Both the film and the camera are gone by now: compared with the burst, the photographs stand
    // where the camera stood.
    EXPECT_EQ(satchel(photos), stationFinds({"artifact", "high speed photographs *12$*"}));
    EXPECT_EQ(photos["text"], "You take the high speed photographs.");
    const auto office = state("office_end");
    settled(office, "kv_insiderangeroffice");
    // The exact list, in the order of first visits: 3 is there from the start of a game, then come
    // outside (48), the main room (47) and the office (46). Going back outside to the feeder must
    // not add a second 48.
    EXPECT_EQ(office["unlockedMapLocations"], json({3, 48, 47, 46}));
}

}  // namespace
