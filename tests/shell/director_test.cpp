/*
 * Drives the director through a TestGame with small test scenes, checking how it fits the design
 * space, swaps scenes and shows inventory pop-ups. A scene change builds the new scene in nextView
 * while the old one stays in currentView, and a later frame swaps them. Transitions hold input
 * through the game's busy count, so the tests advance the clock past each one before they ask for
 * the next. Return scene, resume scene, close-up flag and selected item live in the game and are
 * read back from there.
 */
#include "shell/director.h"

#include <gtest/gtest.h>

#include "shell/scene.h"
#include "shell_fixture.h"
#include "test_scenes.h"

namespace creek::test {
namespace {

// The scale is the smaller of the two ratios and the rest is split into equal margins. For
// 1920x1080 it is 1080 / 640 = 1.6875, the picture is 1620 wide and x is (1920 - 1620) / 2 = 150.
// For 1024x768 the width decides: the picture is 682.67 high and y is 42.67, while yShift holds
// the whole number 42.
TEST(DirectorFit, FitsTheDesignSpaceToTheScreen) {
    struct Case {
        float width, height, scale, x, y, yShift;
    };
    for (const Case& c :
         {Case{1024, 768, 1024.f / 960, 0, (768 - 640 * (1024.f / 960)) / 2, 42},
          Case{1920, 1080, 1.6875f, 150, 0, 0}, Case{960, 640, 1, 0, 0, 0}, Case{960, 720, 1, 0, 40, 40}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TestGame t({.size = {c.width, c.height}});
        const auto& view = *t.director().directorView;
        EXPECT_FLOAT_EQ(view.xScale, c.scale);
        EXPECT_FLOAT_EQ(view.yScale, c.scale);
        EXPECT_FLOAT_EQ(view.x, c.x);
        EXPECT_NEAR(view.y, c.y, 1e-4);
        EXPECT_FLOAT_EQ(t.game->yShift, c.yShift);
        // The far corner of the design space tests scale and offset together; mapping it back must
        // give the design height again.
        const auto corner = t.director().designToDevice({960, 640});
        EXPECT_NEAR(corner.x, c.x + 960 * c.scale, 1e-3);
        EXPECT_NEAR(t.director().deviceToDesign(corner).y, 640, 1e-3);
    }
    EXPECT_NEAR(fitDesignSpace(1024, 768).y, 42.6667, 1e-3);
}

TEST(DirectorLayers, AreNamedAndStackedBottomToTop) {
    TestGame t;
    auto& d = t.director();
    ASSERT_EQ(d.directorView->numChildren(), 4u);
    const char* names[] = {"currentView", "nextView", "effectView", "invPopUpView"};
    // Child order is drawing order, so a layer created out of turn would cover the wrong ones.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(d.directorView->child(i)->name, names[i]);
    EXPECT_EQ(d.directorView->name, "directorView");
    EXPECT_EQ(d.sceneName(), "main");
    EXPECT_EQ(d.currentView->numChildren(), 1u);  // the guard until the first scene
}

// Starts each test in kv_room with the change finished; a busy count left above 0 would make the
// director drop the test's own request.
class ChangeScene : public ::testing::Test {
  protected:
    void SetUp() override { t.goTo("kv_room"); }
    Game& game() { return *t.game; }
    TestGame t;
};

TEST_F(ChangeScene, CutShowsTheSceneOnALaterFrame) {
    auto& d = t.director();
    EXPECT_EQ(d.currentScene()->moduleName(), "kv_room");
    EXPECT_EQ(d.currentView->numChildren(), 1u);
    EXPECT_EQ(game().busy, 0);

    d.changeScene("kv_room2");
    EXPECT_EQ(game().busy, 1);
    // The name moves to the new scene at once, while currentScene() keeps giving the old one until
    // the swap.
    EXPECT_EQ(d.sceneName(), "kv_room2");
    EXPECT_EQ(d.currentScene()->moduleName(), "kv_room");  // still shown until the swap
    EXPECT_EQ(d.nextView->numChildren(), 1u);
    t.advance(platform::frameMs);
    EXPECT_EQ(d.currentScene()->moduleName(), "kv_room2");
    EXPECT_EQ(d.nextView->numChildren(), 0u);
    EXPECT_EQ(game().busy, 0);
}

TEST_F(ChangeScene, SameSceneInAnyCaseIsIgnored) {
    // The count of builds shows that the scene was not even rebuilt, which the unchanged name
    // alone would not tell.
    const auto count = builds(game()).size();
    t.director().changeScene("KV_Room", "fade");
    EXPECT_EQ(game().busy, 0);
    EXPECT_EQ(t.director().sceneName(), "kv_room");
    EXPECT_EQ(builds(game()).size(), count);
}

TEST_F(ChangeScene, ARequestDuringATransitionIsDropped) {
    game().busy = 2;  // a scene's own hold
    t.director().changeScene("kv_room2");
    // A dropped request must leave the holder's count as it was; adding to it or clearing it would
    // upset the scene that set it.
    EXPECT_EQ(game().busy, 2);
    EXPECT_EQ(t.director().sceneName(), "kv_room");
    game().busy = 0;

    t.director().changeScene("kv_room2", "fade");
    t.director().changeScene("kv_intro");
    // Long enough for the fade to end. The second request is neither queued nor built, so the last
    // build is still kv_room2.
    t.advance(1100);
    EXPECT_EQ(t.director().currentScene()->moduleName(), "kv_room2");
    EXPECT_EQ(game().busy, 0);
    EXPECT_EQ(builds(game()).back().scene, "kv_room2");
}

TEST_F(ChangeScene, UnknownSceneChangesNothing) {
    // An accepted change to a scene that is no close-up clears the selected item, so its survival
    // shows that the name was refused before anything was touched.
    game().currentInv = "hatchet";
    t.director().changeScene("kv_nowhere", "fade");
    EXPECT_EQ(game().busy, 0);
    EXPECT_EQ(game().currentInv, "hatchet");
    EXPECT_EQ(t.director().sceneName(), "kv_room");
    EXPECT_FALSE(t.director().isKnownScene("kv_nowhere"));
    ASSERT_FALSE(t.system.lines.empty());
    EXPECT_NE(t.system.lines.back().find("kv_nowhere"), std::string::npos);
}

TEST_F(ChangeScene, KeepsReturnSceneResumeSceneAndCloseUpFlag) {
    struct Case {
        const char* name;
        bool setsReturn, setsResume, closeUp;
    };
    // The name decides each flag, and not by a plain prefix: kv_closeup_bottlecaps is no close-up
    // though its name says so, and mainmenu becomes the return scene but not the resume scene.
    for (const Case& c : {
             Case{"kv_intro", true, true, false},
             Case{"kv_closeup_thing", true, false, true},
             Case{"kv_closeup_geocachetracker", true, false, true},
             Case{"kv_closeup_geneva1", true, false, true},
             Case{"kv_closeup_bottlecaps", true, false, false},
             Case{"hints", false, false, false},
             Case{"map", false, false, false},
             Case{"kv_geocachetracker", false, false, false},
             Case{"journal_page1", false, false, false},
             Case{"mainmenu", true, false, false},
             Case{"hqg", true, false, false},
             Case{"kv_storycreek", true, false, false},
             Case{"kv_ending", true, false, false},
         }) {
        SCOPED_TRACE(c.name);
        // Puts kv_room2 into both the return and the resume scene, the value expected wherever a
        // row sets neither.
        t.goTo("kv_room2");
        // Starts from the opposite of the expected flag, so a change that leaves it alone fails
        // the row.
        game().isCloseUp = !c.closeUp;
        t.director().changeScene(c.name);
        EXPECT_EQ(game().returnScene, c.setsReturn ? c.name : "kv_room2");
        EXPECT_EQ(game().userSettings[lastRoomScene].text(), c.setsResume ? c.name : "kv_room2");
        EXPECT_EQ(game().isCloseUp, c.closeUp);
        // The next scene is built after the bookkeeping, so it sees it.
        const auto& built = builds(game()).back();
        EXPECT_EQ(built.scene, c.name);
        EXPECT_EQ(built.returnScene, game().returnScene);
        EXPECT_EQ(built.isCloseUp, c.closeUp);
        // Lets the cut finish, bringing busy back to 0 before the next row asks for a scene.
        t.advance(platform::frameMs);
    }
    // The resume scene is saved at once.
    t.goTo("kv_intro");
    EXPECT_EQ(t.dir.read("userdata.txt").substr(0, 1), "f");
    // The newlines on both sides make this match a whole line, not part of a longer name.
    EXPECT_NE(t.dir.read("userdata.txt").find("\nkv_intro\n"), std::string::npos);
}

TEST_F(ChangeScene, ACloseUpKeepsTheSelectedItem) {
    game().currentInv = "hatchet";
    t.goTo("kv_closeup_thing");
    EXPECT_EQ(game().currentInv, "hatchet");
    t.goTo("kv_room2");
    EXPECT_EQ(game().currentInv, "");
}

TEST_F(ChangeScene, ThrowsTheOldSceneAwayAtTheSwap) {
    auto& d = t.director();
    d.changeScene("kv_room2", "fade");
    // Kept to compare addresses: after the swap the old scene is gone and this pointer must not be
    // followed.
    Scene* old = d.currentScene();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->moduleName(), "kv_room");
    EXPECT_FALSE(old->view->isRemoved());  // on screen while the new one fades in
    t.advance(1100);
    EXPECT_NE(d.currentScene(), old);
    EXPECT_EQ(d.currentView->numChildren(), 1u);
}

// The 5 ms timer fires within the first 50 ms. The 500 ms one is still waiting when the room is
// left, and the 1000 ms that follow would set it off had it outlived the scene.
TEST_F(ChangeScene, SceneTimersEndWithTheVisit) {
    int fired = 0;
    t.director().currentScene()->after(500, [&] { ++fired; });
    t.director().currentScene()->after(5, [&] { ++fired; });
    t.advance(50);
    t.goTo("kv_room2");
    t.advance(1000);
    EXPECT_EQ(fired, 1);
}

class InventoryPop : public ChangeScene {};

TEST_F(InventoryPop, OpensWithAZoomThatHoldsInput) {
    auto& d = t.director();
    d.showInventoryPop("inventorypop_2");
    EXPECT_EQ(game().currentInventoryPop, "inventorypop_2");
    EXPECT_EQ(game().busy, 1);
    EXPECT_FLOAT_EQ(d.invPopUpView->x, 480);
    EXPECT_FLOAT_EQ(d.invPopUpView->xScale, 0.8f);
    EXPECT_FLOAT_EQ(d.invPopUpView->alpha, 0);
    ASSERT_NE(d.inventoryPop(), nullptr);
    // The two steps bracket the end of the zoom: input is still held at 1480 ms and free at 1520
    // ms.
    t.advance(1480);
    EXPECT_EQ(game().busy, 1);
    t.advance(40);
    EXPECT_EQ(game().busy, 0);
    EXPECT_FLOAT_EQ(d.invPopUpView->xScale, 1);
    EXPECT_FLOAT_EQ(d.invPopUpView->alpha, 1);

    d.showInventoryPop("INVENTORYPOP_2");  // the open one: nothing happens
    EXPECT_EQ(game().busy, 0);
    EXPECT_EQ(popUpOpenings(game()), 1);
}

// With a pop-up already open the new one skips the fade and starts at full alpha, but it still
// zooms from 0.8 and holds input.
TEST_F(InventoryPop, ReplacingShowsTheNewOneAtOnce) {
    auto& d = t.director();
    d.showInventoryPop("inventorypop_2");
    t.advance(1600);
    d.showInventoryPop("inventorypop_3");
    EXPECT_EQ(game().currentInventoryPop, "inventorypop_3");
    EXPECT_FLOAT_EQ(d.invPopUpView->alpha, 1);
    EXPECT_FLOAT_EQ(d.invPopUpView->xScale, 0.8f);
    EXPECT_EQ(d.invPopUpView->numChildren(), 1u);
    EXPECT_EQ(d.inventoryPop()->moduleName(), "inventorypop_3");
    EXPECT_EQ(game().busy, 1);
    // Rebuilt on each opening; what lasts the run lives in the run state.
    t.advance(1600);
    d.hideInventoryPop();
    t.advance(500);
    d.showInventoryPop("inventorypop_2");
    // Three openings in all: the first, the replacement, and inventorypop_2 once more after
    // hiding.
    EXPECT_EQ(popUpOpenings(game()), 3);
}

TEST_F(InventoryPop, HidingFadesOutAndHoldsInputEvenWithNoneOpen) {
    auto& d = t.director();
    d.hideInventoryPop();
    EXPECT_EQ(game().busy, 1);
    // The fade ends between 380 and 420 ms, and it runs its full time even though nothing is
    // shown.
    t.advance(380);
    EXPECT_EQ(game().busy, 1);
    t.advance(40);
    EXPECT_EQ(game().busy, 0);

    d.showInventoryPop("inventorypop_2");
    t.advance(1600);
    d.hideInventoryPop();
    // The name is cleared as hiding starts; the pop-up itself leaves its layer only when the fade
    // is over.
    EXPECT_EQ(game().currentInventoryPop, "");
    t.advance(420);
    EXPECT_EQ(d.invPopUpView->numChildren(), 0u);
    EXPECT_EQ(d.inventoryPop(), nullptr);
    EXPECT_FLOAT_EQ(d.invPopUpView->alpha, 0);
}

TEST_F(InventoryPop, ASceneChangeTakesThePopUpButKeepsItsName) {
    auto& d = t.director();
    d.showInventoryPop("inventorypop_2");
    t.advance(1600);
    t.goTo("kv_room2");
    EXPECT_EQ(d.invPopUpView->numChildren(), 0u);
    // A name left in currentInventoryPop is therefore no sign that a pop-up is on screen; the
    // layer is already empty here.
    EXPECT_EQ(game().currentInventoryPop, "inventorypop_2");
    d.showInventoryPop("inventorypop_14");  // no such module
    EXPECT_EQ(game().busy, 0);
}

}  // namespace
}  // namespace creek::test
