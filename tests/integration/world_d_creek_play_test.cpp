// The far side of the creek played through by the creekside executable (world_d_creek_play.txt), and the
// state after each step: the slots, the satchel, the hints, the resume scene and the map tiles.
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

// Checks a scripted playthrough of the creek's far side: the squirrel trap, the safe and its
// dynamite, the bridge, the cave behind the falls and the waterline's lever. Each test reads
// labelled states and compares them with the progress expected at that step. Many slots are
// checked while an animation is still running, which pins down that progress is stored when an
// action starts and not when it has been shown. The tests follow the script, so later ones rely on
// items and tiles gained in earlier ones.
class WorldDCreekPlay : public Playthrough<WorldDCreekPlay> {
  public:
    static constexpr const char* name = "world_d_creek";
    static constexpr const char* script = WORLD_D_CREEK_SCRIPT;
};


// The slot boxTrapDown changes twice: true on arrival, false once the trap is set, and true again
// when it falls on the squirrel. The squirrel's own slot tells the last state from the first.
TEST_F(WorldDCreekPlay, TheTrapIsSetBaitedAndSprungOnTheSquirrel) {
    const auto clearing = state("clearing");
    settled(clearing, "kv_clearing");
    EXPECT_EQ(tile(clearing), 70);
    EXPECT_EQ(resume(clearing), "kv_clearing");
    EXPECT_TRUE(slot(clearing, boxTrapDown));

    const auto set = state("trap_set");
    settled(set, "kv_closeup_boxtrap");
    EXPECT_FALSE(slot(set, boxTrapDown));
    EXPECT_EQ(resume(set), "kv_clearing");  // close-ups are not resumed
    EXPECT_EQ(satchel(set), std::vector<std::string>{"cookie"});

    const auto baited = state("baited");
    EXPECT_TRUE(slot(baited, trapBaited));
    EXPECT_TRUE(satchel(baited).empty());
    EXPECT_GT(baited["busy"], 0);

    // The squirrel is at the bait but not yet caught, and input is free: the catch is a step of
    // its own and does not follow from waiting.
    const auto eating = state("eating");
    settled(eating, "kv_clearing");
    EXPECT_TRUE(playing(eating, "kv_sfx_squirreleating"));
    EXPECT_FALSE(slot(eating, squirrelCaught));

    const auto caught = state("caught");
    settled(caught, "kv_clearing");
    EXPECT_TRUE(slot(caught, squirrelCaught));
    EXPECT_TRUE(slot(caught, boxTrapDown));
    EXPECT_TRUE(solved(caught, hintCatchSquirrel));
}

TEST_F(WorldDCreekPlay, TheDynamiteIsFixedToTheStillWires) {
    const auto fixed = state("dynamite_fixed");
    settled(fixed, "kv_closeup_safewires");
    EXPECT_TRUE(slot(fixed, dynamiteOnSafe));
    EXPECT_TRUE(satchel(fixed).empty());
    // The text must be JSON null, which is not the same as an empty string.
    EXPECT_EQ(fixed["text"], nullptr);  // fixed without a word
    // The safe has two scenes to resume, kv_safe1 before the blast and kv_safe2 after it.
    EXPECT_EQ(resume(fixed), "kv_safe1");
    EXPECT_EQ(tile(fixed), 69);
    settled(state("safe1"), "kv_safe1");
}

