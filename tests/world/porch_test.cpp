// Geneva's house: the scene in front of it, the lost-cat sign, the porch with her three gifts, the empty
// porch and the take close-ups.
#include "world_fixture.h"

namespace creek::test {

namespace {

constexpr platform::Point geneva{370, 340};
constexpr platform::Point opener{775, 449};
constexpr platform::Point signCan{625, 431};

// The frame clip whose first frame draws `firstFrame`, if the scene holds one.
Clip* clipOf(const platform::Group& group, const std::string& firstFrame) {
    // The search is depth first in child order, so the first match wins; groups nested in the
    // scene are searched through the recursion below.
    for (const auto& child : group.children()) {
        if (auto* clip = dynamic_cast<Clip*>(child.get())) {
            // The cast yields null when the first child is not an image, so a clip of another kind
            // is passed over instead of being misread.
            auto* image = dynamic_cast<const platform::Image*>(clip->child(0).get());
            if (image && image->file == firstFrame) return clip;
        }
        if (auto* inner = dynamic_cast<platform::Group*>(child.get()))
            if (auto* found = clipOf(*inner, firstFrame)) return found;
    }
    // Null tells the caller the clip is not there, which the first porch test relies on before the
    // clips are made.
    return nullptr;
}

// The frame a clip shows (1-based), 0 when none.
int shownFrame(const Clip& clip) {
    // The index counts from 0 and the result from 1: with children 0 and 1 hidden and child 2
    // visible, the answer is 3. That leaves 0 free to mean that no frame is visible.
    for (std::size_t i = 0; i < clip.numChildren(); ++i)
        if (clip.child(i)->isVisible) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

// There is no SetUp here, so each test picks its own scene. Slots are set before entering the
// scene that is expected to show them.
class PorchTest : public WorldTest {
  protected:
    // Onto the porch and past its first 1500 ms, when it takes input.
    void enterPorch() {
        w().enter("kv_genevasporch", "fade");
        // Entering already takes 1000 ms for the fade, so 500 more reaches the 1500 ms mark.
        w().wait(500);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on, though
        // it is marked as failed.
        ASSERT_EQ(w().busy(), 0);
    }
    void setAll(std::initializer_list<int> slots) {
        for (int slot : slots) w().set(slot);
    }
    void tapBack() { w().run("tap-image images/backbutton@4x.jpg"); }
    // Builds the name of the first frame, so "sad" looks for images/kv_genevasad_01.jpg. The scene
    // keeps ownership of the clip, so look it up again after entering a scene or launching.
    Clip* clip(const std::string& mood) { return clipOf(w().view(), "images/kv_geneva" + mood + "_01.jpg"); }
};

TEST_F(PorchTest, ThePorchTakesNoInputUntilHerClipsAreMade) {
    w().enter("kv_genevasporch", "fade");  // 1000 ms: the fade is over
    w().tap(geneva.x, geneva.y);
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(clip("sad"), nullptr);
    w().wait(500);
    ASSERT_NE(clip("sad"), nullptr);
    EXPECT_TRUE(clip("sad")->isPlaying());
    ASSERT_NE(clip("happy"), nullptr);  // made too, hidden and still until the cat comes back
    EXPECT_FALSE(clip("happy")->isPlaying());
    EXPECT_EQ(w().game->userSettings[mapTile], 7);
    w().tap(geneva.x, geneva.y);
    EXPECT_TRUE(w().shows(156));
}

TEST_F(PorchTest, BeforeTheCatOnlyTheCatIsTakenAndTheCansAreWrong) {
    enterPorch();
    for (int item : {catFood, openedCatFood, canOpener}) {
        w().select(item);
        w().tap(geneva.x, geneva.y);
        ASSERT_TRUE(w().text()) << item;
        EXPECT_FALSE(w().shows(156)) << item;
        EXPECT_TRUE(w().holds(item)) << item;
        EXPECT_FALSE(w().is(catGivenToGeneva));
        EXPECT_EQ(w().scene(), "kv_genevasporch");
        // Without this gap the next round's text check could pass on the line still showing from
        // this round.
        w().wait(4000);
    }
}

// One row per gift. Each row carries the whole chain of slots before it, so it can be played from
// a new launch without giving the earlier gifts first.
struct Gift {
    std::vector<int> before;  // the slots of the chain so far
    int item, hint, slot;
    const char* conversation;
    double sceneMs;  // the gift's own scene, from the tap to the change
};

TEST_F(PorchTest, EachGiftIsUsedUpSolvedAndSavedAtOnceThenOpensItsConversation) {
    const Gift gifts[] = {
        {{}, tabbyCat, hintGiveCatToGeneva, catGivenToGeneva, "kv_closeup_geneva1", 1200},
        {{catGivenToGeneva, gateKeyTaken},
         lunchbox,
         hintGiveLunchboxToGeneva,
         lunchboxGiven,
         "kv_closeup_geneva2",
         2400},
        {{catGivenToGeneva, gateKeyTaken, lunchboxGiven, cookieTaken},
         loveLetters,
         hintOpenHiddenRoom,
         loveLettersGiven,
         "kv_closeup_geneva3",
         1900},
    };
    for (const auto& gift : gifts) {
        SCOPED_TRACE(gift.conversation);
        launch();
        for (int slot : gift.before) w().set(slot);
        enterPorch();
        w().select(gift.item);
        w().tap(geneva.x, geneva.y);
        // These checks run before any waiting: the item, the hint and the slot must all be settled
        // by the tap itself, while the gift's scene is still playing.
        EXPECT_FALSE(w().holds(gift.item));
        EXPECT_EQ(w().game->removedHints[gift.hint], 0);
        EXPECT_TRUE(w().is(gift.slot));
        EXPECT_GT(w().busy(), 0);
        // Brackets the change of scene to within 50 ms on either side. For the cat, with 1200 ms,
        // the porch must still be there at 1150 ms and the conversation must be open at 1250 ms.
        w().wait(gift.sceneMs - 50);
        EXPECT_EQ(w().scene(), "kv_genevasporch");
        w().wait(100);
        EXPECT_EQ(w().scene(), gift.conversation);
        w().wait(1000);
        EXPECT_EQ(w().game->hud.menuButton->y, w().game->hud.layout().menuY.out);  // menu mode
        // The conversation must not replace the porch as the saved room, although it is the scene
        // now showing.
        EXPECT_EQ(w().game->userSettings[lastRoomScene], "kv_genevasporch");
    }
}

TEST_F(PorchTest, TheCatGiftStopsHerSadClipWhereItWasAndBringsInTheHappyOne) {
    enterPorch();
    // Lets the sad clip run past its first frame; otherwise a clip that jumped back to frame 1
    // would look the same as one that stopped in place.
    w().wait(700);
    auto* sad = clip("sad");
    auto* happy = clip("happy");
    w().select(tabbyCat);
    w().tap(geneva.x, geneva.y);
    EXPECT_TRUE(w().playing("kv_sfx_give_cat"));
    const int frame = shownFrame(*sad);
    EXPECT_GT(frame, 1);
    EXPECT_FALSE(sad->isPlaying());
    EXPECT_TRUE(happy->isPlaying());
    // Stays inside the 1200 ms of the cat's scene, so the porch has not yet changed and both clip
    // pointers still refer to its clips.
    w().wait(850);
    EXPECT_EQ(shownFrame(*sad), frame);
    EXPECT_NEAR(happy->alpha, 1, 1e-6);
    EXPECT_NEAR(w().alphaOf("images/kv_genevasporch_cat.jpg"), 1, 1e-6);
}

TEST_F(PorchTest, WhileSheHoldsSomethingOutHerHandsOpenWhateverIsSelected) {
    // Each stage stops just before the slot that follows it in the gift chain: gateKeyTaken after
    // the cat, cookieTaken after the lunchbox.
    const std::pair<std::vector<int>, const char*> stages[] = {
        {{catGivenToGeneva}, "kv_closeup_genevashands1"},
        {{catGivenToGeneva, gateKeyTaken, lunchboxGiven}, "kv_closeup_genevashands2"},
    };
    for (const auto& [slots, hands] : stages) {
        launch();
        for (int slot : slots) w().set(slot);
        enterPorch();
        w().select(canOpener);
        w().tap(geneva.x, geneva.y);
        EXPECT_EQ(w().scene(), hands);
        EXPECT_TRUE(w().holds(canOpener));
    }
}

TEST_F(PorchTest, AfterTheLastConversationSheIsGoneAndTheWayInLeadsToTheEmptyPorch) {
    setAll({catGivenToGeneva, gateKeyTaken, lunchboxGiven, cookieTaken, loveLettersGiven});
    // The slots set above have to survive the relaunch, since the porch's pictures are then
    // checked against them.
    relaunch();  // quit during the last conversation
    enterPorch();
    EXPECT_EQ(w().alphaOf("images/kv_genevasporch_loveletters.jpg"), 1);
    EXPECT_EQ(w().alphaOf("images/kv_genevahappy_01.jpg"), 1);
    // Tapped with an empty hand and then with the letters selected: neither may bring up text or
    // change the scene.
    w().tap(geneva.x, geneva.y);
    w().select(loveLetters);
    w().tap(geneva.x, geneva.y);
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().scene(), "kv_genevasporch");

    w().tap(480, 610);  // the back strip
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_outsidegenevas");
    EXPECT_EQ(w().alphaOf("images/kv_outsidegenevas_genevagone.jpg"), 0);
    w().tap(800, 340);
    EXPECT_EQ(w().scene(), "kv_genevasporch2");
}

TEST_F(PorchTest, TakingTheCanHoldsInputUntilTheTutorialHasStarted) {
    w().enter("kv_closeup_lostcatsign", "fade");
    w().tap(signCan.x, signCan.y);
    EXPECT_TRUE(w().holds(catFood));
    EXPECT_TRUE(w().is(catFoodTaken));
    EXPECT_TRUE(w().shows(124));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_lostcatsign_can.jpg"), 1);
    EXPECT_TRUE(w().game->superItemTutorialIsActive);
    EXPECT_EQ(w().busy(), 1);
    tapBack();  // inside the 200 ms: ignored
    EXPECT_EQ(w().scene(), "kv_closeup_lostcatsign");
    w().wait(200);
    EXPECT_TRUE(w().game->hud.tutorial().isShowing());
    EXPECT_EQ(w().busy(), 0);
    // The early tap on the back button was dropped, not kept until input came free.
    EXPECT_EQ(w().scene(), "kv_closeup_lostcatsign");
}

TEST_F(PorchTest, WithTheTutorialDoneTheCanIsJustTakenAndTheSignSpeaksUntilTheCatIsBack) {
    w().set(superItemTutorialDone);
    w().enter("kv_closeup_lostcatsign", "fade");
    w().tap(signCan.x, signCan.y);
    EXPECT_TRUE(w().shows(124));
    EXPECT_FALSE(w().game->superItemTutorialIsActive);
    EXPECT_EQ(w().busy(), 0);
    // Past the 200 ms after which the tutorial would have started, so its absence means something.
    w().wait(300);
    EXPECT_FALSE(w().game->hud.tutorial().isShowing());
    w().tap(signCan.x, signCan.y);  // the can's spot lets the touch through to the sign
    EXPECT_TRUE(w().shows(125));
    EXPECT_EQ(w().place(catFood), 1);  // added once

    w().enter("kv_outsidegenevas", "fade");
    EXPECT_EQ(w().alphaOf("images/kv_outsidegenevas_catfood.jpg"), 0);
    w().tap(250, 380);
    EXPECT_EQ(w().scene(), "kv_closeup_lostcatsign");  // it opens again
    w().wait(1100);
    w().tap(200, 200);
    EXPECT_TRUE(w().shows(125));

    w().set(catGivenToGeneva);
    w().enter("kv_outsidegenevas", "fade");
    w().tap(250, 380);
    // No wait is needed before this check: while the sign still opened, the scene had changed
    // directly after the same tap.
    EXPECT_EQ(w().scene(), "kv_outsidegenevas");
}

TEST_F(PorchTest, TheOpenerSpotSpeaksOnlyBetweenTheSwanAndTheCookie) {
    enterPorch();
    w().tap(opener.x, opener.y);
    ASSERT_EQ(w().scene(), "kv_closeup_canopener");
    w().wait(1100);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_canopener_opener.jpg"), 0);
    w().tap(488, 273);
    EXPECT_TRUE(w().holds(canOpener));
    EXPECT_TRUE(w().shows(157));
    tapBack();
    w().wait(1600);
    ASSERT_EQ(w().scene(), "kv_genevasporch");
    EXPECT_EQ(w().alphaOf("images/kv_genevasporch_canopener.jpg"), 0);

    setAll({catGivenToGeneva, gateKeyTaken, lunchboxGiven});
    // The rows follow the order of play: swan still there, swan gone with the cookie untaken,
    // cookie taken. Only the middle one expects a line, 209.
    const std::tuple<bool, bool, std::optional<int>> rows[] = {
        {false, false, std::nullopt}, {true, false, 209}, {true, true, std::nullopt}};
    for (const auto& [swan, cookieGone, line] : rows) {
        w().set(swanChasedOff, swan);
        w().set(cookieTaken, cookieGone);
        // Leaving the porch between rows makes the next entry a new visit that meets the slots
        // just set.
        w().enter("kv_outsidegenevas", "fade");
        enterPorch();
        w().tap(opener.x, opener.y);
        EXPECT_EQ(w().scene(), "kv_genevasporch");
        if (line)
            EXPECT_TRUE(w().shows(*line));
        else
            EXPECT_EQ(w().text(), std::nullopt);
    }
}

TEST_F(PorchTest, WithTheGateOpenAndTheSwanStillThereTheCatBlinksOnTheTable) {
    setAll({catGivenToGeneva, gateKeyTaken, forestGateUnlocked});
    enterPorch();
    EXPECT_EQ(w().alphaOf("images/kv_genevasporch_catontable.jpg"), 1);
    auto blink = w().find("images/kv_genevasporch_catblink2.jpg");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->x, 691);
    EXPECT_EQ(blink->y, 367);
    float most = 0;
    // The blink is brief, so alpha is sampled at every frame and the highest value kept; a single
    // look after 5.5 s could easily miss it.
    for (int frame = 0; frame < 330; ++frame) {  // 5.5 s: one blink at least
        w().wait(platform::frameMs);
        most = std::max(most, blink->alpha);
    }
    EXPECT_NEAR(most, 1, 1e-6);

