// The stack of high speed photographs: right taps leaf forwards, left taps backwards, and the photograph
// on top is saved and shown on the satchel icon.
#include "popup_fixture.h"
#include "shell/invitem_special.h"

namespace creek::test {
namespace {

constexpr platform::Point rightHalf{300, 0}, leftHalf{-300, 0};

class PhotographStackTest : public PopUpTest {
  protected:
    PhotographStackTest() {
        give({hatchet, photographs});
        open(photographs);
    }
    int top() const { return game->gameData[topPhotoNumber].integer(); }
    // The numbers of the pop-up's photographs, bottom to top (the stack is the group above the dimmer).
    std::vector<int> stack() const {
        std::vector<int> order;
        const auto& group = dynamic_cast<const platform::Group&>(*popUp()->view->child(1));
        for (const auto& photo : group.children()) order.push_back(photo->index);
        return order;
    }
    int iconTop() const {
        for (const auto& icon : game->hud.satchel().icons())
            if (icon->entry() == entry(photographs))
                return dynamic_cast<const PhotographsIcon&>(*icon).stackOrder().back();
        return 0;
    }
    void leaf(platform::Point half) {
        tap(half);
        wait(1050);
    }
};

TEST_F(PhotographStackTest, LeafingRunsRoundBothWays) {
    EXPECT_EQ(stack(), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    select(hatchet);  // no item test: any selection leafs, silently
    const struct {
        platform::Point half;
        std::vector<int> tops;
    } runs[] = {{rightHalf, {2, 3, 4, 5, 6, 1}}, {leftHalf, {6, 5, 4, 3, 2, 1}}};
    for (const auto& run : runs) {
        for (int expected : run.tops) {
            leaf(run.half);
            EXPECT_EQ(top(), expected);
            EXPECT_EQ(stack().back(), expected);
            EXPECT_EQ(savedLine("gamedata.txt", topPhotoNumber), std::to_string(expected));
            EXPECT_EQ(iconTop(), expected);
        }
    }
    EXPECT_FALSE(text());
    EXPECT_TRUE(holds(photographs));
}

TEST_F(PhotographStackTest, ALeafHoldsInputAndTheTopPhotographIsKeptAcrossOpenings) {
    tap(leftHalf);
    tap(leftHalf);  // during the leaf: nothing
    wait(400);
    EXPECT_EQ(top(), 1);  // saved when the stack changes, halfway
    wait(100);
    EXPECT_EQ(top(), 6);
    EXPECT_GT(busy(), 0);
    wait(500);
    EXPECT_EQ(busy(), 0);
    EXPECT_EQ(top(), 6);

    leaf(rightHalf);
    leaf(rightHalf);
    EXPECT_EQ(top(), 2);
    closePopUp();
    open(photographs);
    EXPECT_EQ(stack(), (std::vector<int>{1, 6, 5, 4, 3, 2}));
}

}  // namespace
}  // namespace creek::test
