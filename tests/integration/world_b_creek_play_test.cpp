// The creek's boat-and-key chain, the bottle rocket and the high path played through by the creekside
// executable (world_b_creek_play.txt), and the state after each step: the slots, the satchel, the hints, the
// resume scene, the map tiles and whether input is free. Where a step ends with a change into a scene of
// another part of the creek, the game is either there or, while that scene is not built, still where it was.
#include <gtest/gtest.h>

#include <initializer_list>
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

// Checks two chains of cause and effect, one after the other, through snapshots looked up by step
// name. In the first, the boat, the cut line, the wagon's rock and the blocked dam together bring
// the old key to the culvert grate; in the second, the lit rocket clears the hornets' nest. Slots
// are mostly checked while input is still held, which pins progress to the start of an animation.
// The satchel lists carry over between tests, so the metal bar kept at the dam is still expected
// beside the rocket.
class WorldBCreekPlay : public Playthrough<WorldBCreekPlay> {
  public:
    static constexpr const char* name = "world_b_creek";
    static constexpr const char* script = WORLD_B_CREEK_SCRIPT;

  protected:
    // Tells whether the state's scene is one of those listed, for steps that may end in either of
    // two places. The json value is compared with the text of each name, not with its address. The
    // state is const, so the key "scene" has to exist: operator[] cannot add it.
    static bool in(const json& s, std::initializer_list<const char*> scenes) {
        for (const char* scene : scenes)
            if (s["scene"] == scene) return true;
        // An empty list ends here as well, so it matches no scene.
        return false;
    }
};

TEST_F(WorldBCreekPlay, TheCreekTakesNoTapUntilItsWaterRunsAndRecordsItsTile) {
    const auto entry = state("creek3_entry");
    EXPECT_EQ(entry["scene"], "kv_creek3");
    EXPECT_GT(entry["busy"], 0);
    const auto creek = state("creek3");
    settled(creek, "kv_creek3");
    EXPECT_EQ(resume(creek), "kv_creek3");
    EXPECT_EQ(tile(creek), 52);
    // The tile is checked twice: as the one reported now and as one on record. The record is asked
    // for 52 again in the last test, when the game has moved on to tile 54.
    EXPECT_TRUE(visited(creek, 52));
    EXPECT_TRUE(playing(creek, "kv_sfx_creek"));
}

TEST_F(WorldBCreekPlay, TheSealedBoatIsSetOnTheWaterUnderTheKey) {
    const auto placing = state("boat_placing");
    EXPECT_TRUE(slot(placing, boatUnderKey));
    // The boat has left the satchel as soon as it is being placed. The knife that remains is used
    // up by the next step, where the satchel is expected to be empty.
    EXPECT_EQ(satchel(placing), std::vector<std::string>{"pocket knife"});
    EXPECT_GT(placing["busy"], 0);
    EXPECT_TRUE(playing(placing, "kv_sfx_place_boatincreek"));
    settled(state("boat_placed"), "kv_creek3");
}

TEST_F(WorldBCreekPlay, TheLineIsCutAndTheKeyDropsIntoTheBoat) {
    const auto cut = state("line_cut");
    EXPECT_EQ(cut["scene"], "kv_closeup_fishinglinetree");
    EXPECT_TRUE(slot(cut, fishingLineCut));
    EXPECT_TRUE(solved(cut, hintDropKeyInBoat));
    EXPECT_TRUE(satchel(cut).empty());
    EXPECT_EQ(resume(cut), "kv_creek3");  // close-ups are not resumed

    const auto drop = state("key_drop");
    EXPECT_EQ(drop["scene"], "kv_closeup_keywater");
    EXPECT_TRUE(slot(drop, keyDroppedInBoat));  // saved before the key moves
    EXPECT_GT(drop["busy"], 0);
    const auto inBoat = state("key_in_boat");
    // The key's fall is over and the scene has not changed. The boat moves on only in a later
    // test, once damBlocked is set.
    settled(inBoat, "kv_closeup_keywater");  // the dam still lets the water by: the boat stays
    EXPECT_FALSE(slot(inBoat, boatAtCulvert));
}

