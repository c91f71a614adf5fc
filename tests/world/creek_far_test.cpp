// The far side of the creek, by real taps: the squirrel on the slope and the detonator, the box trap in the
// clearing, the safe's wires, the explosion, the waterfall's bridge, the toolbox behind the falls and the
// waterline's lever.
#include <fstream>

#include "world/far/box_trap.h"
#include "world/far/slope_squirrel.h"
#include "world_fixture.h"

namespace creek::test {

namespace {
constexpr Pos plunger{770, 390};
}

class CreekFarTest : public WorldTest {
  protected:
    // The squirrel's choices, in turn; the last one repeats.
    void squirrelDraws(std::vector<int> draws) {
        auto& dice = w().game->runState<SquirrelDice>("kv_abovecreek2.dice");
        dice.draw = [draws = std::move(draws), n = std::size_t(0)](int, int) mutable {
            return draws[std::min(n++, draws.size() - 1)];
        };
    }
    // The saved line of a slot, as the next launch reads it.
    std::string saved(int slot, const char* file = "gamedata.txt") {
        std::ifstream in(dir.path() / file);
        std::string line;
        for (int n = 1; n <= slot && std::getline(in, line); ++n) {
        }
        return line;
    }
    void tap(Pos at) { w().tap(at.x, at.y); }
    // A fresh visit of a scene, by way of a scene of the suite's own.
    void revisit(const std::string& scene) {
        w().enter("test_creek");
        w().enter(scene);
    }
};

// ---- The slope and the detonator

TEST_F(CreekFarTest, ThePlungerOpensTheCloseUpWhileTheSquirrelIsAwayFromIt) {
    squirrelDraws({50});  // it only ever waits at its rest spot
    w().enter("kv_abovecreek2");
    w().wait(3000);
    tap(plunger);
    EXPECT_EQ(w().scene(), "kv_closeup_detonator");
    EXPECT_EQ(w().game->userSettings[mapTile].number(), 71);
}

TEST_F(CreekFarTest, ATapWhileTheSquirrelIsOnThePlungerScaresItOffFirst) {
    // Onto the plunger at once, then bouncing on it for ever.
    for (double at : {1000.0 + 200, 1000.0 + 1500, 1000.0 + 2600}) {
        squirrelDraws({60, 1});
        w().enter("kv_abovecreek2");
        w().wait(at);
        tap(plunger);
        EXPECT_EQ(w().scene(), "kv_abovecreek2") << at;
        EXPECT_GT(w().busy(), 0) << at;
        w().wait(650);
        EXPECT_EQ(w().scene(), "kv_abovecreek2") << at;
        w().wait(100);
        EXPECT_EQ(w().scene(), "kv_closeup_detonator") << at;
        w().wait(1100);
        EXPECT_EQ(w().busy(), 0);
    }
    // Still short of x 530, 100 ms into its leap, the tap goes straight through.
    squirrelDraws({60, 1});
    w().enter("kv_abovecreek2");
    w().wait(1100);
    tap(plunger);
    EXPECT_EQ(w().scene(), "kv_closeup_detonator");
}

TEST_F(CreekFarTest, TheSquirrelJumpsOffThePlungerRunsToTheFarSpotAndComesHome) {
    // Onto the plunger and straight off again, a wait at the far spot, back home, and there it stays.
    squirrelDraws({60, 100, 1, 100, 50});
    w().enter("kv_abovecreek2");
    const auto* squirrel = w().find("images/kv_abovecreek2_squirrel.png")->parent();
    w().wait(1950);  // pressing the plunger down
    EXPECT_EQ(squirrel->x, 780);
    EXPECT_GT(squirrel->y, 300);
    EXPECT_TRUE(w().playing("kv_sfx_pressplunger"));
    w().wait(2750);  // waiting at the far spot, facing the slope again
    EXPECT_EQ(squirrel->x, 100);
    EXPECT_EQ(squirrel->y, 340);
    EXPECT_EQ(squirrel->xScale, 1);
    tap(plunger);  // it is far from the plunger
    EXPECT_EQ(w().scene(), "kv_closeup_detonator");
    // The same round again, to the end: home at the rest spot by 6700 ms, and waiting there.
    w().wait(1100);
    squirrelDraws({60, 100, 1, 100, 50});
    w().enter("kv_abovecreek2");
    squirrel = w().find("images/kv_abovecreek2_squirrel.png")->parent();
    w().wait(4500);
    EXPECT_EQ(squirrel->x, 100);
    w().wait(2500);
    EXPECT_EQ(squirrel->x, 470);
    EXPECT_EQ(squirrel->y, 140);
}

TEST_F(CreekFarTest, SlopeTapsPointAtTheTrapWhileTheSquirrelIsFree) {
    w().enter("kv_abovecreek2");
    w().tap(200, 200);
    EXPECT_TRUE(w().shows(116));
    w().set(cookieTaken);
    w().select(cookie);
    w().tap(200, 200);
    EXPECT_TRUE(w().shows(211));  // even with the cookie in hand
    // Caught: no squirrel, and the background says nothing until the blast.
    w().set(squirrelCaught);
    w().enter("kv_clearing");
    w().enter("kv_abovecreek2");
    w().tap(200, 200);
    EXPECT_EQ(w().text(), std::nullopt);
    w().set(safeBlownOpen);
    w().enter("kv_clearing");
    w().enter("kv_abovecreek2");
    tap(plunger);  // spent: the tap falls through to the slope
    EXPECT_TRUE(w().shows(212));
    EXPECT_EQ(w().scene(), "kv_abovecreek2");
}

TEST_F(CreekFarTest, ADryPressSpringsBackAndSaysSoAfterTwoSeconds) {
    for (bool caught : {false, true}) {
        w().set(squirrelCaught, caught);
        w().enter(caught ? "kv_clearing" : "kv_safe1");
        w().enter("kv_closeup_detonator");
        tap({480, 320});
        EXPECT_GT(w().busy(), 0);
        tap({480, 320});  // ignored while it springs back
        w().wait(1900);
        EXPECT_EQ(w().text(), std::nullopt) << caught;
        w().wait(150);
        EXPECT_TRUE(w().shows(105)) << caught;
        EXPECT_EQ(w().busy(), 0);
        EXPECT_FALSE(w().is(safeBlownOpen));
        EXPECT_EQ(w().game->removedHints[hintBlowOpenSafe], 1);
    }
}

TEST_F(CreekFarTest, TheDetonatorFiresWithTheSquirrelCaughtAndTheDynamiteFixed) {
    w().set(squirrelCaught);
    w().set(dynamiteOnSafe);
    w().enter("kv_closeup_detonator");
    tap({480, 320});
    // Saved at the tap, before the cutscene.
    EXPECT_TRUE(w().is(safeBlownOpen));
    EXPECT_EQ(saved(safeBlownOpen), "true");
    EXPECT_EQ(saved(hintBlowOpenSafe, "removedhints.txt"), "0");
    w().wait(750);
    EXPECT_EQ(w().scene(), "kv_closeup_detonator");
    w().wait(100);
    EXPECT_EQ(w().scene(), "kv_explosion");
}

TEST_F(CreekFarTest, TheExplosionHoldsInputAndLeavesNoSmokeBehind) {
    w().set(safeBlownOpen);
    w().game->director.changeScene("kv_explosion", "fade");
    EXPECT_EQ(w().game->userSettings[lastRoomScene].toString(), "kv_explosion");  // a quit replays it
    w().wait(2000);
    EXPECT_GT(w().engine->particles.particleCount(), 0u);
    w().wait(2150);
    EXPECT_EQ(w().engine->particles.particleCount(), 0u);
    EXPECT_FALSE(w().engine->particles.isUpdating());
    for (int t = 4150; t < 4800; t += 100) {
        w().tap(480, 610);
        w().wait(100);
        EXPECT_GT(w().busy(), 0) << t;
    }
    w().wait(100);
    EXPECT_EQ(w().scene(), "kv_abovecreek2");
    w().wait(1100);
    EXPECT_EQ(w().busy(), 0);
}

// ---- The clearing and its box trap

TEST_F(CreekFarTest, TheTrapIsSetByAnyTapAndBaitedWithTheCookie) {
    w().enter("kv_clearing");
    w().tap(420, 320);  // the string of a flat trap does nothing
    EXPECT_TRUE(w().is(boxTrapDown));
    w().tap(800, 300);
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_boxtrap");
    w().select(cookie);
    tap({480, 320});
    EXPECT_FALSE(w().is(boxTrapDown));
    EXPECT_TRUE(w().holds(cookie));  // this tap only sets it
    EXPECT_EQ(w().busy(), 0);
    w().wait(1700);
    // The propped box's shadow ends as every later visit draws it, and so do its faces.
    EXPECT_NEAR(w().alphaOf("images/kv_closeup_boxtrap_shadow.jpg"), 0.3f, 1e-4);
    const std::pair<TrapFace, const char*> faces[] = {{TrapFace::bottom, "boxbottom"},
                                                      {TrapFace::top, "boxtop"},
                                                      {TrapFace::front, "boxfront"},
                                                      {TrapFace::side, "boxside"}};
    for (const auto& [face, name] : faces) {
        const auto shown = w().find(std::string("images/kv_closeup_boxtrap_") + name + ".jpg")->path;
        const auto propped = trapCorners(face, TrapPose::propped);
        EXPECT_NEAR(shown.x1, propped.x1, 1e-3) << name;
        EXPECT_NEAR(shown.y2, propped.y2, 1e-3) << name;
        EXPECT_NEAR(shown.x3, propped.x3, 1e-3) << name;
        EXPECT_NEAR(shown.y4, propped.y4, 1e-3) << name;
    }
    w().select(gateKey);
    tap({480, 320});
    EXPECT_FALSE(w().is(trapBaited));
    w().select(cookie);
    tap({480, 320});
    EXPECT_TRUE(w().is(trapBaited));
    EXPECT_FALSE(w().holds(cookie));
    w().wait(850);
    EXPECT_EQ(w().scene(), "kv_clearing");
}

// The running squirrel waits at the clearing's lower edge, mirrored and turned, whenever it is free, not only
// while it comes for the cookie; caught, it is in the box, and the clearing shows no second one.
TEST_F(CreekFarTest, TheRunningSquirrelWaitsAtTheEdgeWhileItIsFree) {
    const auto runner = [this]() -> const platform::Sprite& {
        for (const auto& child : w().view().children())
            if (auto* sprite = dynamic_cast<const platform::Sprite*>(child.get());
                sprite && sprite->sheet->file == "images/kv_imagesheet_squirrel.png")
                return *sprite;
        throw std::logic_error("no running squirrel");
    };
    const struct {
        const char* state;
        std::vector<int> slots;
        bool shown;
    } states[] = {
        {"trap not set", {}, true},
        {"trap set, not baited", {}, true},
        {"caught", {boxTrapDown, trapBaited, squirrelCaught}, false},
        {"caught, the safe blown", {boxTrapDown, trapBaited, squirrelCaught, safeBlownOpen}, false}};
    for (const auto& each : states) {
        SCOPED_TRACE(each.state);
        if (each.state == std::string("trap set, not baited")) w().set(boxTrapDown, false);
        for (int slot : each.slots) w().set(slot);
        revisit("kv_clearing");
        const auto& squirrel = runner();
        EXPECT_EQ(squirrel.alpha, each.shown ? 1.f : 0.f);
        EXPECT_EQ(squirrel.x, 900);
        EXPECT_EQ(squirrel.y, 700);
        EXPECT_EQ(squirrel.xScale, -1);
        EXPECT_EQ(squirrel.rotation, 30);
    }
}

TEST_F(CreekFarTest, PullingTheStringCatchesTheSquirrelOnlyWhileItEats) {
    // Set but not baited: the box falls on nothing.
    w().set(boxTrapDown, false);
    w().enter("kv_clearing");
    w().tap(420, 320);
    w().wait(1100);
    EXPECT_TRUE(w().is(boxTrapDown));
    EXPECT_FALSE(w().is(squirrelCaught));

    w().set(boxTrapDown, false);
    w().set(trapBaited);
    revisit("kv_clearing");
    w().wait(1700);
    w().tap(420, 320);  // it is not there yet: no tap acts
    EXPECT_FALSE(w().is(boxTrapDown));
    w().wait(200);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_TRUE(w().playing("kv_sfx_squirreleating"));
    w().tap(800, 300);  // the box spot does nothing while it eats
    EXPECT_EQ(w().scene(), "kv_clearing");
    w().tap(420, 320);
    EXPECT_TRUE(w().is(squirrelCaught));
    EXPECT_TRUE(w().is(boxTrapDown));
    EXPECT_EQ(w().game->removedHints[hintCatchSquirrel], 0);
    w().wait(1050);
    EXPECT_EQ(w().busy(), 0);
    w().tap(800, 300);
    EXPECT_TRUE(w().shows(113));
    w().tap(70, 120);  // caught, it runs nowhere: straight on to the safe
    EXPECT_EQ(w().scene(), "kv_safe1");
}

TEST_F(CreekFarTest, LeavingWhileItEatsSendsItOffAndTheCookieStays) {
    w().set(boxTrapDown, false);
    w().set(trapBaited);
    w().enter("kv_clearing");
    w().wait(2000);
    w().tap(70, 120);                                              // the path to the safe
    EXPECT_TRUE(w().game->sound.current_loops_playing().empty());  // fading out as it runs
    EXPECT_EQ(w().scene(), "kv_clearing");
    w().wait(1150);
    EXPECT_EQ(w().scene(), "kv_clearing");
    w().wait(100);
    EXPECT_EQ(w().scene(), "kv_safe1");
    EXPECT_TRUE(w().is(trapBaited));
    EXPECT_FALSE(w().is(squirrelCaught));
}

TEST_F(CreekFarTest, TheCaughtSquirrelsCriesStayWithinFullVolume) {
    w().game->userSettings[soundVolume] = 0.5;
    w().set(squirrelCaught);
    w().enter("kv_clearing");
    bool cried = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        w().wait(platform::frameMs);
        for (const char* cry : {"kv_sfx_angrysquirrel", "kv_sfx_angrysquirrel2"}) {
            if (!w().playing(cry)) continue;
            cried = true;
            EXPECT_GT(w().volumeOf(cry), 0.f);
            EXPECT_LE(w().volumeOf(cry), 0.5f);
        }
    }
    EXPECT_TRUE(cried);
}

