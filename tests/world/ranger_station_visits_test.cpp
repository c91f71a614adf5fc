// Every scene of the ranger station entered and left, at the start of the game and with its steps done,
// touched all over meanwhile: nothing of a visit outlives it (the sanitizer build runs this too).
#include "world_fixture.h"

namespace creek::test {

namespace {
const char* const scenes[] = {
    "kv_outsiderangerstation", "kv_closeup_newspaper1",  "kv_closeup_birdfeeder",
    "kv_closeup_dreamcatcher", "kv_insiderangerstation", "kv_closeup_geocachetracker",
    "kv_closeup_mushrooms",    "kv_closeup_hatchet",     "kv_closeup_knife",
    "kv_closeup_grizzlypaw",   "kv_insiderangeroffice",  "kv_closeup_mushroombook",
    "kv_closeup_fotomat1",     "kv_closeup_fotomat2",    "kv_closeup_fotomat3",
    "kv_closeup_fotomat4"};
}  // namespace

class RangerStationVisitsTest : public AreaVisitsTest {};

TEST_P(RangerStationVisitsTest, EveryScenePlaysAndLeavesCleanly) {
    if (launchForVisits({stationDoorOpened,  artifactCutOut,   feederFilled,        hummingbirdPhotographed,
                         knifeBoxOpened,     pocketKnifeTaken, mushroomBoardSolved, poisonMushroomPlaced,
                         hatchetPanelOpened, hatchetTaken,     officeDoorUnlocked,  bearPawUnlocked,
                         bearPawTaken,       plasterSlabReady, trackerTaken,        hermitScaredOff,
                         fieldGuideTaken,    bowTaken,         lanternTaken,        filmInPhotoMachine,
                         photosInTray,       photographsTaken})) {
        for (int i = 1; i <= 10; ++i) w().set(mushroomPosition(i), i);
    }
    visitEach(scenes);
}

TEST_F(RangerStationVisitsTest, TheFilledFeederHumsUntilItsSceneIsLeft) {
    w().set(feederFilled);
    const char* const hummed[] = {"kv_closeup_birdfeeder", "kv_outsiderangerstation"};
    visitEach(hummed);
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndDone, RangerStationVisitsTest, ::testing::Bool());

}  // namespace creek::test
