// The ranger station: the bird feeder and its hummingbird, the dreamcatcher, the mushroom display, the
// office's overlapping take spots and the photo machine, driven by real taps.
#include "world_fixture.h"

namespace creek::test {

class RangerStationTest : public WorldTest {
  protected:
    // Waits `ms` and says whether input was held all the while and is free just after.
    bool heldFor(double ms) {
        w().wait(ms - 50);
        const bool held = w().busy() > 0;
        w().wait(100);
        return held && w().busy() == 0;
    }
    void tapCentre() { w().tap(480, 320); }
    bool solved(int hint) const { return world->game->removedHints[hint] == 0; }
};

TEST_F(RangerStationTest, TheFeederAnswersEachStageWithItsOwnLines) {
    struct Case {
        bool filled;
        int item;  // 0: empty hand
        int line;  // -1: the rotating wrong-item line
    };
    for (const auto& c : {Case{false, 0, 71}, Case{false, loadedCamera, 72}, Case{false, tabbyCat, 72},
                          Case{true, 0, 73}, Case{true, vaseOfSugarWater, -1}}) {
        w().set(feederFilled, c.filled);
        w().enter("kv_closeup_birdfeeder");
        if (c.item) w().select(c.item);
        tapCentre();
        ASSERT_TRUE(w().text());
        if (c.line >= 0)
            EXPECT_TRUE(w().shows(c.line)) << c.filled << " " << c.item << ": " << *w().text();
        else
            EXPECT_FALSE(w().shows(73) || w().shows(72)) << *w().text();
        EXPECT_EQ(w().busy(), 0);
        EXPECT_FALSE(w().is(hummingbirdPhotographed));
        w().enter("test_creek");
    }
}

TEST_F(RangerStationTest, SugarWaterFillsTheFeederAndBringsTheHummingbird) {
    w().enter("kv_closeup_birdfeeder");
    EXPECT_FALSE(w().playing("kv_sfx_hummingbird"));
    w().select(vaseOfSugarWater);
    tapCentre();
    EXPECT_TRUE(w().is(feederFilled));
    EXPECT_TRUE(solved(hintFillBirdFeeder));
    EXPECT_FALSE(w().holds(vaseOfSugarWater));
    EXPECT_TRUE(heldFor(2200));  // the back button does nothing while it pours
    EXPECT_TRUE(w().playing("kv_sfx_hummingbird"));
    EXPECT_EQ(w().find("images/kv_closeup_birdfeeder_water.png")->filter.progress, 1);

    // Outside, the filled feeder shows the roaming bird and still opens its close-up.
    w().game->director.currentScene()->cleanUp();
    w().enter("kv_outsiderangerstation");
    w().wait(3000);
    EXPECT_EQ(w().alphaOf("images/kv_outsiderangerstation_bf2.png"), 1);
    w().tap(840, 450);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_closeup_birdfeeder");
    EXPECT_TRUE(w().playing("kv_sfx_hummingbird"));  // a visit with the feeder filled hums at once
}

TEST_F(RangerStationTest, TheCameraBurstTurnsTheLoadedCameraBackIntoTheOneThatOpensInItsPlace) {
    w().set(feederFilled);
    w().game->updateInventory(tabbyCat);
    w().select(loadedCamera);
    w().game->updateInventory(gateKey);
    ASSERT_EQ(w().place(loadedCamera), 2);
    w().enter("kv_closeup_birdfeeder");
    w().wait(1000);
    w().select(loadedCamera);
    tapCentre();
    EXPECT_TRUE(w().is(hummingbirdPhotographed));
    EXPECT_FALSE(w().holds(loadedCamera));
    EXPECT_EQ(w().place(camera), 2);
    EXPECT_EQ(w().game->inv.size(), 3);
    EXPECT_EQ(w().game->currentInv, "");
    EXPECT_TRUE(heldFor(3400));
    EXPECT_EQ(w().text(), std::nullopt);

    tapCentre();  // both steps done: nothing more
    EXPECT_EQ(w().text(), std::nullopt);
    w().game->director.currentScene()->cleanUp();
    w().enter("kv_outsiderangerstation");
    w().tap(840, 450);  // the feeder no longer opens
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_outsiderangerstation");
}

TEST_F(RangerStationTest, ThePliersCutTheArtifactOutIn8200Ms) {
    w().enter("kv_closeup_dreamcatcher");
    tapCentre();
    EXPECT_TRUE(w().shows(69));
    EXPECT_EQ(w().busy(), 0);  // the web quivers without a lock
    w().select(tabbyCat);
    tapCentre();
    EXPECT_FALSE(w().shows(69));
    EXPECT_FALSE(w().is(artifactCutOut));

    w().game->inv.clear();
    w().game->updateInventory(gateKey);
    w().select(jewelryPliers);
    w().game->updateInventory(cookie);
    w().select(jewelryPliers);
    tapCentre();
    EXPECT_TRUE(w().is(artifactCutOut));
    EXPECT_TRUE(solved(hintCutOutArtifact));
    EXPECT_EQ(w().place(artifact), 2);  // in the pliers' place at once; its icon is drawn at 8000 ms
    EXPECT_FALSE(w().holds(jewelryPliers));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_dreamcatcher_dc.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_dreamcatcher_dc1.png"), 1);
    w().wait(5600);  // strands 3 to 6 snipped, 7 not yet
    EXPECT_EQ(w().alphaOf("images/kv_closeup_dreamcatcher_dc6b.png"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_dreamcatcher_dc7a.png"), 1);
    EXPECT_TRUE(heldFor(8200 - 5600));
    EXPECT_TRUE(w().shows(70));
    w().wait(200);  // the artifact and the cut strands fade out from 8000 ms to 8400 ms
    EXPECT_EQ(w().alphaOf("images/kv_closeup_dreamcatcher_dc2.png"), 0);

    // Later visits show the web without the artifact and ignore taps; the chime outside no longer opens it.
    w().enter("kv_closeup_dreamcatcher");
    EXPECT_EQ(w().alphaOf("images/kv_closeup_dreamcatcher_dc.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_dreamcatcher_dc1.png"), 1);
    w().wait(5000);
    tapCentre();
    EXPECT_EQ(w().text(), std::nullopt);
    w().enter("kv_outsiderangerstation");
    EXPECT_EQ(w().alphaOf("images/kv_outsiderangerstation_chime1b.png"), 1);
    w().tap(340, 400);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_outsiderangerstation");
}

TEST_F(RangerStationTest, TheStationsSpotsPassTouchesOnOnceTheirStepIsDone) {
    // The tracker lies over the grizzly's feet: once it is taken, a tap there reaches the grizzly.
    w().set(trackerTaken);
    w().enter("kv_insiderangerstation");
    EXPECT_EQ(w().game->userSettings[mapTile], 47);
    w().tap(177, 470);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_closeup_grizzlypaw");

    // The display's spot leads to the hatchet once solved, and does nothing once the hatchet is taken.
    w().set(mushroomBoardSolved);
    w().set(hatchetPanelOpened);
    w().enter("kv_insiderangerstation");
    w().tap(900, 180);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_closeup_hatchet");
    EXPECT_EQ(w().busy(), 0);  // no panel the second time
    w().set(hatchetTaken);
    w().enter("kv_insiderangerstation");
    EXPECT_EQ(w().alphaOf("images/kv_insiderangerstation_hatchet2.jpg"), 1);
    w().tap(900, 180);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_insiderangerstation");
}

TEST_F(RangerStationTest, TheSmallDisplayShowsEachMushroomInTheHoleItsSlotNames) {
    w().enter("kv_insiderangerstation");
    auto m1 = w().find("images/kv_insiderangerstation_m1.png");  // hole 3 by default
    EXPECT_EQ(m1->x, 853);
    EXPECT_EQ(m1->y, 163);
    EXPECT_EQ(w().alphaOf("images/kv_insiderangerstation_m10.png"), 0);
    w().set(poisonMushroomPlaced);
    w().enter("kv_outsiderangerstation");
    w().enter("kv_insiderangerstation");
    auto m10 = w().find("images/kv_insiderangerstation_m10.png");  // hole 6
    EXPECT_EQ(m10->alpha, 1);
    EXPECT_EQ(m10->x, 832);
    EXPECT_EQ(m10->y, 198);
}

namespace {
constexpr platform::Point holeAt[] = {{150, 119}, {370, 119}, {590, 119}, {810, 119}, {247, 315},
                                      {467, 315}, {687, 315}, {247, 511}, {467, 511}, {687, 511}};
}  // namespace

TEST_F(RangerStationTest, TheMushroomDisplayWantsItsPoisonousMushroomBeforeAnySwap) {
    w().enter("kv_closeup_mushrooms");
    w().wait(600);
    for (const auto& at : {holeAt[2], holeAt[5]}) {  // mushroom 1, and the empty hole of the poisonous one
        w().tap(at.x, at.y);
        EXPECT_TRUE(w().shows(19));
    }
    w().select(poisonousMushroom);
    w().tap(holeAt[0].x, holeAt[0].y);
    EXPECT_TRUE(w().is(poisonMushroomPlaced));
    EXPECT_FALSE(w().holds(poisonousMushroom));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_mushrooms_m10.png"), 1);
    EXPECT_EQ(w().find("images/kv_closeup_mushrooms_m10.png")->parent()->alpha, 1);
    EXPECT_EQ(w().busy(), 0);

    // Picked up and put back: a click, nothing saved.
    w().tap(holeAt[2].x, holeAt[2].y);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_mushrooms_m1glow.png"), 1);
    w().tap(holeAt[2].x, holeAt[2].y);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_mushrooms_m1glow.png"), 0);
    EXPECT_EQ(w().game->gameData[mushroomPosition(1)].integer(), 3);
}

TEST_F(RangerStationTest, ASwapSavesAllTenHolesBeforeTheMushroomsMove) {
    w().set(poisonMushroomPlaced);
    w().enter("kv_closeup_mushrooms");
    w().wait(600);
    // Mushroom 1 stands in hole 3, mushroom 10 in hole 6.
    w().tap(holeAt[2].x, holeAt[2].y);
    w().tap(holeAt[5].x, holeAt[5].y);
    EXPECT_GT(w().busy(), 0);
    const int expected[] = {6, 7, 5, 8, 1, 9, 10, 4, 2, 3};
    relaunch();  // closed mid-move
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(w().game->gameData[mushroomPosition(i)].integer(), expected[i - 1]) << i;
    w().enter("kv_closeup_mushrooms");
    EXPECT_EQ(w().find("images/kv_closeup_mushrooms_m1.png")->parent()->x, holeAt[5].x);
    EXPECT_EQ(w().find("images/kv_closeup_mushrooms_m10.png")->parent()->y, holeAt[2].y);
    w().wait(600);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_FALSE(w().is(mushroomBoardSolved));
}

TEST_F(RangerStationTest, TheLastSwapSolvesTheDisplayAndSlidesToTheHatchet) {
    for (int i = 1; i <= 10; ++i) w().set(mushroomPosition(i), i);
    w().set(mushroomPosition(4), 9);
    w().set(mushroomPosition(9), 4);
    w().set(poisonMushroomPlaced);
    w().game->updateInventory(fieldGuide);
    w().wait(2000);
    w().enter("kv_closeup_mushrooms");
    w().wait(600);
    EXPECT_FALSE(w().is(mushroomBoardSolved));
    w().tap(holeAt[8].x, holeAt[8].y);
    w().tap(holeAt[3].x, holeAt[3].y);
    w().wait(450);
    EXPECT_TRUE(w().is(mushroomBoardSolved));
    EXPECT_TRUE(solved(hintOrderMushroomDisplay));
    EXPECT_FALSE(w().holds(fieldGuide));
    EXPECT_EQ(w().game->gameData[mushroomPosition(4)].integer(), 4);
    w().wait(550);
    EXPECT_EQ(w().scene(), "kv_closeup_hatchet");
    // The panel slides off the hatchet: input is held until 3300 ms after the hatchet's close-up was built.
    w().wait(2600);
    EXPECT_GT(w().busy(), 0);
    w().wait(800);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_TRUE(w().is(hatchetPanelOpened));
    w().tap(473, 308);
    EXPECT_TRUE(w().holds(hatchet));
    EXPECT_TRUE(w().shows(20));
}

TEST_F(RangerStationTest, ADisplayInOrderIsSolvedOnEntryEvenWithoutTheFieldGuide) {
    for (int i = 1; i <= 10; ++i) w().set(mushroomPosition(i), i);
    w().set(poisonMushroomPlaced);
    w().enter("kv_closeup_mushrooms");
    w().wait(500);
    EXPECT_FALSE(w().is(mushroomBoardSolved));
    w().wait(100);
    EXPECT_TRUE(w().is(mushroomBoardSolved));
    w().wait(1500);
    EXPECT_EQ(w().scene(), "kv_closeup_hatchet");
}

TEST_F(RangerStationTest, TheOfficeLanternLiesInFrontOfTheBowAndTheFieldGuide) {
    w().enter("kv_insiderangeroffice");
    EXPECT_EQ(w().game->userSettings[mapTile], 46);
    w().tap(620, 330);  // where lantern and bow overlap
    EXPECT_TRUE(w().is(lanternTaken));
    EXPECT_FALSE(w().is(bowTaken));
    EXPECT_TRUE(w().shows(51));
    w().tap(620, 330);
    EXPECT_TRUE(w().is(bowTaken));
    EXPECT_TRUE(w().shows(25));
    EXPECT_EQ(w().alphaOf("images/kv_insiderangeroffice_bow.jpg"), 0);
    EXPECT_TRUE(w().holds(campingLantern));
    EXPECT_TRUE(w().holds(brokenBowAndArrow));
    w().tap(560, 350);  // where the lantern lay over the field guide's right edge
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_closeup_mushroombook");

    w().enter("kv_insiderangeroffice");
    EXPECT_EQ(w().alphaOf("images/kv_insiderangeroffice_lantern.jpg"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_insiderangeroffice_bow.jpg"), 0);
}

TEST_F(RangerStationTest, ThePhotoMachineDevelopsTheFilmThroughItsFourStages) {
    w().enter("kv_insiderangeroffice");
    w().tap(140, 330);
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_fotomat1");
    w().select(highSpeedFilm);
    tapCentre();
    EXPECT_TRUE(w().shows(86));  // the unexposed film is refused with its own line
    EXPECT_TRUE(w().holds(highSpeedFilm));
    w().select(undevelopedFilm);
    tapCentre();
    EXPECT_TRUE(w().is(filmInPhotoMachine));
    EXPECT_TRUE(solved(hintPhotographHummingbird));
    EXPECT_FALSE(w().holds(undevelopedFilm));
    EXPECT_TRUE(w().playing("kv_sfx_insertfilm"));
    w().wait(900);
    EXPECT_EQ(w().scene(), "kv_closeup_fotomat2");
    // The film winds through the machine, then the progress lights come on, then the tray slides in; input
    // stays held throughout.
    for (const char* next : {"kv_closeup_fotomat3", "kv_closeup_fotomat4"}) {
        for (double waited = 0; w().scene() != next && waited < 10000; waited += platform::frameMs) {
            ASSERT_GT(w().busy(), 0);
            w().wait(platform::frameMs);
        }
        ASSERT_EQ(w().scene(), next);
    }
    EXPECT_TRUE(w().is(photosInTray));
    EXPECT_TRUE(heldFor(1500 + 1600));  // the photographs drop and settle
    EXPECT_EQ(w().find("images/kv_superitem_hsphoto6.png")->path.x4, 30);

    // The office shows the photos in the tray and its machine leads straight to it, without a second drop.
    w().enter("kv_insiderangeroffice");
    EXPECT_EQ(w().alphaOf("images/kv_insiderangeroffice_photos.jpg"), 1);
    w().tap(140, 330);
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_fotomat4");
    EXPECT_EQ(w().busy(), 0);
    auto photo = w().find("images/kv_superitem_hsphoto1.png");
    EXPECT_EQ(photo->parent()->y, 340);
    EXPECT_EQ(photo->path.x1, -30);
    EXPECT_EQ(photo->parent()->alpha, 1);
    tapCentre();
    EXPECT_TRUE(w().is(photographsTaken));
    EXPECT_TRUE(w().holds(photographs));
    EXPECT_TRUE(w().shows(84));
    EXPECT_EQ(photo->parent()->alpha, 0);

    w().enter("kv_insiderangeroffice");
    EXPECT_EQ(w().alphaOf("images/kv_insiderangeroffice_photos.jpg"), 0);
    w().tap(140, 330);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_insiderangeroffice");
}

}  // namespace creek::test
