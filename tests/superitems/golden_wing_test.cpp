// The golden wing's colour lock: four buttons step their feather groups through four colours; 1, 2, 3, 4
// opens the wing, but only once the high speed photographs have been taken.
#include "popup_fixture.h"
#include "shell/invitem_special.h"

namespace creek::test {
namespace {

// The buttons' centres in the art group, which is scaled 0.9 and raised by 30.
platform::Point button(int k) {
    static const platform::Point points[] = {{-22, -155}, {84, -116}, {196, -104}, {307, -108}};
    const auto p = points[k - 1];
    return {0.9f * p.x, 0.9f * p.y - 30};
}
constexpr platform::Point arrowheadArea{0.9f * 180, 0.9f * 70 - 30};

class GoldenWingTest : public PopUpTest {
  protected:
    int colour(int k) const { return game->gameData[wingFeatherColour(k)].integer(); }
    std::vector<int> colours() const { return {colour(1), colour(2), colour(3), colour(4)}; }
    void press(int k) {
        tap(button(k));
        wait(850);
    }
    // The photographs taken in the photo machine, as World C does it.
    void takePhotographs() {
        set(photographsTaken);
        give({photographs});
    }
    const GoldenWingIcon& icon() const {
        for (const auto& icon : game->hud.satchel().icons())
            if (icon->entry() == entry(goldenWing)) return dynamic_cast<const GoldenWingIcon&>(*icon);
        throw std::runtime_error("no golden wing in the bar");
    }
};

TEST_F(GoldenWingTest, TheRightColoursOpenTheWingOnTheArrowhead) {
    give({hatchet, goldenWing});
    takePhotographs();
    open(goldenWing);
    select(hatchet);  // the wing has no item test
    // From 2, 2, 2, 2: button 1 three times, 3 once, 4 twice, mixed.
    for (int k : {4, 1, 3, 1, 4}) press(k);
    EXPECT_EQ(colours(), (std::vector<int>{4, 2, 3, 4}));
    EXPECT_EQ(savedLine("gamedata.txt", wingFeatherColour(4)), "4");
    EXPECT_FALSE(is(wingLockSolved));
    EXPECT_TRUE(holds(photographs));

    tap(button(1));
    tap(button(2));  // during the swing: nothing
    wait(700);
    EXPECT_FALSE(is(wingLockSolved));  // checked once the feathers are back (800 ms)
    wait(150);
    EXPECT_EQ(colours(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(is(wingLockSolved));
    EXPECT_EQ(savedLine("gamedata.txt", wingLockSolved), "true");
    EXPECT_TRUE(solved(hintSetWingColours));
    EXPECT_FALSE(holds(photographs));
    EXPECT_EQ(savedSatchel(), satchelText());

    tap(arrowheadArea);  // still rising
    EXPECT_FALSE(is(arrowheadTaken));
    wait(3100);
    EXPECT_EQ(busy(), 0);
    EXPECT_FALSE(text());
    press(3);  // open: the buttons do nothing
    EXPECT_EQ(colour(3), 3);

    tap(arrowheadArea);
    EXPECT_TRUE(is(arrowheadTaken));
    EXPECT_EQ(place(arrowhead), 2);  // in the wing's place
    EXPECT_FALSE(holds(goldenWing));
    EXPECT_EQ(savedSatchel(), satchelText());
    EXPECT_TRUE(shows(75));
}

TEST_F(GoldenWingTest, RightColoursBeforeThePhotographsOpenNothingUntilSetAgain) {
    give({goldenWing});
    open(goldenWing);
    for (int k : {1, 1, 1, 3, 4, 4}) press(k);
    EXPECT_EQ(colours(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(is(wingLockSolved));
    // Each press re-tints the satchel icon from the slots.
    const auto& feathers = icon().feathers();
    EXPECT_FLOAT_EQ(feathers[0]->tint.g, 0.9f);   // colour 1
    EXPECT_FLOAT_EQ(feathers[3]->tint.b, 0.72f);  // colour 4
    EXPECT_FLOAT_EQ(feathers[3]->tint.r, 0.3f);

    // The check runs only after a press: the next one breaks the order, four of one button restore it.
    closePopUp();
    takePhotographs();
    open(goldenWing);
    for (int i = 0; i < 3; ++i) press(2);
    EXPECT_FALSE(is(wingLockSolved));
    press(2);
    EXPECT_EQ(colours(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(is(wingLockSolved));
}

// Each group's three feathers are laid upper, middle, lower: the lower outer feather overlaps the tinted
// middle one, which overlaps the upper one.
TEST_F(GoldenWingTest, EachFeatherGroupIsLaidUpperMiddleLower) {
    give({goldenWing});
    open(goldenWing);
    const auto& art = *popUp()->view->children().at(1);  // above the dimmer
    auto* artGroup = dynamic_cast<const platform::Group*>(&art);
    ASSERT_TRUE(artGroup);
    const auto feather1 = std::string("images/kv_superitem_goldwing_feather1.png");
    std::vector<float> rotations;  // group 1's feathers, bottom to top
    for (const auto& child : artGroup->children()) {
        auto* image = dynamic_cast<const platform::Image*>(child.get());
        if (image && image->file == feather1) rotations.push_back(image->rotation);
    }
    EXPECT_EQ(rotations, (std::vector<float>{13, 0, -13}));
}

TEST_F(GoldenWingTest, ReopenedOpenItGivesTheArrowheadAndTapsElsewhereSayNothing) {
    give({hatchet, goldenWing});
    set(wingLockSolved);
    open(goldenWing);
    select(hatchet);
    tap({-400, -100});
    EXPECT_FALSE(text());
    press(1);
    EXPECT_EQ(colour(1), 2);
    tap(arrowheadArea);
    EXPECT_TRUE(is(arrowheadTaken));
    EXPECT_EQ(place(arrowhead), 2);
}

}  // namespace
}  // namespace creek::test