TEST_F(WorldBCreekPlay, TheWagonRollsDownAndThrowsItsRockIntoTheCreekOnce) {
    const auto wagon = state("wagon");
    EXPECT_EQ(wagon["scene"], "kv_creek3");
    EXPECT_TRUE(slot(wagon, wagonRockByDam));
    EXPECT_GT(wagon["busy"], 0);
    const auto rolled = state("wagon_rolled");
    EXPECT_TRUE(in(rolled, {"kv_abovecreek1", "kv_creek3"}));
    // Input is checked by itself because settled() takes a single scene name, and here two are
    // allowed.
    EXPECT_EQ(rolled["busy"], 0);
    // The rock lying by the dam and the dam being blocked are two slots: the wagon sets the first,
    // and the second waits for the bar.
    EXPECT_FALSE(slot(rolled, damBlocked));
}

TEST_F(WorldBCreekPlay, TheDamIsBlockedAndTheBoatIsCarriedDownToTheGrate) {
    const auto dam = state("dam");
    settled(dam, "kv_closeup_dam");
    EXPECT_EQ(resume(dam), "kv_creek3");
    const auto pry = state("dam_pry");
    EXPECT_TRUE(slot(pry, damBlocked));
    EXPECT_TRUE(solved(pry, hintRaiseWaterLevel));
    EXPECT_EQ(satchel(pry), std::vector<std::string>{"long metal bar"});  // kept for the rock pile
    // The bar is no longer the selected item although it is still in the satchel, so keeping an
    // item does not mean keeping it in hand.
    EXPECT_EQ(pry["currentInv"], "");
    EXPECT_GT(pry["busy"], 0);

    // From here three scenes follow one another with input held throughout: the key's close-up,
    // the creek and the culvert grate. The script has to catch each of them while it is running.
    const auto dislodge = state("dislodge");
    EXPECT_EQ(dislodge["scene"], "kv_closeup_keywater");
    EXPECT_GT(dislodge["busy"], 0);
    const auto departure = state("departure");
    EXPECT_EQ(departure["scene"], "kv_creek3");
    // The slot is set while the boat is only leaving, one scene before the grate shows it
    // arriving.
    EXPECT_TRUE(slot(departure, boatAtCulvert));
    EXPECT_GT(departure["busy"], 0);
    const auto arrival = state("arrival");
    EXPECT_EQ(arrival["scene"], "kv_closeup_culvertgrate");
    EXPECT_TRUE(slot(arrival, boatArrivalPlayed));
    EXPECT_GT(arrival["busy"], 0);
    EXPECT_EQ(resume(arrival), "kv_creek3");
    EXPECT_TRUE(playing(arrival, "kv_sfx_waterfall"));
    const auto back = state("creek3_after");
    settled(back, "kv_creek3");
    // The boat's arrival does not hand over the key; it has to be taken at the grate in the next
    // test.
    EXPECT_FALSE(slot(back, oldKeyTaken));
}

TEST_F(WorldBCreekPlay, TheOldKeyIsTakenOutOfTheBoatAndOpensTheGrate) {
    settled(state("grate"), "kv_closeup_culvertgrate");
    const auto key = state("old_key");
    EXPECT_TRUE(slot(key, oldKeyTaken));
    // Items are listed in the order they were gained, and the comparison depends on it: the bar
    // comes before the key.
    EXPECT_EQ(satchel(key), (std::vector<std::string>{"long metal bar", "old key"}));
    EXPECT_EQ(key["text"], "You take the old key out of the boat.");
    const auto opening = state("grate_opening");
    EXPECT_TRUE(slot(opening, culvertGrateOpened));
    EXPECT_TRUE(solved(opening, hintOpenCulvertGrate));
    EXPECT_EQ(satchel(opening), std::vector<std::string>{"long metal bar"});
    EXPECT_GT(opening["busy"], 0);
    const auto open = state("grate_open");
    EXPECT_TRUE(in(open, {"kv_outsideculvert", "kv_closeup_culvertgrate"}));
    EXPECT_EQ(open["busy"], 0);
}

