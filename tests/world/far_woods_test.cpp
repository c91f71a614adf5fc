// The far woods: the geocache under its leaves and the wagon on the bank, the fire pit, the archery target,
// the bike's saddlebag and the code stone, the high paths with the ladder of pipe 4, the gorge and the cliff.
#include "world/kit/drag.h"
#include "world_fixture.h"

namespace creek::test {

namespace {
const std::string leafFile = "images/kv_closeup_geocache_leaf1.jpg";
}  // namespace

class FarWoodsTest : public WorldTest {
  protected:
    void into(const std::string& scene) { w().enter(scene, "fade"); }
    void settle() { w().wait(1100); }
    // At `at`: the empty hand says `line`, `wrong` leaves `step` undone, and `right` does it and is used up.
    void useUp(platform::Point at, int line, int wrong, int right, int step) {
        w().tap(at.x, at.y);
        EXPECT_TRUE(w().shows(line));
        w().select(wrong);
        w().tap(at.x, at.y);
        EXPECT_FALSE(w().is(step));
        w().select(right);
        w().tap(at.x, at.y);
        EXPECT_TRUE(w().is(step));
        EXPECT_FALSE(w().holds(right));
    }

    platform::Ptr<platform::DisplayObject> topAt(float x, float y) {
        const auto p = w().script->designPoint(std::to_string(x), std::to_string(y));
        const auto candidates = w().engine->input.candidatesAt(p.x, p.y);
        return candidates.empty() ? nullptr : candidates.front();
    }
    bool leafAt(float x, float y) {
        auto* image = dynamic_cast<platform::Image*>(topAt(x, y).get());
        return image && image->file == leafFile;
    }
    // Drags the leaf under (x, y) by (dx, dy); returns it.
    platform::DisplayObject* drag(float x, float y, float dx, float dy) {
        w().touch("began", x, y);
        auto* leaf = w().engine->input.focus();
        w().touch("moved", x + dx / 2, y + dy / 2);
        w().touch("moved", x + dx, y + dy);
        w().touch("ended", x + dx, y + dy);
        return leaf;
    }
    // Drags every leaf off the point, to the lower right; returns how many.
    int uncover(float x, float y) {
        int moved = 0;
        while (leafAt(x, y) && moved < 40) {
            drag(x, y, 2000, 2000);
            ++moved;
        }
        return moved;
    }
};

// ---- The geocache and the wagon

TEST_F(FarWoodsTest, TheDigSpotOpensOnlyOnceTheTrackerHasFoundTheCacheAndUntilItIsDugUp) {
    for (auto [located, dugUp, opens] :
         {std::tuple{false, false, false}, {true, false, true}, {true, true, false}}) {
        w().set(geocacheLocated, located);
        w().set(geocacheDugUp, dugUp);
        into("kv_abovecreek1");
        w().tap(80, 300);
        settle();
        EXPECT_EQ(w().scene(), opens ? "kv_closeup_geocache" : "kv_abovecreek1") << located << dugUp;
        EXPECT_EQ(w().text(), std::nullopt);
    }
}

TEST_F(FarWoodsTest, ALeafDraggedAgainstTheEdgesStopsAtEachClamp) {
    into("kv_closeup_geocache");
    ASSERT_TRUE(leafAt(150, 500));
    auto* leaf = drag(150, 500, -3000, -3000);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->x, -80);
    EXPECT_EQ(leaf->y, 28);
    EXPECT_EQ(w().engine->input.focus(), nullptr);  // let go at the end of the touch
    w().tap(leaf->x, leaf->y + 100);                // on top now: the next touch there is its own again
    w().touch("began", -40, 60);
    EXPECT_EQ(w().engine->input.focus(), leaf);
    w().touch("moved", 3000, 3000);
    EXPECT_EQ(leaf->x, 1036);
    EXPECT_EQ(leaf->y, 698);
    w().wait(100);
    EXPECT_NEAR(leaf->xScale, 1.1f, 1e-4);  // lifted while held
    w().touch("ended", 3000, 3000);
    w().wait(100);
    EXPECT_EQ(leaf->xScale, 1);
    EXPECT_FALSE(w().is(geocacheLeavesCleared));  // no leaf touch ever reaches the canister
}