    // Once the swan has gone the cat is back up the tree: cookies on the table, no blinking.
    w().set(swanChasedOff);
    w().enter("kv_outsidegenevas", "fade");
    enterPorch();
    EXPECT_EQ(w().alphaOf("images/kv_genevasporch_cookiesontable.jpg"), 1);
    // Looked up again because the earlier pointer came from the previous visit to the porch.
    blink = w().find("images/kv_genevasporch_catblink2.jpg");
    for (int frame = 0; frame < 330; ++frame) {
        w().wait(platform::frameMs);
        // Checked at every frame, as a single look could fall between two blinks; the assertion
        // stops at the first one seen.
        ASSERT_EQ(blink->alpha, 0);
    }
}

TEST_F(PorchTest, TheNecklaceHalfIsTakenFromTheEmptyPorchOnce) {
    w().enter("kv_genevasporch2", "fade");
    EXPECT_EQ(w().game->userSettings[mapTile], 7);
    // The spot that was Geneva's on the other porch opens the table close-up here.
    w().tap(370, 340);
    ASSERT_EQ(w().scene(), "kv_closeup_lunchboxtable");
    w().wait(1100);
    w().tap(480, 320);
    EXPECT_TRUE(w().holds(tableNecklaceHalf));
    EXPECT_TRUE(w().shows(154));
    tapBack();
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_genevasporch2");
    EXPECT_EQ(w().alphaOf("images/kv_genevasporch2_necklace.jpg"), 0);
    w().tap(370, 340);
    // The same tap changed the scene at once before the necklace half was taken, so still being on
    // the porch shows that the spot no longer opens.
    EXPECT_EQ(w().scene(), "kv_genevasporch2");
}

}  // namespace creek::test