TEST_F(WorldBCreekPlay, TheBottleRocketIsLitAndBringsTheHornetsNestDown) {
    const auto placing = state("rocket_placing");
    EXPECT_EQ(placing["scene"], "kv_closeup_bottle");
    EXPECT_TRUE(slot(placing, rocketInBottle));
    // The rocket is gone from the list, but the glass that lights it is there, and it stays after
    // the launch too.
    EXPECT_EQ(satchel(placing), (std::vector<std::string>{"long metal bar", "magnifying glass"}));
    const auto lit = state("rocket_lit");
    EXPECT_TRUE(slot(lit, rocketLaunched));
    EXPECT_TRUE(solved(lit, hintRemoveHornetsNest));
    EXPECT_EQ(satchel(lit),
              (std::vector<std::string>{"long metal bar", "magnifying glass"}));  // the glass stays
    EXPECT_EQ(lit["currentInv"], "");
    EXPECT_GT(lit["busy"], 0);

    const auto flight = state("flight");
    EXPECT_EQ(flight["scene"], "kv_highpath1");
    // The launch and the destruction are separate slots. In this scene rocketLaunched is set and
    // the nest still stands; the next scene sets the second slot.
    EXPECT_FALSE(slot(flight, hornetsNestDestroyed));
    EXPECT_EQ(resume(flight), "kv_highpath1");
    EXPECT_EQ(tile(flight), 45);
    EXPECT_GT(flight["busy"], 0);
    const auto explosion = state("explosion");
    EXPECT_EQ(explosion["scene"], "kv_highpath2");
    EXPECT_TRUE(slot(explosion, hornetsNestDestroyed));  // saved as the scene is built
    EXPECT_EQ(tile(explosion), 54);
    EXPECT_GT(explosion["busy"], 0);
    EXPECT_TRUE(playing(explosion, "kv_sfx_hornets"));
    const auto gone = state("nest_gone");
    EXPECT_TRUE(in(gone, {"kv_lowpath2", "kv_highpath2"}));
    EXPECT_EQ(gone["busy"], 0);
    // The same sound name is found playing one step earlier, so this negative check cannot pass
    // through a misspelling.
    EXPECT_FALSE(playing(gone, "kv_sfx_hornets"));
}

TEST_F(WorldBCreekPlay, TheSodaCratesCapIsTakenAndTheWayPastTheNestIsOpen) {
    const auto path = state("highpath1");
    settled(path, "kv_highpath1");
    EXPECT_EQ(tile(path), 45);
    const auto cap = state("cap");
    settled(cap, "kv_closeup_sodacrate");
    EXPECT_TRUE(slot(cap, bottleCap1Taken));
    // A new item goes to the end of the list, so back() is the latest one. It must not be called
    // on an empty list; here the bar and the glass are still held.
    EXPECT_EQ(satchel(cap).back(), "bottle cap 1");
    EXPECT_EQ(cap["text"], "You take the bottle cap.");
    EXPECT_EQ(resume(cap), "kv_highpath1");
    const auto open = state("highpath2");
    settled(open, "kv_highpath2");
    EXPECT_FALSE(playing(open, "kv_sfx_hornets"));
    // The loop variable hides the helper tile() inside the loop. The streamed number tells which
    // of the three tiles is missing, and EXPECT lets the others be checked as well.
    for (int tile : {52, 45, 54}) EXPECT_TRUE(visited(open, tile)) << tile;
    EXPECT_TRUE(in(state("highpath3"), {"kv_highpath3", "kv_highpath2"}));
}

}  // namespace