TEST_F(FarWoodsTest, TheFirstTouchOnTheCanisterSweepsTheLeavesAndTheSecondTakesItForTheTracker) {
    w().set(trackerTaken);
    w().select(geocacheTracker);
    w().game->currentInv = "";
    into("kv_closeup_geocache");
    EXPECT_GT(uncover(510, 304), 0);
    EXPECT_FALSE(w().is(geocacheLeavesCleared));
    w().tap(510, 304);
    EXPECT_TRUE(w().is(geocacheLeavesCleared));
    EXPECT_EQ(w().busy(), 1);
    w().wait(1300);
    for (const auto& leaf : w().find(leafFile)->parent()->children()) {
        EXPECT_GE(leaf->x, -50);
        EXPECT_LE(leaf->x, 130);
    }
    w().wait(800);
    EXPECT_EQ(w().busy(), 0);
    w().tap(510, 304);
    EXPECT_TRUE(w().is(geocacheDugUp));
    EXPECT_FALSE(w().holds(geocacheTracker));
    EXPECT_TRUE(w().holds(geocacheCanister));
    EXPECT_TRUE(w().shows(32));
    EXPECT_EQ(w().game->removedHints[hintFindGeocache], 0);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_geocache_canister.jpg"), 1);
    w().wait(5000);
    w().tap(510, 304);
    EXPECT_EQ(w().text(), std::nullopt);

    // The bank shows the dug-out spot, and no lights.
    into("kv_abovecreek1");
    EXPECT_EQ(w().alphaOf("images/kv_abovecreek1_geocache2.jpg"), 1);
    w().wait(3000);
    EXPECT_EQ(w().alphaOf("images/kv_abovecreek1_led2.jpg"), 0);
}

TEST_F(FarWoodsTest, AClearedCacheBlinksOnTheBankAndASecondVisitTakesItAtTheFirstTap) {
    w().set(trackerTaken);
    into("kv_abovecreek1");
    w().wait(1500);
    EXPECT_EQ(w().alphaOf("images/kv_abovecreek1_led3.jpg"), 0);  // still under its leaves
    w().set(geocacheLeavesCleared);
    into("kv_cliff");
    into("kv_abovecreek1");
    w().wait(300);  // the third light is in, 1200 ms into the cycle that began with the scene
    EXPECT_NEAR(w().alphaOf("images/kv_abovecreek1_led3.jpg"), 1, 1e-4);
    w().wait(2000);  // and again one cycle later
    EXPECT_NEAR(w().alphaOf("images/kv_abovecreek1_led3.jpg"), 1, 1e-4);

    into("kv_closeup_geocache");
    EXPECT_EQ(w().find(leafFile), nullptr);
    w().tap(510, 304);
    EXPECT_TRUE(w().holds(geocacheCanister));
}

