// World C's garage and the crossroads at tunnel grate 2 played by the creekside executable
// (world_c_garage_play.txt), and the state after each step: the slots, the satchel, the hints, the resume
// scene, the map tiles and the sounds.
#include <gtest/gtest.h>

#include <algorithm>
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

// Checks a visit to the garage that starts without power and ends in the tunnels. Cranking the
// generator lights the yard, then the truck, the workbench and the soda machine are worked
// through, and a climb up pipe two opens the crossroads grate from below. Actions with several
// stages are read at more than one snapshot, so a slot set too early fails as well as one never
// set. The satchel starts empty once the crank is fitted, and the exact lists that follow build on
// that.
class WorldCGaragePlay : public Playthrough<WorldCGaragePlay> {
  public:
    static constexpr const char* name = "world_c_garage";
    static constexpr const char* script = WORLD_C_GARAGE_SCRIPT;
};


TEST_F(WorldCGaragePlay, TheCrankedGeneratorLightsTheYard) {
    const auto yard = state("yard");
    settled(yard, "kv_outsidemechanics");
    EXPECT_EQ(tile(yard), 50);
    EXPECT_EQ(resume(yard), "kv_outsidemechanics");
    EXPECT_TRUE(visited(yard, 50));

    const auto generator = state("generator");
    settled(generator, "kv_closeup_generator");
    // The caption and the close-up are checked before the crank is used, which shows that looking
    // at the generator changes nothing by itself.
    EXPECT_EQ(generator["text"], "The hand crank for the generator is missing.");
    EXPECT_EQ(resume(generator), "kv_outsidemechanics");  // close-ups are not resumed

    const auto fitted = state("crank_fitted");
    EXPECT_TRUE(slot(fitted, crankOnGenerator));
    // Fitting and turning are two steps. After the first, the crank has left the satchel, but
    // neither the running slot nor the hint may be set.
    EXPECT_FALSE(slot(fitted, generatorRunning));
    EXPECT_TRUE(satchel(fitted).empty());
    EXPECT_FALSE(solved(fitted, hintRestoreGaragePower));

    const auto turning = state("crank_turning");
    EXPECT_TRUE(slot(turning, generatorRunning));
    EXPECT_TRUE(solved(turning, hintRestoreGaragePower));
    EXPECT_EQ(turning["busy"], 1);
    // The generator already runs in its close-up while the lights are still off; their slot is
    // expected only back in the yard.
    EXPECT_FALSE(slot(turning, garageLightsOn));

    const auto lit = state("yard_lit");
    settled(lit, "kv_outsidemechanics");
    EXPECT_TRUE(slot(lit, garageLightsOn));
    EXPECT_TRUE(playing(lit, "kv_sfx_generator"));
    // Two sounds are expected at once, so starting the buzz of the bulbs must not replace the
    // generator's own.
    EXPECT_TRUE(playing(lit, "kv_sfx_bulb_buzz"));
    EXPECT_EQ(resume(lit), "kv_outsidemechanics");
}

TEST_F(WorldCGaragePlay, TheTrucksSecondTapOpensTheCabWithTheWax) {
    const auto garage = state("garage");
    settled(garage, "kv_insidemechanics");
    EXPECT_EQ(tile(garage), 51);
    EXPECT_EQ(resume(garage), "kv_insidemechanics");
    EXPECT_TRUE(visited(garage, 51));

    const auto open = state("truck_open");
    settled(open, "kv_insidemechanics");
    // Opening the door is a step of its own, and input is free after it; the cab and its wax come
    // with the next snapshot.
    EXPECT_TRUE(slot(open, truckDoorOpened));

    const auto wax = state("wax");
    EXPECT_EQ(wax["scene"], "kv_closeup_insidetruck");
    EXPECT_TRUE(slot(wax, paraffinWaxTaken));
    EXPECT_EQ(satchel(wax), std::vector<std::string>{"hardened paraffin wax"});
    EXPECT_EQ(wax["text"], "You take the hardened paraffin wax.");
    EXPECT_EQ(resume(wax), "kv_insidemechanics");
}

TEST_F(WorldCGaragePlay, TheWorkbenchGivesTheEpoxyThenTheToolchestOneTapEach) {
    const auto epoxy = state("epoxy");
    EXPECT_EQ(epoxy["scene"], "kv_closeup_workbench");
    EXPECT_TRUE(slot(epoxy, epoxyTaken));
    // The toolchest must still be there after the first tap. A tap that took both objects would
    // set this slot too early.
    EXPECT_FALSE(slot(epoxy, toolchestTaken));
    EXPECT_EQ(satchel(epoxy), (std::vector<std::string>{"hardened paraffin wax", "epoxy glue"}));
    EXPECT_EQ(epoxy["text"], "You take the epoxy glue.");

    const auto chest = state("toolchest");
    EXPECT_TRUE(slot(chest, toolchestTaken));
    EXPECT_EQ(chest["text"], "You take the small toolchest.");
    // The list grows at its end: wax, then epoxy, then the toolchest. The *13* is part of the
    // chest's name.
    EXPECT_EQ(satchel(chest),
              (std::vector<std::string>{"hardened paraffin wax", "epoxy glue", "small toolchest *13*"}));
}