// ---- The safe

TEST_F(CreekFarTest, TheWiresTakeTheDynamiteOnlyOnceTheSquirrelIsCaught) {
    struct Case {
        bool caught;
        int item;  // 0: empty hand
        std::optional<int> line;
        bool fixed;
    };
    for (const Case& c : {Case{false, 0, 44, false}, Case{false, dynamite, 43, false},
                          Case{true, 0, 114, false}, Case{true, dynamite, std::nullopt, true}}) {
        w().set(squirrelCaught, c.caught);
        w().enter("kv_safe1");
        w().enter("kv_closeup_safewires");
        if (c.item) w().select(c.item);
        tap({480, 320});
        if (c.line) {
            EXPECT_TRUE(w().shows(*c.line)) << c.caught << c.item;
        } else {
            EXPECT_EQ(w().text(), std::nullopt);
        }
        EXPECT_EQ(w().is(dynamiteOnSafe), c.fixed);
        if (c.item) {
            EXPECT_EQ(w().holds(dynamite), !c.fixed);
        }
    }
    // Fixed: the safe shows it, and the wires no longer open.
    w().enter("kv_safe1");
    EXPECT_EQ(w().alphaOf("images/kv_safe1_dynamite.jpg"), 1);
    w().tap(160, 450);
    EXPECT_EQ(w().scene(), "kv_safe1");
    w().tap(360, 200);  // the padlock rattles, then says so
    w().wait(650);
    EXPECT_TRUE(w().shows(176));
}