TEST_F(FarWoodsTest, TheWheelFittedTheWagonRollsDownTheBankOnce) {
    into("kv_closeup_wagon");
    useUp({480, 320}, 91, hatchet, wagonWheel, wagonWheelFitted);
    EXPECT_EQ(w().busy(), 1);
    w().wait(1000);
    EXPECT_EQ(w().scene(), "kv_abovecreek1");
    ASSERT_TRUE(w().is(wagonRolledDown));  // saved before it rolls
    w().wait(900);
    auto body = w().findBuilt("images/kv_abovecreek1_wagonbody.png");
    ASSERT_NE(body, nullptr);
    auto& wagon = *body->parent()->parent();
    EXPECT_EQ(wagon.x, 662);
    w().wait(1200);
    EXPECT_NE(body->parent()->y, 0.f);  // rattling
    EXPECT_GT(w().busy(), 0);
    w().wait(1100);
    EXPECT_EQ(wagon.x, 1100);
    EXPECT_EQ(wagon.y, 1000);
    EXPECT_EQ(body->path.x3, -80);
    // On to the creek, which plays the wagon's arrival there and sends the game back up the bank.
    auto until = [this](const std::function<bool()>& done) {
        for (int waited = 0; waited < 8000 && !done(); waited += 100) w().wait(100);
    };
    until([this] { return w().scene() == "kv_creek3"; });
    EXPECT_EQ(w().scene(), "kv_creek3");
    until([this] { return w().scene() == "kv_abovecreek1" && w().busy() == 0; });
    EXPECT_EQ(w().scene(), "kv_abovecreek1");
    EXPECT_TRUE(w().is(wagonRockByDam));

    into("kv_cliff");  // the creek stands in here
    into("kv_abovecreek1");
    EXPECT_EQ(w().find("images/kv_abovecreek1_wagonbody.png"), nullptr);
    EXPECT_EQ(w().alphaOf("images/kv_abovecreek1_wagon1.jpg"), 0);
    EXPECT_EQ(w().busy(), 0);
    w().tap(533, 321);
    settle();
    EXPECT_EQ(w().scene(), "kv_abovecreek1");
}

// ---- The fire pit

TEST_F(FarWoodsTest, TheColdPitAnswersTheEmptyHandAndTheWaxAndTheGlassLightIt) {
    into("kv_closeup_firepit");
    w().tap(480, 320);
    EXPECT_TRUE(w().shows(7));
    w().select(paraffinWax);
    w().tap(480, 320);
    EXPECT_TRUE(w().is(waxPotOnFire));
    EXPECT_FALSE(w().holds(paraffinWax));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_firepit_brush.png"), 1);
    w().tap(480, 320);
    EXPECT_TRUE(w().shows(4));

    w().select(magnifyingGlass);
    w().tap(480, 320);
    EXPECT_TRUE(w().is(fireLit));
    EXPECT_EQ(w().game->removedHints[hintLightFirePit], 0);
    EXPECT_TRUE(w().holds(magnifyingGlass));  // kept for the photograph and the rocket
    EXPECT_EQ(w().game->currentInv, "");
    EXPECT_EQ(w().busy(), 1);
    w().wait(3100);
    EXPECT_FALSE(w().playing("kv_sfx_fire"));
    w().wait(200);  // 3200 ms: the flames, and the wax bubbling with them
    EXPECT_TRUE(w().playing("kv_sfx_fire"));
    EXPECT_TRUE(w().playing("kv_sfx_boilingwax"));
    EXPECT_TRUE(w().engine->particles.isUpdating());
    w().wait(800);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_GT(w().engine->particles.particleCount(), 0u);

    w().select(magnifyingGlass);
    w().tap(480, 320);
    EXPECT_TRUE(w().shows(6));
    w().game->currentInv = "";
    w().tap(480, 320);  // the brush out of the burning pot
    EXPECT_TRUE(w().is(waxBrushTaken));
    EXPECT_TRUE(w().holds(waxBrush));
    EXPECT_TRUE(w().shows(5));
    w().wait(5000);
    w().tap(480, 320);
    EXPECT_EQ(w().text(), std::nullopt);

    // Left burning: no particles or loops go on; the room lights its own.
    w().game->director.currentScene()->cleanUp();
    EXPECT_EQ(w().engine->particles.particleCount(), 0u);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_firepit_fire.jpg"), 1);
    into("kv_firepit");
    w().wait(1500);
    EXPECT_GT(w().engine->particles.particleCount(), 0u);
    EXPECT_NEAR(w().volumeOf("kv_sfx_fire"), 0.3f * w().game->userSettings[soundVolume].number(), 1e-3);
}