TEST_F(WorldDCreekPlay, TheDetonatorBlowsTheSafeOpen) {
    // The resume scene changes twice around the blast: kv_abovecreek2 at the press, kv_explosion
    // during the cutscene, and kv_abovecreek2 again afterwards. Without the last change a later
    // Continue would replay the explosion.
    const auto fired = state("fired");
    EXPECT_EQ(fired["scene"], "kv_closeup_detonator");
    EXPECT_TRUE(slot(fired, safeBlownOpen));  // saved at the press
    EXPECT_TRUE(solved(fired, hintBlowOpenSafe));
    EXPECT_TRUE(visited(fired, 71));
    EXPECT_EQ(resume(fired), "kv_abovecreek2");

    const auto blast = state("explosion");
    EXPECT_EQ(blast["scene"], "kv_explosion");
    EXPECT_EQ(resume(blast), "kv_explosion");  // a quit now plays it again
    EXPECT_GT(blast["busy"], 0);
    EXPECT_EQ(tile(blast), 71);  // the cutscene records no tile

    const auto after = state("after_blast");
    settled(after, "kv_abovecreek2");
    EXPECT_EQ(resume(after), "kv_abovecreek2");
}

TEST_F(WorldDCreekPlay, TheBlownSafeGivesTheCameraAndTheOldPhotograph) {
    const auto emptied = state("safe_emptied");
    settled(emptied, "kv_closeup_safe");
    EXPECT_TRUE(slot(emptied, cameraTaken));
    EXPECT_TRUE(slot(emptied, oldPhotoTaken));
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(satchel(emptied), (std::vector<std::string>{"35mm camera *7*", "old photograph *18$*"}));
    EXPECT_EQ(resume(emptied), "kv_safe2");
}

TEST_F(WorldDCreekPlay, TheGearHandleAndTheCrankRaiseTheBridge) {
    const auto waterline = state("waterline");
    settled(waterline, "kv_waterline");
    EXPECT_EQ(tile(waterline), 59);

    const auto fitted = state("handle_fitted");
    settled(fitted, "kv_closeup_bridgecontrols");
    EXPECT_TRUE(slot(fitted, gearHandleFitted));
    EXPECT_FALSE(holds(fitted, "gear handle"));
    // The controls are a close-up, so the test asks whether tile 60 has been visited, where the
    // waterline's own state is checked for the current tile.
    EXPECT_TRUE(visited(fitted, 60));

    const auto raising = state("bridge_raising");
    EXPECT_EQ(raising["scene"], "kv_waterfall");
    EXPECT_TRUE(slot(raising, bridgeRaised));
    // Already set while the bridge is still rising, so this slot marks the start of the animation
    // and not its end.
    EXPECT_TRUE(slot(raising, bridgeRaisePlayed));
    EXPECT_TRUE(solved(raising, hintEnterWaterfallCave));
    EXPECT_GT(raising["busy"], 0);
    settled(state("bridge_up"), "kv_waterfall");
}

TEST_F(WorldDCreekPlay, TheBatteryIsTakenFromTheToolboxBehindTheFalls) {
    // Opening the toolbox and taking the battery are separate steps: the first is seen from the
    // room, the second in the close-up.
    const auto open = state("toolbox_open");
    settled(open, "kv_behindwaterfall");
    EXPECT_EQ(tile(open), 61);
    EXPECT_TRUE(slot(open, waterfallToolboxOpened));
    EXPECT_EQ(resume(open), "kv_behindwaterfall");

    const auto battery = state("battery");
    settled(battery, "kv_closeup_batterybox");
    EXPECT_TRUE(slot(battery, lanternBatteryTaken));
    EXPECT_TRUE(holds(battery, "lantern battery"));
}

TEST_F(WorldDCreekPlay, TheWaterlinesLeverRaisesTheGeese) {
    const auto lever = state("lever");
    EXPECT_EQ(lever["scene"], "kv_waterline");
    EXPECT_TRUE(slot(lever, waterlineLeverDown));  // saved before it moves
    EXPECT_GT(lever["busy"], 0);
    const auto down = state("lever_down");
    settled(down, "kv_waterline");
    EXPECT_EQ(resume(down), "kv_waterline");
    // Asks for each tile on its own, so the order of the visits does not matter here; the tile is
    // added to the message to show which one is missing.
    for (int t : {59, 60, 61, 69, 70, 71}) EXPECT_TRUE(visited(down, t)) << t;
}

}  // namespace