TEST_F(CreekFarTest, TheBlownSafeOpensUntilBothThingsAreTaken) {
    w().set(safeBlownOpen);
    w().enter("kv_safe2");
    w().tap(800, 200);
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_safe");
    tap({214, 407});
    EXPECT_TRUE(w().holds(oldPhotograph));
    EXPECT_TRUE(w().shows(148));
    w().enter("kv_safe2");
    w().tap(800, 200);
    w().wait(1100);
    tap({694, 369});
    EXPECT_TRUE(w().holds(camera));
    EXPECT_TRUE(w().shows(115));
    w().enter("kv_safe2");
    w().tap(800, 200);
    EXPECT_EQ(w().scene(), "kv_safe2");
}

// ---- The waterfall's bridge

TEST_F(CreekFarTest, TheGearHandleIsFittedAndOneTurnOfTheCrankRaisesTheBridge) {
    w().enter("kv_closeup_bridgecontrols");
    tap({480, 320});
    EXPECT_TRUE(w().shows(77));
    EXPECT_GT(w().busy(), 0);  // the gears rock
    w().wait(1450);
    EXPECT_EQ(w().busy(), 0);
    w().select(gearHandle);
    tap({480, 320});
    EXPECT_TRUE(w().is(gearHandleFitted));
    EXPECT_FALSE(w().holds(gearHandle));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_bridgecontrols_handle.png"), 1);
    w().select(dynamite);  // the crank turns whatever is held
    tap({480, 320});
    EXPECT_TRUE(w().is(bridgeRaised));
    EXPECT_EQ(w().game->removedHints[hintEnterWaterfallCave], 0);
    w().wait(1950);
    EXPECT_EQ(w().scene(), "kv_closeup_bridgecontrols");
    w().wait(100);
    EXPECT_EQ(w().scene(), "kv_waterfall");
    EXPECT_TRUE(w().is(bridgeRaisePlayed));  // saved before it plays
}