TEST_F(FarWoodsTest, EachVesselPutsTheFireOutAndEmptiesWhatItHeld) {
    struct Case {
        int full, empty;
        std::vector<int> cleared, kept;
    };
    const std::vector<Case> cases = {
        {vaseOfWater, repairedVase, {vaseHoldsWater}, {sodaBottleHoldsWater}},
        {vaseOfSugarWater,
         repairedVase,
         {vaseHoldsWater, vaseHoldsMapleSugar, sugarWaterMadeAtTree},
         {sodaBottleHoldsWater}},
        {sodaBottleOfWater, emptySodaBottle, {sodaBottleHoldsWater}, {vaseHoldsWater, vaseHoldsMapleSugar}},
    };
    for (const auto& c : cases) {
        for (int slot : {vaseHoldsWater, vaseHoldsMapleSugar, sugarWaterMadeAtTree, sodaBottleHoldsWater})
            w().set(slot);
        w().set(fireLit, false);
        w().set(waxPotOnFire);
        into("kv_cliff");
        into("kv_closeup_firepit");
        w().select(c.full);
        w().tap(480, 320);  // on a cold fire: the wrong-item line
        EXPECT_TRUE(w().holds(c.full));
        EXPECT_TRUE(w().is(c.cleared.front()));

        w().set(fireLit);
        into("kv_firepit");
        into("kv_closeup_firepit");
        w().wait(500);
        ASSERT_GT(w().engine->particles.particleCount(), 0u);
        const int place = w().place(c.full);
        w().select(c.full);
        w().tap(480, 320);
        EXPECT_FALSE(w().is(fireLit));
        EXPECT_EQ(w().place(c.empty), place) << c.full;  // in its place in the satchel
        for (int slot : c.cleared) EXPECT_FALSE(w().is(slot)) << c.full << " " << slot;
        for (int slot : c.kept) EXPECT_TRUE(w().is(slot)) << c.full << " " << slot;
        EXPECT_EQ(w().engine->particles.particleCount(), 0u);
        EXPECT_EQ(w().busy(), 0);
        EXPECT_EQ(w().alphaOf("images/kv_closeup_firepit_pot.jpg"), 1);  // the pot stays
        w().wait(1100);
        EXPECT_FALSE(w().playing("kv_sfx_fire"));
        EXPECT_FALSE(w().playing("kv_sfx_boilingwax"));
        w().game->inv.clear();
    }
}

// ---- The archery target