TEST_F(WorldCGaragePlay, TheSodaMachineTakesTheBottleAndTheFreezerGivesTheKeyAndFilm) {
    const auto open = state("machine_open");
    settled(open, "kv_insidemechanics");
    EXPECT_TRUE(slot(open, sodaMachineOpened));

    const auto bottle = state("bottle");
    EXPECT_EQ(bottle["scene"], "kv_closeup_sodamachine");
    EXPECT_TRUE(slot(bottle, bottleInSodaMachine));
    EXPECT_TRUE(solved(bottle, hintPutBottleInSodaMachine));
    // The bottle is not in the list compared after the toolchest, so it enters the satchel between
    // that step and this one. The slot above shows that it went into the machine and did not
    // simply go missing.
    EXPECT_FALSE(holds(bottle, "empty soda bottle"));
    // Exactly one hold on input is expected while the machine works; the freezer's snapshot
    // follows when it has been released.
    EXPECT_EQ(bottle["busy"], 1);

    const auto freezer = state("freezer");
    settled(freezer, "kv_closeup_freezer");
    // The freezer is a close-up reached from another close-up, and the resume scene is still the
    // garage itself.
    EXPECT_EQ(resume(freezer), "kv_insidemechanics");
    EXPECT_TRUE(playing(freezer, "kv_sfx_freezerfan"));

    const auto panel = state("panel");
    settled(panel, "kv_closeup_freezer");
    EXPECT_TRUE(slot(panel, freezerPanelOpened));
    // Opening the panel gives neither object. The key and the film are separate pickups, each with
    // its own slot and caption.
    EXPECT_FALSE(slot(panel, brassKeyTaken));
    EXPECT_FALSE(slot(panel, freezerFilmTaken));

    const auto key = state("key");
    EXPECT_TRUE(slot(key, brassKeyTaken));
    EXPECT_TRUE(holds(key, "small brass key"));
    EXPECT_EQ(key["text"], "You take the small brass key.");
    const auto film = state("film");
    EXPECT_TRUE(slot(film, freezerFilmTaken));
    EXPECT_TRUE(holds(film, "high speed film"));
    EXPECT_EQ(film["text"], "You take the high speed film.");

    const auto done = state("garage_done");
    settled(done, "kv_insidemechanics");
}

TEST_F(WorldCGaragePlay, ClimbingUpPipeTwoOpensTheCrossroadsGrateFromBelow) {
    const auto hub = state("hub");
    settled(hub, "kv_tunnelsystem");
    // 0 means that no pipe is left to arrive by, the same value the hub shows after the climb down
    // at the end.
    EXPECT_EQ(number(hub, tunnelEntryPipe), 0);

    const auto up = state("pipe2_up");
    EXPECT_FALSE(slot(up, arrivingFromTunnel));
    // The grate counts as opened while it still holds input, so a stop in the middle of the climb
    // finds it already recorded.
    EXPECT_TRUE(slot(up, tunnelGrate2Opened));
    // At least one hold is enough here, unlike the crank and the soda machine, where the number
    // has to be exactly 1.
    EXPECT_GE(up["busy"], 1);

    const auto open = state("grate_open");
    settled(open, "kv_woods5");
    EXPECT_EQ(tile(open), 49);
    EXPECT_EQ(resume(open), "kv_woods5");
    // The record is asked for each tile separately, so neither order nor further entries matter:
    // 50 and 51 are the yard and the garage, 49 the crossroads. The streamed number names the one
    // that is missing.
    for (int t : {3, 17, 23, 49, 50, 51}) EXPECT_TRUE(visited(open, t)) << t;

    const auto down = state("pipe2_down");
    EXPECT_EQ(down["scene"], "kv_tunnelsystem");
    EXPECT_EQ(number(down, tunnelEntryPipe), 0);  // taken by the hub as it was built
    EXPECT_TRUE(playing(down, "kv_sfx_metalrungs"));
    // Going back down leaves the grate open; the slot is not tied to the direction of the climb.
    EXPECT_TRUE(slot(down, tunnelGrate2Opened));
}

}  // namespace
