// The mechanics' garage: the generator cranked into life and the yard's lights, the truck's door and cab, the
// soda machine fed a bottle and its freezer, and the workbench's two items.
#include "world_fixture.h"

namespace creek::test {

namespace {
// Two frames of slack on either side of a scheduled moment: a check at 1550 - margin must still
// see the state before it, and one at 1550 + margin the state after it, whichever frame the step
// lands on.
constexpr double margin = 2 * platform::frameMs;
// The generator's spot is in the yard; the three points below it are tap spots inside the garage.
constexpr platform::Point generator{215, 385};
constexpr platform::Point truck{900, 420};
constexpr platform::Point machine{140, 340};
constexpr platform::Point bench{365, 340};

std::string lamp(int n) { return "images/kv_outsidemechanics_light" + std::to_string(n) + ".jpg"; }
}  // namespace

// change() notes when a scene change starts and until() waits to a moment counted from there, so a
// test can name times on the scene's own schedule without adding up the waits between checks. Call
// change() before until(), with times that only go forward.
class GarageTest : public WorldTest {
  protected:
    // A change as the game makes it; returns one frame into it, the scene built.
    void change(const std::string& scene, const std::string& effect = "fade") {
        // Taken before the change is asked for, so the one-frame wait below counts towards the
        // time given to until().
        start_ = w().engine->now();
        w().game->director.changeScene(scene, effect);
        w().wait(platform::frameMs);
    }
    // On to `ms` after the start of the last change.
    void until(double ms) { w().wait(start_ + ms - w().engine->now()); }
    // Finds the back button by its image rather than by a point, then waits out the scene change
    // so that the next tap is not made in the middle of it.
    void tapBack() {
        w().run("tap-image images/backbutton@4x.jpg");
        w().wait(1100);
    }
    // For checks made while the change is still running. The image has to be in the built scene,
    // as the result is used without a null check.
    float alphaBuilt(const std::string& image) { return w().findBuilt(image)->alpha; }