TEST_F(FarWoodsTest, TheBowsShotLetsTheBuckleSlideDownAndTheFirstTapAnywhereTakesIt) {
    w().game->updateInventory(brokenBowAndArrow);
    w().game->updateInventory(bowAndArrow);  // in the satchel, its bar settled, before the visit
    w().wait(2000);
    into("kv_woods8");
    EXPECT_EQ(w().busy(), 1);  // until the water runs, 1500 ms in
    w().wait(600);
    w().tap(160, 150);
    EXPECT_TRUE(w().shows(98));
    w().select(brokenBowAndArrow);
    w().tap(160, 150);
    EXPECT_NE(w().text(), w().message(98));
    w().select(bowAndArrow);
    w().tap(160, 150);
    EXPECT_EQ(w().game->currentInv, "");
    EXPECT_EQ(w().busy(), 1);
    EXPECT_FALSE(w().is(harnessBuckleTaken));  // nothing saved by the shot
    w().wait(5200);
    w().tap(480, 610);  // still sliding: ignored
    EXPECT_EQ(w().scene(), "kv_woods8");
    w().wait(200);
    EXPECT_EQ(w().busy(), 0);
    w().tap(480, 610);  // on the back strip: it takes the buckle, and does not leave
    EXPECT_TRUE(w().is(harnessBuckleTaken));
    EXPECT_TRUE(w().holds(harnessBuckle));
    EXPECT_FALSE(w().holds(bowAndArrow));
    EXPECT_TRUE(w().shows(97));
    EXPECT_EQ(w().game->removedHints[hintGetBuckleFromTarget], 0);
    EXPECT_EQ(w().alphaOf("images/kv_woods8_target2.png"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_woods8_rope.png"), 0);
    w().wait(100);
    EXPECT_EQ(w().scene(), "kv_woods8");

    w().wait(5000);
    w().tap(160, 150);  // the target answers no more
    EXPECT_EQ(w().text(), std::nullopt);
    w().tap(800, 240);
    settle();
    EXPECT_EQ(w().scene(), "kv_biketree");
}

// ---- The bike and the lookout

TEST_F(FarWoodsTest, TheSaddlebagOpensWithTheFirstTapAndIsSearchedInItsCloseUp) {
    into("kv_biketree");
    w().tap(240, 280);
    EXPECT_TRUE(w().is(saddlebagOpened));
    EXPECT_TRUE(w().playing("kv_sfx_open_saddlebag"));
    EXPECT_EQ(w().alphaOf("images/kv_biketree_saddlebag1.jpg"), 1);
    w().wait(100);
    EXPECT_EQ(w().scene(), "kv_biketree");
    w().tap(240, 280);
    settle();
    ASSERT_EQ(w().scene(), "kv_closeup_saddlebag");
    w().tap(411, 412);
    EXPECT_TRUE(w().holds(handCrank));
    EXPECT_TRUE(w().shows(15));
    into("kv_biketree");
    EXPECT_EQ(w().alphaOf("images/kv_biketree_saddlebag2.jpg"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_biketree_saddlebag1.jpg"), 0);
    w().tap(240, 280);
    EXPECT_TRUE(w().shows(213));
}

TEST_F(FarWoodsTest, TheCodeStoneTakesOnlyThePaperAndThenAnswersNoMore) {
    into("kv_closeup_codestone");
    useUp({480, 320}, 95, jewelryPliers, foldedPaper, paperOnCodeStone);
    EXPECT_EQ(w().game->removedHints[hintFindMusicCode], 0);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_codestone_paper.jpg"), 1);
    w().wait(5000);
    w().tap(480, 320);
    EXPECT_EQ(w().text(), std::nullopt);

    // The pliers' spot goes with the pliers; the stone stays reachable under it.
    w().set(pliersTaken);
    into("kv_lookout");
    EXPECT_EQ(w().alphaOf("images/kv_lookout_paper.jpg"), 1);
    w().tap(700, 352);
    settle();
    EXPECT_EQ(w().scene(), "kv_closeup_codestone");
}

// ---- The high paths

TEST_F(FarWoodsTest, TheLadderOfPipeFourWorksAtAnyTimeAndAnArrivalClearsItsSlot) {
    for (bool visited : {false, true}) {
        w().set(tunnelSystemVisited, visited);
        w().set(arrivingFromTunnel, visited);  // up out of the pipe the second time
        into("kv_highpath4");
        EXPECT_FALSE(w().is(arrivingFromTunnel));
        EXPECT_EQ(w().game->userSettings[mapTile], 72);
        w().tap(810, 200);
        EXPECT_TRUE(w().playing("kv_sfx_metalrungs"));
        EXPECT_EQ(w().scene(), "kv_tunnelsystem");
        EXPECT_EQ(w().game->gameData[tunnelEntryPipe], 0);  // pipe 4, noted and taken by the hub at once
        w().wait(12000);
    }
}

TEST_F(FarWoodsTest, TheStonePanelOpensInPlaceThenLeadsToTheWing) {
    into("kv_highpath3");
    w().tap(260, 380);
    EXPECT_TRUE(w().is(stonePanelOpened));
    EXPECT_EQ(w().alphaOf("images/kv_highpath3_wing.jpg"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_highpath3_stonedoor.jpg"), 0);
    w().tap(260, 380);
    settle();
    ASSERT_EQ(w().scene(), "kv_closeup_buriedwing");
    w().tap(523, 328);
    EXPECT_TRUE(w().holds(goldenWing));
    into("kv_highpath3");
    EXPECT_EQ(w().alphaOf("images/kv_highpath3_wing.jpg"), 0);
    w().tap(260, 380);
    settle();
    EXPECT_EQ(w().scene(), "kv_highpath3");
}

// ---- The gorge and the cliff

TEST_F(FarWoodsTest, TheHatchetFellsTheBeaverTreeWhichFallsAcrossTheGorgeOnTheNextEntry) {
    into("kv_beavertree");
    w().tap(200, 240);
    EXPECT_TRUE(w().shows(11));
    auto cloud = w().find("images/kv_cloud1.png");
    const float from = cloud->x;
    w().wait(1000);
    EXPECT_NEAR(cloud->x - from, 0.6f * 60, 1);  // drifting
    w().tap(700, 240);
    settle();
    ASSERT_EQ(w().scene(), "kv_closeup_beavertree");
    useUp({480, 320}, 10, mapleTap, hatchet, beaverTreeChopped);
    EXPECT_EQ(w().game->removedHints[hintCrossGorge], 0);
    w().wait(450);
    EXPECT_GT(w().view().x, 0.f);  // the first blow jolts the close-up
    w().wait(4200 - 450 + 100);
    ASSERT_EQ(w().scene(), "kv_beavertree");
    EXPECT_TRUE(w().is(beaverTreeFallPlayed));  // saved before it falls
    EXPECT_EQ(w().busy(), 1);                   // the scene change's, not the fall's
    settle();
    auto tree = w().find("images/kv_beavertree_tree.png");
    w().wait(2800);
    EXPECT_NEAR(tree->rotation, -45.4f, 0.05f);
    EXPECT_NEAR(w().alphaOf("images/kv_beavertree_shadow.jpg"), 1, 1e-4);
    w().tap(200, 240);
    EXPECT_TRUE(w().playing("kv_sfx_crosstree"));
    settle();
    ASSERT_EQ(w().scene(), "kv_acrossgorge");
    w().tap(480, 320);
    settle();
    w().tap(423, 344);
    EXPECT_TRUE(w().holds(gearHandle));
    into("kv_acrossgorge");
    w().tap(480, 320);
    settle();
    EXPECT_EQ(w().scene(), "kv_acrossgorge");
}

TEST_F(FarWoodsTest, TheBuckleRigsTheRopeWhichThenLeadsDownTheCliffAndBack) {
    into("kv_cliff");
    w().tap(670, 240);
    settle();
    ASSERT_EQ(w().scene(), "kv_closeup_rope");
    useUp({480, 320}, 57, bowAndArrow, harnessBuckle, ropeRigged);
    EXPECT_EQ(w().busy(), 1);
    w().wait(2550);
    EXPECT_EQ(w().scene(), "kv_cliff");
    settle();
    EXPECT_EQ(w().alphaOf("images/kv_cliff_rope.jpg"), 1);
    w().tap(670, 240);
    EXPECT_TRUE(w().playing("kv_sfx_climbrope"));
    settle();
    ASSERT_EQ(w().scene(), "kv_cliffface");
    w().tap(420, 320);
    settle();
    w().tap(473, 287);
    EXPECT_TRUE(w().holds(poisonousMushroom));
    EXPECT_TRUE(w().shows(13));
    EXPECT_EQ(w().game->removedHints[hintPickCliffMushroom], 0);
    into("kv_cliffface");
    EXPECT_EQ(w().alphaOf("images/kv_cliffface_mushroom.jpg"), 0);
    w().tap(800, 300);
    settle();
    EXPECT_EQ(w().scene(), "kv_cliff");
}

}  // namespace creek::test
