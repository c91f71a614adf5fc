// The forest gate, its close-up, the stairs and flood beacon 1.
#include "world_fixture.h"

namespace creek::test {

// The tests read each wing's corner offsets through this fixture, so they check how the gate is
// drawn as well as what is saved.
class GateTest : public WorldTest {
  protected:
    // The side, "left" or "right", becomes part of the image name. The gate scene has to be on
    // view first, because the result of find is dereferenced unchecked.
    platform::CornerOffsets wing(const char* side) {
        return w().find(std::string("images/kv_outsidegate_") + side + "gate.png")->path;
    }
};

TEST_F(GateTest, EmptyHandWobblesTheGateAndItsLineComesAfter2500Ms) {
    w().enter("kv_closeup_forestgate");
    w().tap(480, 320);
    EXPECT_TRUE(w().playing("kv_sfx_locked_gate"));
    w().wait(1000);
    w().tap(480, 320);  // ignored while it springs back
    // That makes 2350 ms since the first tap, and the next wait brings it to 2550. Had the second
    // tap restarted the wobble, input would still be held then.
    w().wait(1350);
    EXPECT_GT(w().busy(), 0);
    EXPECT_EQ(w().text(), std::nullopt);
    w().wait(200);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_TRUE(w().shows(129));
    auto left = w().find("images/kv_closeup_forestgate_leftgate.png");
    EXPECT_NEAR(left->path.y4, 0, 1);
    EXPECT_NEAR(w().find("images/kv_closeup_forestgate_keycover.png")->rotation, 0, 1);
}

TEST_F(GateTest, AnyItemButTheKeyIsWrongAndTheKeyStays) {
    // The key is carried but not selected, so the check below shows that the item in hand decides,
    // not what the satchel holds.
    w().game->updateInventory(gateKey);
    w().enter("kv_closeup_forestgate");
    w().select(canOpener);
    w().tap(480, 320);
    ASSERT_TRUE(w().text());
    EXPECT_FALSE(w().shows(129));
    EXPECT_TRUE(w().holds(gateKey));
    EXPECT_FALSE(w().is(forestGateUnlocked));
}

TEST_F(GateTest, TheKeyUnlocksTheGateWhichSwingsOpenOnceBackAtTheGate) {
    w().enter("kv_closeup_forestgate");
    w().select(gateKey);
    w().tap(480, 320);
    // Flag, satchel and hint are checked before any wait: they change at the tap, which the quit
    // test below relies on.
    EXPECT_TRUE(w().is(forestGateUnlocked));
    EXPECT_FALSE(w().holds(gateKey));
    EXPECT_EQ(w().game->removedHints[hintOpenForestGate], 0);
    w().wait(1450);
    EXPECT_EQ(w().scene(), "kv_closeup_forestgate");
    w().wait(100);
    EXPECT_EQ(w().scene(), "kv_outsidegate");  // by itself, with "fade"
    EXPECT_TRUE(w().is(gateOpenPlayed));
    // The scene changed 1450 to 1550 ms after the tap, so it is now 3850 to 3950 ms old, and 4000
    // to 4100 after the next wait.
    w().wait(3850);
    EXPECT_GT(w().busy(), 0);  // the opening holds input until 4000 ms after the gate scene was built
    w().wait(150);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_NEAR(wing("left").x3, -80, 0.5);
    EXPECT_NEAR(wing("right").y2, -35, 0.5);
    w().tap(630, 290);
    EXPECT_EQ(w().scene(), "kv_stairs");
}

TEST_F(GateTest, QuitDuringTheUnlockPlaysTheOpeningOnTheNextVisitAndOnlyOnce) {
    w().enter("kv_closeup_forestgate");
    w().select(gateKey);
    w().tap(480, 320);
    // Well short of the 1450 ms the close-up lasts, so the unlocking is saved but the opening has
    // not been played.
    w().wait(700);
    relaunch();
    w().enter("kv_outsidegate");
    EXPECT_GT(w().busy(), 0);
    w().wait(600);
    EXPECT_TRUE(w().playing("kv_sfx_opengate"));
    w().wait(3500);
    EXPECT_EQ(w().busy(), 0);

    w().enter("kv_frontofhouse");
    EXPECT_EQ(w().alphaOf("images/kv_frontofhouse_gateclosed.jpg"), 0);
    w().enter("kv_outsidegate");
    EXPECT_EQ(w().busy(), 0);  // drawn open at once
    // The tolerance is tighter than after the animated opening, since the wings are placed at
    // their end position directly.
    EXPECT_NEAR(wing("left").x4, -80, 0.01);
    EXPECT_NEAR(wing("right").x1, 120, 0.01);
}

TEST_F(GateTest, LockedGateLeadsIntoItsCloseUp) {
    w().enter("kv_outsidegate");
    EXPECT_FALSE(wing("left").any());
    w().tap(630, 290);
    EXPECT_EQ(w().scene(), "kv_closeup_forestgate");
}

TEST_F(GateTest, BlueLightAndBackgroundFollowFloodBeacon2) {
    w().enter("kv_stairs");
    EXPECT_TRUE(w().find("images/kv_stairs_bg.jpg"));
    w().tap(180, 100);
    EXPECT_TRUE(w().shows(22));
    w().set(floodBeaconHit);
    // The flag was set with the stairs on view, so they are left and entered again to be built
    // with it.
    w().enter("kv_outsidegate");
    w().enter("kv_stairs");
    EXPECT_TRUE(w().find("images/kv_stairs_bg2.jpg"));
    w().tap(180, 100);
    EXPECT_TRUE(w().shows(189));
    EXPECT_EQ(w().game->userSettings[mapTile], 14);
}

TEST_F(GateTest, TheKnobRattlesUntilFloodBeacon2IsHitWhateverIsSelected) {
    w().enter("kv_closeup_floodbeacon1");
    w().select(tabbyCat);
    w().tap(480, 320);
    EXPECT_GT(w().busy(), 0);
    w().wait(450);
    EXPECT_EQ(w().text(), std::nullopt);  // no wrong-item line
    w().wait(100);
    EXPECT_TRUE(w().shows(174));
    EXPECT_EQ(w().busy(), 0);
    EXPECT_FALSE(w().is(beaconPanelOpened));
}

TEST_F(GateTest, ThePanelOpensHoldingInputThenTheWheelIsTaken) {
    w().set(floodBeaconHit);
    w().enter("kv_closeup_floodbeacon1");
    w().tap(480, 320);
    EXPECT_TRUE(w().is(beaconPanelOpened));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_floodbeacon1_wheel.jpg"), 1);
    // The panel's fall ends between 2350 and 2450 ms after the tap.
    w().wait(2350);
    EXPECT_GT(w().busy(), 0);  // the back button is not taken before the panel has dropped
    w().wait(100);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().text(), std::nullopt);