TEST_F(CreekFarTest, TheBridgeIsBuiltOnceInTenSeconds) {
    w().set(gearHandleFitted);
    w().set(bridgeRaised);
    w().enter("kv_waterfall");
    EXPECT_TRUE(w().is(bridgeRaisePlayed));
    w().wait(9900);
    EXPECT_GT(w().busy(), 0);
    EXPECT_EQ(w().alphaOf("images/kv_waterfallbridge_12.png"), 1);
    w().wait(150);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().view().x, 0);  // the shaking stopped
    w().enter("kv_waterline");
    EXPECT_EQ(w().alphaOf("images/kv_waterline_smallbridge.png"), 1);
    w().wait(1600);
    w().enter("kv_waterfall");
    EXPECT_EQ(w().alphaOf("images/kv_waterfallbridge_1.png"), 1);
    w().wait(1550);
    EXPECT_EQ(w().busy(), 0);  // only the water's 1500 ms
}

TEST_F(CreekFarTest, TheWalkwayRefusesUntilTheBridgeIsUp) {
    w().enter("kv_waterfall");
    w().wait(1600);
    // A touch that slides onto the walkway is answered too.
    w().touch("began", 700, 270);
    w().touch("moved", 460, 270);
    EXPECT_TRUE(w().shows(78));
    w().touch("ended", 460, 270);
    w().tap(184, 300);
    EXPECT_EQ(w().scene(), "kv_closeup_bridgecontrols");
    w().wait(1100);
    w().set(bridgeRaised);
    w().set(bridgeRaisePlayed);
    w().enter("kv_waterfall");
    w().wait(1600);
    w().tap(184, 300);  // the controls are done with
    EXPECT_EQ(w().scene(), "kv_waterfall");
    w().tap(460, 270);
    EXPECT_EQ(w().scene(), "kv_behindwaterfall");
}