  private:
    // Engine time in milliseconds at the start of the last change().
    double start_ = 0;
};

// ---- The yard and the generator

TEST_F(GarageTest, TheGeneratorOpensOnAnyPhaseOfATouchUntilItRuns) {
    w().enter("kv_outsidemechanics", "fade");
    w().touch("began", 100, 100);  // on no spot
    // No end of touch is sent in this round, so the move alone has to open the close-up; the
    // second round goes from the beginning straight to the end.
    w().touch("moved", generator.x, generator.y);
    EXPECT_EQ(w().scene(), "kv_closeup_generator");
    w().wait(1100);
    tapBack();
    ASSERT_EQ(w().scene(), "kv_outsidemechanics");
    w().touch("began", 100, 100);
    w().touch("ended", generator.x, generator.y);
    EXPECT_EQ(w().scene(), "kv_closeup_generator");

    w().wait(1100);
    w().set(crankOnGenerator);
    w().set(generatorRunning);
    // With this slot unset the yard would play its lights on entry and hold the input, and the tap
    // below would do nothing for the wrong reason.
    w().set(garageLightsOn);
    w().enter("kv_outsidemechanics", "fade");
    w().tap(generator.x, generator.y);
    EXPECT_EQ(w().scene(), "kv_outsidemechanics");
}

TEST_F(GarageTest, TheCrankIsFittedThenTurnedWhateverIsInTheHand) {
    w().enter("kv_closeup_generator", "fade");
    w().tap(480, 320);
    EXPECT_TRUE(w().shows(16));
    // A wrong item neither fits the crank nor is used up.
    w().select(brassKey);
    w().tap(480, 320);
    EXPECT_FALSE(w().is(crankOnGenerator));
    EXPECT_TRUE(w().holds(brassKey));

    w().select(handCrank);
    w().tap(480, 320);
    EXPECT_TRUE(w().is(crankOnGenerator));
    EXPECT_FALSE(w().holds(handCrank));
    EXPECT_TRUE(w().playing("kv_sfx_place_generatorcrank"));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_generator_crank1.png"), 1);  // in its group
    // The group has an alpha of its own: at 0 it would hide the crank even with the image at 1, so
    // both are checked.
    EXPECT_EQ(w().find("images/kv_closeup_generator_crank1.png")->parent()->alpha, 1);
    // Fitting holds nothing up, so the very next tap can turn the crank.
    EXPECT_EQ(w().busy(), 0);

    w().select(brassKey);
    w().tap(480, 320);
    EXPECT_TRUE(w().is(generatorRunning));
    EXPECT_EQ(w().game->removedHints[hintRestoreGaragePower], 0);
    EXPECT_TRUE(w().holds(brassKey));
    EXPECT_TRUE(w().playing("kv_sfx_turngeneratorcrank"));
    EXPECT_GT(w().busy(), 0);
    // The generator is silent 2500 ms after the turn and heard by 2700 ms.
    w().wait(2500);
    EXPECT_FALSE(w().playing("kv_sfx_generator"));
    w().wait(200);
    EXPECT_NEAR(w().volumeOf("kv_sfx_generator"), 0.1f * 0.5f, 1e-4);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_generator_light4.jpg"), 1);
    w().wait(1900);
    EXPECT_EQ(w().scene(), "kv_closeup_generator");
    // Three full turns of the crank. The end positions are read here, 4600 ms in, because 200 ms
    // later the game has gone back to the yard.
    EXPECT_NEAR(w().find("images/kv_closeup_generator_crank2.png")->rotation, -1080, 1);
    EXPECT_NEAR(w().find("images/kv_closeup_generator_needle.png")->rotation, 45, 1);
    w().wait(200);
    EXPECT_EQ(w().scene(), "kv_outsidemechanics");
}

TEST_F(GarageTest, TheYardsLightsComeOnOnceAndTheSeventhFlickersBetweenAHundredthAndAHalf) {
    w().set(crankOnGenerator);
    w().set(generatorRunning);
    // The lights slot is still unset, which makes this the one entry that plays the sequence.
    change("kv_outsidemechanics");
    EXPECT_TRUE(w().is(garageLightsOn));  // saved before the sequence plays
    EXPECT_GT(w().busy(), 0);
    EXPECT_NEAR(w().volumeOf("kv_sfx_generator"), 0.1f * 0.02f, 1e-4);
    EXPECT_EQ(alphaBuilt("images/kv_outsidemechanics_crank2.jpg"), 1);
    EXPECT_EQ(alphaBuilt("images/kv_outsidemechanics_crank1.jpg"), 0);
    until(1000 - margin);
    EXPECT_EQ(alphaBuilt(lamp(1)), 0);
    // The fifth lamp is lit but the sixth is not yet due, so the input is still held. Four frames
    // later the sixth must be on, the hold gone and the buzz started.
    until(1550 - margin);
    EXPECT_GT(w().busy(), 0);
    EXPECT_EQ(alphaBuilt(lamp(5)), 1);
    EXPECT_TRUE(w().playing("kv_sfx_restorepower"));
    until(1550 + margin);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(alphaBuilt(lamp(6)), 1);
    EXPECT_NEAR(w().volumeOf("kv_sfx_bulb_buzz"), 0.1f * 0.4f, 1e-4);

    // From the first step on, never dark and never above half.
    w().wait(100);
    // Both start outside the allowed range of 0.01 to 0.5, so the first frame read replaces them.
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        w().wait(platform::frameMs);
        const float a = w().alphaOf(lamp(7));
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    EXPECT_GE(lowest, 0.01f - 1e-6f);
    EXPECT_LE(highest, 0.5f + 1e-6f);
    // A lamp stuck at 0.3 would pass both bounds above; only the spread shows that it changes.
    EXPECT_GT(highest - lowest, 0.2f);  // it does flicker

    // Again: lit at once, the buzz at once, the flicker a second after the scene is built.
    w().game->director.currentScene()->cleanUp();
    w().enter("kv_insidemechanics", "fade");
    // The clean-up has stopped the loops of the first visit, so a buzz heard now was started by
    // this one.
    change("kv_outsidemechanics");
    EXPECT_EQ(w().busy(), 1);  // the fade's own
    EXPECT_EQ(alphaBuilt(lamp(6)), 1);
    EXPECT_TRUE(w().playing("kv_sfx_bulb_buzz"));
    EXPECT_FALSE(w().playing("kv_sfx_restorepower"));
    // The first flicker step has to fall between 1050 ms less two frames and 1060 ms plus two
    // frames.
    until(1000 + 50 - margin);
    EXPECT_EQ(alphaBuilt(lamp(7)), 0);
    until(1000 + 60 + margin);
    EXPECT_GT(alphaBuilt(lamp(7)), 0);
}

TEST_F(GarageTest, LeavingTheYardStopsItsLoopsAndAFlickerStillToCome) {
    w().set(crankOnGenerator);
    w().set(generatorRunning);
    w().set(garageLightsOn);
    change("kv_outsidemechanics");
    // Half a second in, the flicker is scheduled but has not begun, and the fade is still running,
    // which is why the yard is the incoming scene below.
    until(500);
    // Held by pointer, so that the lamp can still be read after its scene has been cleaned up.
    auto flicker = w().findBuilt(lamp(7));
    w().game->director.incomingScene()->cleanUp();  // as the back strip would, before its timer comes due
    // This runs to 2500 ms, well past the second at which the flicker would start; an alpha still
    // at 0 shows that its timer was cancelled.
    w().wait(2000);
    EXPECT_EQ(flicker->alpha, 0);
    EXPECT_FALSE(w().playing("kv_sfx_bulb_buzz"));
    EXPECT_FALSE(w().playing("kv_sfx_generator"));
}

TEST_F(GarageTest, ThePosterIsReadOnEveryTap) {
    w().enter("kv_outsidemechanics", "fade");
    w().tap(420, 360);
    ASSERT_EQ(w().scene(), "kv_closeup_wantedposter");
    w().wait(1100);
    for (int n = 0; n < 2; ++n) {
        w().tap(300, 300);
        EXPECT_TRUE(w().shows(158));
        // Long enough for the line to go, so the second pass sees it shown anew.
        w().wait(6000);
    }
}

// ---- The truck

TEST_F(GarageTest, TheFirstTapOnTheTruckOpensItsDoorAndTheSecondItsCab) {
    w().enter("kv_insidemechanics", "fade");
    auto door = w().find("images/kv_insidemechanics_door.png");
    w().tap(truck.x, truck.y);
    EXPECT_EQ(w().scene(), "kv_insidemechanics");
    EXPECT_TRUE(w().is(truckDoorOpened));
    EXPECT_TRUE(w().playing("kv_sfx_open_truckdoor"));
    w().wait(500);
    // The door rests at -60, so a value below -65 means it has swung past its end and must come
    // back.
    EXPECT_LT(door->path.x1, -65);  // swung out, settling back
    EXPECT_NEAR(door->x, 874, 0.1);
    // Without the hold during the swing, this tap would count as the second one and open the cab.
    w().tap(truck.x, truck.y);  // held
    EXPECT_EQ(w().scene(), "kv_insidemechanics");
    // The whole swing has to be over within 2000 ms less two frames of the first tap.
    w().wait(1500 - 2 * platform::frameMs);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_NEAR(door->path.x1, -60, 1e-3);
    EXPECT_NEAR(door->path.y2, 50, 1e-3);
    EXPECT_NEAR(door->rotation, -5, 1e-3);

    w().tap(550, 440);  // the truck's other part
    ASSERT_EQ(w().scene(), "kv_closeup_insidetruck");
    w().wait(1100);
    w().tap(800, 300);
    EXPECT_TRUE(w().shows(46));
    w().tap(218, 404);
    EXPECT_TRUE(w().holds(paraffinWax));
    EXPECT_TRUE(w().shows(45));
    // The same spot now answers like the rest of the cab, and the satchel count below shows that
    // the wax was not given twice.
    w().tap(218, 404);
    EXPECT_TRUE(w().shows(46));
    EXPECT_EQ(w().game->inv.size(), 1);

    tapBack();
    ASSERT_EQ(w().scene(), "kv_insidemechanics");
    EXPECT_NEAR(w().find("images/kv_insidemechanics_door.png")->rotation, -5, 1e-3);  // drawn open
    // With the door open and the wax taken, the truck leads nowhere any more.
    w().tap(truck.x, truck.y);
    EXPECT_EQ(w().scene(), "kv_insidemechanics");
    EXPECT_EQ(w().game->userSettings[mapTile], 51);
}

// ---- The soda machine and its freezer

TEST_F(GarageTest, WithoutPowerTheMachineRattlesAndSaysSoOnlyWhenItHasSettled) {
    w().enter("kv_insidemechanics", "fade");
    EXPECT_NE(w().find("images/kv_insidemechanics_bg.jpg"), nullptr);
    // Twice, because a rattle saves nothing: the second tap must play out just like the first.
    for (int n = 0; n < 2; ++n) {
        w().tap(machine.x, machine.y);
        EXPECT_TRUE(w().playing("kv_sfx_locked_sodamachine"));
        w().wait(1100);
        EXPECT_EQ(w().text(), std::nullopt);
        EXPECT_GT(w().busy(), 0);
        // The line and the release of the input both come between 1100 and 1250 ms after the tap.
        w().wait(150);
        EXPECT_TRUE(w().shows(79));
        EXPECT_EQ(w().busy(), 0);
        EXPECT_FALSE(w().is(sodaMachineOpened));
        w().wait(6000);
    }
}

TEST_F(GarageTest, OpenedTheMachineShowsWhatAReturnShows) {
    w().set(generatorRunning);
    w().enter("kv_insidemechanics", "fade");
    EXPECT_NE(w().find("images/kv_insidemechanics_bg2.jpg"), nullptr);
    w().tap(machine.x, machine.y);
    EXPECT_TRUE(w().is(sodaMachineOpened));
    EXPECT_TRUE(w().playing("kv_sfx_open_sodamachine"));
    w().wait(3200);
    EXPECT_EQ(w().busy(), 0);
    // The order matters: the checks at the end pick out the open machine as entry 0 and the handle
    // as entry 6.
    const char* const images[] = {"sodamachineopen.jpg", "film.jpg",      "emptybottle.jpg",
                                  "freezerdoor.jpg",     "sodadoor1.png", "sodadoor2.png",
                                  "sodahandle.png",      "fan.png"};
    // Takes down each image's alpha and corner offsets. A missing image throws with its name,
    // which says more than a null pointer would.
    auto look = [&] {
        std::vector<std::pair<float, platform::CornerOffsets>> seen;
        for (const char* image : images) {
            auto obj = w().find(std::string("images/kv_insidemechanics_") + image);
            if (!obj) throw std::logic_error(std::string("no ") + image + " in " + w().scene());
            // Rounded to hundredths, so that an animation ending at 0.998 and a scene drawn at 1
            // compare as equal.
            seen.emplace_back(std::round(obj->alpha * 100) / 100, obj->path);
        }
        return seen;
    };
    const auto opened = look();
    w().game->director.currentScene()->cleanUp();
    // A detour through another scene, so that the garage is built again from the saved slots and
    // not left as the animation ended.
    w().enter("test_creek", "fade");
    w().enter("kv_insidemechanics", "fade");
    const auto again = look();
    for (std::size_t i = 0; i < opened.size(); ++i) {
        SCOPED_TRACE(images[i]);
        EXPECT_EQ(opened[i].first, again[i].first);
        EXPECT_NEAR(opened[i].second.x1, again[i].second.x1, 1e-3);
        EXPECT_NEAR(opened[i].second.y2, again[i].second.y2, 1e-3);
    }
    EXPECT_EQ(again[0].first, 1);
    EXPECT_EQ(again[6].first, 0);  // the handle went with the door

    w().tap(machine.x, machine.y);
    EXPECT_EQ(w().scene(), "kv_closeup_sodamachine");
}

// The parameter is the item put into the machine; every check has to hold for either bottle.
class BottleTest : public GarageTest, public ::testing::WithParamInterface<int> {};

TEST_P(BottleTest, EitherSodaBottleRollsInAndTheViewSlidesDownToTheFreezer) {
    w().set(generatorRunning);
    w().set(sodaMachineOpened);
    w().enter("kv_insidemechanics", "fade");
    w().tap(machine.x, machine.y);
    ASSERT_EQ(w().scene(), "kv_closeup_sodamachine");
    w().wait(1100);
    w().tap(480, 320);
    EXPECT_TRUE(w().shows(177));
    w().select(handCrank);
    w().tap(480, 320);
    EXPECT_FALSE(w().is(bottleInSodaMachine));

    w().select(GetParam());
    w().tap(480, 320);
    EXPECT_TRUE(w().is(bottleInSodaMachine));
    EXPECT_FALSE(w().holds(GetParam()));
    EXPECT_EQ(w().game->removedHints[hintPutBottleInSodaMachine], 0);
    EXPECT_TRUE(w().playing("kv_sfx_place_bottle"));
    EXPECT_GT(w().busy(), 0);
    // Just before 3550 ms the bottle has made two full turns and the light is still on; the four
    // frames waited further down take the clock past the moment it goes out.
    w().wait(3550 - margin);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_sodamachine_lightoff.jpg"), 0);
    EXPECT_NEAR(w().find("images/kv_closeup_sodamachine_bottle.png")->rotation, -720, 1e-3);
    EXPECT_NEAR(w().find("images/kv_closeup_sodamachine_bottleneck.png")->x, 120, 1.5);
    w().wait(2 * margin);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_sodamachine_lightoff.jpg"), 1);
    EXPECT_EQ(w().scene(), "kv_closeup_sodamachine");
    w().wait(200);
    // The slide is under way here: the machine is still the current scene and the freezer the
    // incoming one.
    ASSERT_NE(w().game->director.incomingScene(), nullptr);
    EXPECT_EQ(w().game->director.incomingScene()->moduleName(), "kv_closeup_freezer");
    // The middle of the machine, one screen above the freezer, comes through on the slide.
    EXPECT_EQ(w().findBuilt("images/kv_closeup_sodamachine_bg2.jpg")->y, 320 - 726);
    w().wait(2000);
    EXPECT_EQ(w().scene(), "kv_closeup_freezer");
    EXPECT_EQ(w().busy(), 0);
    // Muffled behind the shut panel at a factor of 0.1; opening the panel raises it to 0.7, as the
    // next test checks.
    EXPECT_NEAR(w().volumeOf("kv_sfx_freezerfan"), 0.1f * 0.1f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(EmptyOrFilled, BottleTest, ::testing::Values(emptySodaBottle, sodaBottleOfWater));

TEST_F(GarageTest, TheFreezersPanelOpensWithoutTakingAndTheKeyIsTakenMidSwing) {
    // These three slots are what makes a tap on the machine skip its close-up and lead to the
    // freezer.
    for (int slot : {generatorRunning, sodaMachineOpened, bottleInSodaMachine}) w().set(slot);
    w().enter("kv_insidemechanics", "fade");
    w().tap(machine.x, machine.y);  // straight to the freezer, zooming
    ASSERT_EQ(w().scene(), "kv_closeup_freezer");
    w().wait(1100);
    auto fan = w().find("images/kv_closeup_freezer_fan.png");
    const float turned = fan->rotation;
    w().wait(100);
    EXPECT_NE(fan->rotation, turned);

    w().tap(700, 400);  // the panel, over the film's half
    EXPECT_TRUE(w().is(freezerPanelOpened));
    EXPECT_FALSE(w().is(freezerFilmTaken));
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_TRUE(w().playing("kv_sfx_open_freezerpanel"));
    w().wait(1100);
    EXPECT_NEAR(w().volumeOf("kv_sfx_freezerfan"), 0.1f * 0.7f, 1e-4);
    w().wait(500);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_NEAR(w().find("images/kv_closeup_freezer_panel.jpg")->y, 900, 1e-3);

    auto key = w().find("images/kv_closeup_freezer_key.png");
    // The key must be off its zero angle when tapped, or the later check that it has stopped would
    // prove little.
    const float swung = key->rotation;
    EXPECT_NE(swung, 0);
    w().tap(200, 400);
    EXPECT_TRUE(w().holds(brassKey));
    EXPECT_TRUE(w().shows(83));
    const float stopped = key->rotation;
    w().wait(1000);
    // Exact equality is right here: once the swing is stopped nothing writes the rotation.
    EXPECT_EQ(key->rotation, stopped);
    for (const char* image : {"key.png", "keyshadow.png", "string.jpg"})
        EXPECT_EQ(w().alphaOf(std::string("images/kv_closeup_freezer_") + image), 0) << image;
    w().tap(760, 400);
    EXPECT_TRUE(w().holds(highSpeedFilm));
    EXPECT_TRUE(w().shows(80));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_freezer_film.png"), 0);

    const auto listeners = w().engine->motion.count();
    w().game->director.currentScene()->cleanUp();
    // The clean-up has to take the scene's frame listeners with it; the fan standing still below
    // shows the effect of that.
    EXPECT_LT(w().engine->motion.count(), listeners);
    const float still = fan->rotation;
    w().wait(500);
    EXPECT_EQ(fan->rotation, still);
    tapBack();
    ASSERT_EQ(w().scene(), "kv_insidemechanics");
    w().tap(machine.x, machine.y);  // nothing left inside
    EXPECT_EQ(w().scene(), "kv_insidemechanics");
}

TEST_F(GarageTest, WithThePanelShutTheKeyAboveItAndTheFilmBelowItCanBeTaken) {
    for (int slot : {generatorRunning, sodaMachineOpened, bottleInSodaMachine}) w().set(slot);
    w().enter("kv_closeup_freezer", "fade");
    // The key's spot reaches above the panel and the film's below it, so each can be taken without
    // the panel being touched.
    w().tap(244, 70);  // the string, above the panel
    EXPECT_TRUE(w().holds(brassKey));
    w().tap(760, 635);  // below it
    EXPECT_TRUE(w().holds(highSpeedFilm));
    EXPECT_FALSE(w().is(freezerPanelOpened));
}

// ---- The workbench

TEST_F(GarageTest, WhereTheWorkbenchsSpotsOverlapEachTapTakesOneItemWithItsOwnLine) {
    w().enter("kv_insidemechanics", "fade");
    w().tap(bench.x, bench.y);
    ASSERT_EQ(w().scene(), "kv_closeup_workbench");
    w().wait(1100);
    // One tap must not take both: the epoxy goes first, the second tap gets the toolchest, and the
    // third finds nothing, leaving the count at 2.
    w().tap(430, 300);  // in both
    EXPECT_TRUE(w().is(epoxyTaken));
    EXPECT_FALSE(w().is(toolchestTaken));
    EXPECT_TRUE(w().shows(96));
    EXPECT_EQ(w().game->inv.size(), 1);
    w().tap(430, 300);
    EXPECT_TRUE(w().is(toolchestTaken));
    EXPECT_TRUE(w().shows(92));
    w().tap(430, 300);
    EXPECT_EQ(w().game->inv.size(), 2);
    // Places count from 1, in the order the items were taken.
    EXPECT_EQ(w().place(epoxyGlue), 1);
    EXPECT_EQ(w().place(toolchest), 2);

    tapBack();
    ASSERT_EQ(w().scene(), "kv_insidemechanics");
    EXPECT_EQ(w().alphaOf("images/kv_insidemechanics_toolchest.jpg"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_insidemechanics_epoxy.jpg"), 0);
    // With both items gone, the bench no longer opens its close-up.
    w().tap(bench.x, bench.y);
    EXPECT_EQ(w().scene(), "kv_insidemechanics");
}

}  // namespace creek::test