    w().enter("kv_stairs");
    EXPECT_EQ(w().alphaOf("images/kv_stairs_panel1.jpg"), 1);
    w().enter("kv_closeup_floodbeacon1");
    EXPECT_EQ(w().alphaOf("images/kv_closeup_floodbeacon1_panel.jpg"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_floodbeacon1_wheel.jpg"), 1);
    // The same spot now takes the wheel, because the panel was saved as open on the first tap.
    w().tap(480, 320);
    EXPECT_TRUE(w().is(wagonWheelTaken));
    EXPECT_TRUE(w().holds(wagonWheel));
    EXPECT_TRUE(w().shows(23));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_floodbeacon1_wheel.jpg"), 0);
    w().wait(6000);
    w().tap(480, 320);
    EXPECT_EQ(w().game->inv.size(), 1);
    EXPECT_EQ(w().text(), std::nullopt);
}

TEST_F(GateTest, OnceTheWheelIsTakenThePanelPassesTapsToTheStairs) {
    w().set(floodBeaconHit);
    w().set(beaconPanelOpened);
    w().set(wagonWheelTaken);
    w().enter("kv_stairs");
    EXPECT_EQ(w().alphaOf("images/kv_stairs_panel2.jpg"), 1);
    w().tap(120, 400);  // on the panel only: nothing
    EXPECT_EQ(w().scene(), "kv_stairs");
    EXPECT_EQ(w().busy(), 0);
    w().tap(300, 300);  // where the panel lies over the stairs up
    // Either the woods are already the current scene or their name has been logged, so the check
    // does not depend on how far the change has got.
    EXPECT_TRUE(w().scene() == "kv_woods1" || w().system.logged("\"kv_woods1\""));
}

TEST_F(GateTest, BeaconPanelLeadsIntoItsCloseUpUntilTheWheelIsTaken) {
    // With no flag set the panel's spot leads in, even before flood beacon 2 is hit; the same
    // point does nothing in the test above.
    w().enter("kv_stairs");
    w().tap(120, 400);
    EXPECT_EQ(w().scene(), "kv_closeup_floodbeacon1");
}

}  // namespace creek::test