// ---- Behind the waterfall

TEST_F(CreekFarTest, TheToolboxOpensThenGivesTheBattery) {
    w().enter("kv_behindwaterfall");
    w().wait(1300);
    w().select(dynamite);
    w().tap(510, 230);
    EXPECT_TRUE(w().is(waterfallToolboxOpened));
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().scene(), "kv_behindwaterfall");
    w().tap(510, 230);
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_batterybox");
    tap({613, 421});
    EXPECT_TRUE(w().holds(lanternBattery));
    EXPECT_TRUE(w().shows(30));
    w().enter("kv_behindwaterfall");
    w().wait(1300);
    EXPECT_EQ(w().alphaOf("images/kv_behindwaterfall_box2.jpg"), 1);
    w().tap(510, 230);
    EXPECT_EQ(w().scene(), "kv_behindwaterfall");
}

TEST_F(CreekFarTest, DripsFallInThePoolAndOnTheLedgesUntilTheSceneIsLeft) {
    w().enter("kv_behindwaterfall");
    bool drip = false, spray = false;
    for (int t = 0; t < 30000; t += 50) {
        w().wait(50);
        drip = drip || w().playing("kv_sfx_cave_drip");
        spray = spray || w().engine->particles.particleCount() > 0;
    }
    EXPECT_TRUE(drip);
    EXPECT_TRUE(spray);
    w().tap(480, 610);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_waterfall");
    EXPECT_EQ(w().engine->particles.particleCount(), 0u);
    w().wait(5000);
    EXPECT_FALSE(w().playing("kv_sfx_cave_drip"));
}

// ---- The waterline

TEST_F(CreekFarTest, TheLeverFlipIsSavedBeforeItMovesAndItsSpotMovesWithIt) {
    w().enter("kv_waterline");
    w().wait(1600);
    w().tap(666, 118);
    EXPECT_TRUE(w().is(waterlineLeverDown));
    EXPECT_EQ(saved(waterlineLeverDown), "true");
    EXPECT_GT(w().busy(), 0);
    w().wait(1050);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_NEAR(w().alphaOf("images/kv_waterline_goose2r.png"), 0.3f, 1e-4);
    EXPECT_EQ(w().alphaOf("images/kv_waterline_goose1r.png"), 0);
    w().tap(600, 100);  // the lever is no longer there
    EXPECT_TRUE(w().is(waterlineLeverDown));
    w().tap(681, 300);
    EXPECT_FALSE(w().is(waterlineLeverDown));
    EXPECT_EQ(saved(waterlineLeverDown), "false");
    w().wait(1050);
    EXPECT_EQ(w().alphaOf("images/kv_waterline_goose2r.png"), 0);
    w().tap(300, 450);  // the creek
    EXPECT_TRUE(w().shows(139));
}

}  // namespace creek::test
