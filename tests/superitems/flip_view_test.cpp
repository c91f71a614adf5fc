// The flip view (the fold's corners and its input hold, the side shown at opening) and the flip tutorial,
// which runs until a flip button is first pressed, on any of the three two-sided pop-ups, for good.
#include "popup_fixture.h"

namespace creek::test {
namespace {

using Side = superitems::FlipView::Side;
using platform::CornerOffsets;

void expectCorners(const CornerOffsets& actual, const CornerOffsets& expected) {
    const float a[] = {actual.x1, actual.y1, actual.x2, actual.y2,
                       actual.x3, actual.y3, actual.x4, actual.y4};
    const float e[] = {expected.x1, expected.y1, expected.x2, expected.y2,
                       expected.x3, expected.y3, expected.x4, expected.y4};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(a[i], e[i], 0.01) << "corner value " << i;
}

class FlipTest : public PopUpTest {
  protected:
    void pressFlip(platform::Point button = {260, 80}) { tap(button); }
    bool bubbleShown() { return flip().bubble() && flip().bubble()->alpha > 0; }
};

TEST_F(FlipTest, TheFoldMovesTheCornersOntoTheCentreLineAndHoldsInputForASecond) {
    set(flipTutorialDone);
    open(campingLantern);
    auto front = flip().snapshot(Side::front);
    auto back = flip().snapshot(Side::back);
    EXPECT_TRUE(flip().isLive(Side::front));
    EXPECT_TRUE(front->isVisible);
    EXPECT_FALSE(back->isVisible);

    pressFlip();
    EXPECT_GT(busy(), 0);
    wait(510);
    // Folded away: left edge 726 high, right edge 426, both on the centre line.
    expectCorners(front->path, {568, 0, 568, 0, -568, -150, -568, 150});
    const auto corners = front->localCorners();
    EXPECT_NEAR(corners[0].x, 0, 0.01);
    EXPECT_NEAR(corners[2].x, 0, 0.01);
    EXPECT_NEAR(corners[1].y - corners[0].y, 726, 0.01);
    EXPECT_NEAR(corners[2].y - corners[3].y, 426, 0.01);
    EXPECT_FALSE(front->isVisible);
    EXPECT_TRUE(back->isVisible);
    EXPECT_GT(back->path.y1, 100);  // the back starts short on its left edge
    EXPECT_TRUE(flip().isLive(Side::front));

    wait(430);
    EXPECT_GT(busy(), 0);
    tap({0, -40});  // held: no answer
    EXPECT_FALSE(text());
    wait(50);
    EXPECT_EQ(busy(), 0);
    expectCorners(back->path, {});
    EXPECT_TRUE(flip().isLive(Side::back));

    // Closing forgets the side: the next opening shows the front.
    closePopUp();
    open(campingLantern);
    EXPECT_TRUE(flip().isLive(Side::front));
    EXPECT_TRUE(flip().snapshot(Side::front)->isVisible);
    expectCorners(flip().snapshot(Side::front)->path, {});
}

TEST_F(FlipTest, APressDuringTheOpeningZoomOrARunningFlipDoesNothing) {
    set(flipTutorialDone);
    give({campingLantern});
    select(campingLantern);
    wait(1000);
    pressFlip();
    wait(1200);
    EXPECT_TRUE(flip().isLive(Side::front));
    pressFlip();
    wait(300);
    pressFlip();  // mid-flip
    wait(800);
    EXPECT_TRUE(flip().isLive(Side::back));
    EXPECT_EQ(busy(), 0);
}

TEST_F(FlipTest, TheTutorialShowsUntilAFlipButtonIsFirstPressedAndSurvivesANewGame) {
    give({hatchet, campingLantern, camera});
    open(campingLantern);
    EXPECT_TRUE(game->superItemTutorialIsActive);
    ASSERT_TRUE(flip().bubble());
    EXPECT_EQ(flip().bubble()->x, 22);
    wait(1000);
    EXPECT_GT(flip().glow()->alpha, 0);  // pulsing

    select(hatchet);  // the satchel's icons are ignored while it shows
    EXPECT_EQ(game->currentInv, entry(campingLantern));
    // A tap on the satchel button stays there: the pop-up stays open and the scene stays.
    tapDevice(*game->hud.satchel().button);
    wait(1100);
    EXPECT_EQ(game->currentInventoryPop, "inventorypop_8");
    EXPECT_EQ(game->director.sceneName(), "test_popuproom");

    // Closed with the bubble up: the satchel is usable again, and the bubble comes back next time.
    closePopUp();
    EXPECT_FALSE(game->superItemTutorialIsActive);
    EXPECT_FALSE(is(flipTutorialDone));
    select(hatchet);
    EXPECT_EQ(game->currentInv, entry(hatchet));
    open(camera);
    EXPECT_TRUE(game->superItemTutorialIsActive);
    ASSERT_TRUE(flip().bubble());
    EXPECT_EQ(flip().bubble()->x, 14);

    pressFlip({250, 70});
    EXPECT_FALSE(game->superItemTutorialIsActive);
    EXPECT_TRUE(is(flipTutorialDone));
    EXPECT_EQ(savedLine("gamedata.txt", flipTutorialDone), "true");
    wait(1100);
    EXPECT_FALSE(bubbleShown());
    EXPECT_TRUE(flip().isLive(Side::back));
    EXPECT_EQ(game->hud.closeButton->y, game->hud.layout().closeYPopUp);  // the pop-up mode's place
    closePopUp();

    game->resetGame();
    give({campingLantern});
    open(campingLantern);
    EXPECT_FALSE(game->superItemTutorialIsActive);
    EXPECT_FALSE(flip().bubble());
    wait(2000);
    EXPECT_EQ(flip().glow()->alpha, 0);
}

TEST_F(FlipTest, ADesktopBuildAsksForAClick) {
    platformName = "Mac OS X";
    launch();
    open(campingLantern);
    ASSERT_TRUE(flip().bubble());
    const auto* label = dynamic_cast<const platform::Text*>(flip().bubble()->child(1).get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), std::string(game->uitext[55]));
    EXPECT_NE(label->text().find("Click"), std::string::npos);
}

}  // namespace
}  // namespace creek::test
