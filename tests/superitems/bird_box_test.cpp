// The bird box's code lock: twelve buttons that light and go out, opening on exactly 3, 5, 8 and 10.
#include "popup_fixture.h"

namespace creek::test {
namespace {

// The buttons' points in the art group, which is scaled 0.9 and raised by 30.
platform::Point button(int n) {
    static const platform::Point points[] = {{-174, -164}, {-40, -177}, {94, -191}, {229, -205},
                                             {-174, -43},  {-40, -56},  {94, -70},  {229, -84},
                                             {-174, 79},   {-40, 66},   {94, 52},   {229, 38}};
    const auto p = points[n - 1];
    return {0.9f * p.x, 0.9f * p.y - 30};
}
constexpr platform::Point glass{0.9f * 14, 0.9f * -41 - 30};

class BirdBoxTest : public PopUpTest {
  protected:
    BirdBoxTest() {
        give({hatchet, birdBox});
        open(birdBox);
    }
    bool lit(int n) const { return is(birdBoxButtonLit(n)); }
    void press(int n) {
        tap(button(n));
        wait(300);
    }
};

TEST_F(BirdBoxTest, TheCodeInAnyOrderOpensTheBoxOnTheGlass) {
    select(hatchet);  // the box has no item test
    press(10);
    press(3);
    press(8);
    EXPECT_FALSE(is(birdBoxOpened));
    EXPECT_TRUE(lit(10) && lit(3) && lit(8));
    EXPECT_EQ(savedLine("gamedata.txt", birdBoxButtonLit(8)), "true");

    tap(button(5));
    EXPECT_FALSE(is(birdBoxOpened));  // tested only once the button is back up (240 ms)
    tap(button(2));                   // during the press: nothing
    wait(250);
    EXPECT_FALSE(lit(2));
    EXPECT_TRUE(is(birdBoxOpened));
    EXPECT_EQ(savedLine("gamedata.txt", birdBoxOpened), "true");
    EXPECT_TRUE(solved(hintOpenBirdBox));
    EXPECT_TRUE(playing("kv_sfx_open_birdbox"));
    EXPECT_GT(busy(), 0);  // until the open box has faded in
    wait(320);
    EXPECT_EQ(busy(), 0);
    EXPECT_FALSE(text());

    tap(glass);
    EXPECT_TRUE(is(magnifierTaken));
    EXPECT_EQ(place(magnifyingGlass), 2);  // in the bird box's place
    EXPECT_FALSE(holds(birdBox));
    EXPECT_EQ(savedSatchel(), satchelText());
    EXPECT_TRUE(shows(64));
    clearText();
    press(1);  // open: the buttons keep their pattern and ignore presses, and the glass has gone
    EXPECT_FALSE(lit(1));
    EXPECT_TRUE(lit(5));
    EXPECT_FALSE(text());
    EXPECT_EQ(place(magnifyingGlass), 2);
}

TEST_F(BirdBoxTest, OneButtonTooManyKeepsItShutUntilItGoesOut) {
    for (int n : {3, 5, 1, 8, 10}) press(n);
    EXPECT_FALSE(is(birdBoxOpened));

    // The pattern is saved: it is still there after closing and reopening.
    closePopUp();
    open(birdBox);
    EXPECT_TRUE(lit(1) && lit(3) && lit(5) && lit(8) && lit(10));
    EXPECT_FALSE(is(birdBoxOpened));

    press(1);
    EXPECT_FALSE(lit(1));
    EXPECT_TRUE(is(birdBoxOpened));
}

TEST_F(BirdBoxTest, ATapOnTheHiddenGlassPassesToTheButtonBeneath) {
    // Button 7 lies inside the glass's rectangle, which is above the buttons.
    tap(button(7));
    wait(300);
    EXPECT_TRUE(lit(7));
    EXPECT_FALSE(is(magnifierTaken));
    EXPECT_TRUE(holds(birdBox));
}

}  // namespace
}  // namespace creek::test
