// The plaster caster and every scene of the hermit's woods entered and left, at the start of the game and
// with every step done, touched all over meanwhile: nothing of a visit outlives it (the sanitizer build runs
// this too).
#include "world_fixture.h"

namespace creek::test {

namespace {
const char* const scenes[] = {"kv_closeup_plastercaster",
                              "kv_woods6",
                              "kv_closeup_toysoldiers",
                              "kv_closeup_bugle",
                              "kv_woods7",
                              "kv_outsidehermit",
                              "kv_closeup_hermit",
                              "kv_closeup_bottlecaps",
                              "kv_closeup_hermittoysoldiers",
                              "kv_insidehermitshack",
                              "kv_closeup_rangerkey",
                              "kv_closeup_hermitbox1",
                              "kv_closeup_hermitbox2",
                              "kv_mapletree",
                              "kv_closeup_maplebucket"};
}  // namespace

class HermitWoodsVisitsTest : public AreaVisitsTest {};

TEST_P(HermitWoodsVisitsTest, EveryScenePlaysAndLeavesCleanly) {
    if (launchForVisits(
            {plasterCastTaken,    capGivenToHermit(1), capGivenToHermit(2), capGivenToHermit(3),
             capPlacedPlayed(1),  capPlacedPlayed(2),  capPlacedPlayed(3),  toySoldiersReceived,
             toySoldiersOnStump,  bugleBoxOpened,      bugleTaken,          hermitScaredOff,
             hermitRunAwayPlayed, shackDoorOpened,     officeKeyTaken,      hermitBoxUnlocked,
             mapleTapTaken,       mapleTapInserted,    vaseHoldsMapleSugar, sugarWaterMadeAtTree})) {
        w().set(castImprint1, 12);
        w().set(castImprint2, 32);
    }
    visitEach(scenes);
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndDone, HermitWoodsVisitsTest, ::testing::Bool());

}  // namespace creek::test
