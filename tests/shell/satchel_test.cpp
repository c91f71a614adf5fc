// The satchel bar and updateInventory, the item icons, and item selection.
#include "shell/satchel.h"

#include "hud_fixture.h"
#include "shell/inventory_entry.h"
#include "shell/invitem_special.h"

namespace creek::test {
namespace {

using platform::TouchPhase;

class SatchelTest : public HudTest {
  protected:
    SatchelTest() { play(); }

    // The slots whose icons the bar's window shows.
    std::vector<int> shownSlots() {
        std::vector<int> slots;
        for (std::size_t i = 0; i < satchel().icons().size(); ++i)
            if (satchel().icons()[i]->hitArea().isHitTestable)  // (alpha is also 0 while an icon pops in)
                slots.push_back(static_cast<int>(i) + 1);
        return slots;
    }
    void giveMany(int count) {
        for (int item = 1; item <= count; ++item) game().updateInventory(item);
        advance(100);
    }
    std::vector<int> range(int from, int to) {
        std::vector<int> slots;
        for (int slot = from; slot <= to; ++slot) slots.push_back(slot);
        return slots;
    }
};

TEST_F(SatchelTest, AnAddSavesAtOnceAndRaisesTheBarAfterItsDelayWithTheIconPoppingIn) {
    game().updateInventory(hatchet, {}, 300);
    EXPECT_EQ(savedFile("inventory.txt"), "hatchet\n");
    advance(250);
    EXPECT_FALSE(satchel().isOpen());
    advance(100);  // the redraw has run
    ASSERT_TRUE(satchel().isOpen());
    auto& popped = *icon(1).group;
    EXPECT_LT(popped.alpha, 0.01f);
    EXPECT_LT(popped.xScale, 0.6f);
    advance(layout().barMoveMs);
    EXPECT_FLOAT_EQ(satchel().inventoryGroup->y, layout().barYRaised);
    EXPECT_GT(popped.alpha, 0.2f);
    advance(1600);
    EXPECT_FLOAT_EQ(popped.alpha, 1);
    EXPECT_FLOAT_EQ(popped.xScale, 1);
}

TEST_F(SatchelTest, AddsShowTheLastPageOfSix) {
    struct Case {
        int items;
        std::vector<int> shown;
        bool prevArrow, nextArrow;
    };
    for (const Case& c : {Case{6, range(1, 6), false, false}, Case{7, {7}, true, false},
                          Case{12, range(7, 12), true, false}, Case{13, {13}, true, false}}) {
        SCOPED_TRACE(c.items);
        game().inv.clear();
        giveMany(c.items);
        EXPECT_EQ(shownSlots(), c.shown);
        EXPECT_FLOAT_EQ(satchel().prevArrow->alpha, c.prevArrow ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(satchel().nextArrow->alpha, c.nextArrow ? 1.f : 0.f);
    }
    // The seventh item stands alone at the left slot.
    EXPECT_FLOAT_EQ(icon(13).group->x, layout().iconX(1));
}

TEST_F(SatchelTest, OpeningShowsPageZeroAndTheArrowsPageAndDeselect) {
    giveMany(7);
    tap(*satchel().button);  // close
    advance(400);
    EXPECT_FALSE(satchel().isOpen());
    tap(*satchel().button);  // open again: page 0, the next-page arrow on
    advance(400);
    EXPECT_EQ(shownSlots(), range(1, 6));
    EXPECT_FLOAT_EQ(satchel().nextArrow->alpha, 1);
    EXPECT_FLOAT_EQ(satchel().prevArrow->alpha, 0);

    tap(icon(2).hitArea());
    ASSERT_EQ(game().currentInv, entry(2));
    tap(*satchel().nextArrow);
    EXPECT_EQ(shownSlots(), std::vector<int>{7});
    EXPECT_EQ(game().currentInv, "");
    tap(*satchel().prevArrow);
    EXPECT_EQ(shownSlots(), range(1, 6));
    tap(*satchel().prevArrow);  // hidden now: nothing
    EXPECT_EQ(shownSlots(), range(1, 6));
}

TEST_F(SatchelTest, RemovalsAndReplacements) {
    giveMany(7);
    // Mode 0 with an entry the satchel does not hold: unchanged, written all the same, and the bar closes.
    std::filesystem::remove(t.dir / "inventory.txt");
    game().updateInventory("no such thing", 0);
    EXPECT_EQ(game().inv.size(), 7);
    EXPECT_TRUE(t.dir.exists("inventory.txt"));
    advance(400);
    EXPECT_FALSE(satchel().isOpen());

    // Mode 1 with the only entry of the last page: that page stays on screen, empty, with the previous arrow.
    tap(*satchel().button);
    advance(400);
    game().updateInventory(entry(7), 1);
    advance(100);
    EXPECT_TRUE(satchel().isOpen());
    EXPECT_TRUE(shownSlots().empty());
    EXPECT_FLOAT_EQ(satchel().prevArrow->alpha, 1);
    // Mode 1 with an entry the satchel does not hold changes nothing: the bar stays on the page it shows.
    game().updateInventory("no such thing", 1);
    advance(100);
    EXPECT_EQ(game().inv.size(), 6);
    EXPECT_TRUE(shownSlots().empty());
    EXPECT_FLOAT_EQ(satchel().prevArrow->alpha, 1);

    // A replacement keeps the slot, shows its page and pops the new icon in.
    game().updateInventory(entry(2), entry(canOpener));
    EXPECT_EQ(game().inv[2], entry(canOpener));
    EXPECT_NE(savedFile("inventory.txt").find(entry(canOpener)), std::string::npos);
    advance(100);
    EXPECT_EQ(shownSlots(), range(1, 6));
    EXPECT_EQ(icon(2).entry(), entry(canOpener));
    EXPECT_LT(icon(2).group->xScale, 1);
    EXPECT_TRUE(satchel().isOpen());
}

TEST_F(SatchelTest, BarBackgroundDeselectsUnlessATutorialShows) {
    giveMany(2);
    advance(400);
    tap(icon(1).hitArea());
    ASSERT_EQ(game().currentInv, entry(1));
    const platform::Point background{centreOf(*satchel().background).x + 300, centreOf(icon(1).hitArea()).y};
    EXPECT_TRUE(t.engine->input.dispatchTouch(TouchPhase::began, background.x, background.y));
    EXPECT_EQ(game().currentInv, "");

    tap(icon(1).hitArea());
    game().superItemTutorialIsActive = true;
    t.engine->input.dispatchTouch(TouchPhase::began, background.x, background.y);
    EXPECT_EQ(game().currentInv, entry(1));
    tap(*satchel().button);  // the satchel cannot close either
    EXPECT_TRUE(satchel().isOpen());
}

TEST_F(SatchelTest, ANameShownWithinTheDeselectionFadeStays) {
    giveMany(2);
    advance(400);
    tap(icon(1).hitArea());
    tap(icon(1).hitArea());  // deselect: the name fades over 200 ms
    advance(100);
    tap(icon(2).hitArea());
    advance(300);
    EXPECT_FLOAT_EQ(satchel().nameLabel->alpha, 1);
}

// ---- Icons ----

TEST_F(SatchelTest, PlainIconsShowTheFrameOfTheirExactName) {
    const auto& names = *game().invnames.get();
    EXPECT_EQ(plainIconFrame(names, "no such item"), 1);
    EXPECT_EQ(plainIconFrame(names, entry(brokenBowAndArrow)), 14);
    EXPECT_EQ(plainIconFrame(names, entry(bowAndArrow)), 62);
    EXPECT_EQ(plainIconFrame(names, entry(bottleCap1)), 8);
    EXPECT_EQ(plainIconFrame(names, entry(bottleCap2)), 39);

    give({bottleCap2, brokenBowAndArrow, bowAndArrow, geocacheCanister, plasterCast});
    advance(400);
    const auto& sprite = dynamic_cast<const platform::Sprite&>(icon(1).art());
    EXPECT_EQ(sprite.sheetFrame(), 39);
    EXPECT_EQ(sprite.sheet->file, "images/imagesheet_inv@4x.png");
    // Children by place: art, highlight, badge, ..., hit area carrying the entry.
    EXPECT_EQ(icon(1).group->numChildren(), 4u);
    EXPECT_EQ(dynamic_cast<const platform::Image&>(icon(1).highlight()).file, "images/invitem_hl@4x.png");
    EXPECT_EQ(dynamic_cast<const platform::Image&>(icon(1).badge()).file, "images/invitem_badge@4x.png");
    EXPECT_EQ(icon(1).group->child(3)->name, entry(bottleCap2));
    // The badge marks super items, stateful ones included, but not the icon-only code.
    const float badges[] = {0, 1, 0, 1, 0};
    for (int slot = 1; slot <= 5; ++slot) EXPECT_FLOAT_EQ(icon(slot).badge().alpha, badges[slot - 1]) << slot;
    EXPECT_TRUE(icon(4).isStateful());
    EXPECT_TRUE(icon(5).isStateful());
}

TEST_F(SatchelTest, StatefulIconsDrawTheirState) {
    auto& gameData = game().gameData;
    gameData[vaseShardPlaced(1)] = true;
    gameData[vaseShardPlaced(3)] = true;
    gameData[topPhotoNumber] = 1;
    gameData[castImprint1] = 12;
    give({brokenVase, goldenWing, photographs, plasterCast, oldPhotograph});
    advance(400);

    // Vase: base 1, top 1, base 2, top 2, base 4, top 4; base 0 hidden.
    const auto& vase = *icon(1).group;
    auto alphaOf = [&](std::size_t child) { return vase.child(child)->alpha; };
    EXPECT_FLOAT_EQ(alphaOf(0), 0);                                   // base 0
    const float bases[] = {1, 1, 0, 1, 0}, tops[] = {1, 1, 0, 1, 0};  // layers 1 to 5
    for (std::size_t layer = 1; layer <= 5; ++layer) {
        EXPECT_FLOAT_EQ(alphaOf(2 + layer), bases[layer - 1]) << "base " << layer;
        EXPECT_FLOAT_EQ(alphaOf(7 + layer), tops[layer - 1]) << "top " << layer;
    }
    EXPECT_EQ(vaseLayersFor({false, false, false, false}).base, (std::array<bool, 6>{true}));
    // Without the art every layer's placeholder names the item, not its layer's file.
    for (std::size_t child : {0u, 3u, 12u})
        EXPECT_EQ(dynamic_cast<const platform::Image&>(*vase.child(child)).placeholderLabel,
                  displayName(entry(brokenVase)));

    // Golden wing at the default colours (2 each).
    for (const auto& feather : dynamic_cast<GoldenWingIcon&>(icon(2)).feathers()) {
        EXPECT_FLOAT_EQ(feather->tint.r, 0.9f);
        EXPECT_FLOAT_EQ(feather->tint.g, 0.72f);
        EXPECT_FLOAT_EQ(feather->tint.b, 0.16f);
    }
    // Photographs turned to 1: five moves.
    EXPECT_EQ(dynamic_cast<PhotographsIcon&>(icon(3)).stackOrder(), (std::vector<int>{2, 3, 4, 5, 6, 1}));
    EXPECT_EQ(photoStackTurnedTo({1, 2, 3, 4, 5, 6}, 9), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    gameData[topPhotoNumber] = 4;
    game().updateInventoryItemIcon(entry(photographs));
    EXPECT_EQ(dynamic_cast<PhotographsIcon&>(icon(3)).stackOrder().back(), 4);

    // Plaster cast: one imprint, frame 12, unrotated, scaled to the multiplier; no badge.
    const auto& cast = *icon(4).group;
    ASSERT_EQ(cast.numChildren(), 5u);
    const auto& imprint = dynamic_cast<const platform::Sprite&>(*cast.child(3));
    EXPECT_EQ(imprint.sheetFrame(), 12);
    EXPECT_EQ(imprint.placeholderLabel, displayName(entry(plasterCast)));
    EXPECT_FLOAT_EQ(imprint.rotation, 0);
    EXPECT_FLOAT_EQ(imprint.xScale, game().retinaMultiplier / 4);
    EXPECT_FLOAT_EQ(icon(4).art().xScale, game().retinaMultiplier / 4);

    // Old photograph: plain until magnified, then the magnified picture on request.
    const auto& pictures = dynamic_cast<const platform::Group&>(icon(5).art());
    EXPECT_TRUE(pictures.child(0)->isVisible);
    EXPECT_FALSE(pictures.child(1)->isVisible);
    gameData[photoMagnified] = true;
    game().updateInventoryItemIcon(entry(oldPhotograph));
    EXPECT_FALSE(pictures.child(0)->isVisible);
    EXPECT_TRUE(pictures.child(1)->isVisible);

    // A second imprint of the same object, turned by its angle; both 0 leaves only the plain cast.
    gameData[castImprint2] = 12;
    gameData[castImprint2Angle] = -7;
    tap(*satchel().button);
    advance(400);
    tap(*satchel().button);
    advance(400);
    EXPECT_FLOAT_EQ(icon(4).group->child(4)->rotation, -7);
    gameData[castImprint1] = 0;
    gameData[castImprint2] = 0;
    satchel().setInventoryItems();
    EXPECT_EQ(icon(4).group->numChildren(), 4u);
}

TEST_F(SatchelTest, TheCanistersGlowChasesUntilCleanUp) {
    give({geocacheCanister});
    const auto& glows = dynamic_cast<GeocacheIcon&>(icon(1)).glows();
    ASSERT_EQ(glows.size(), 4u);
    EXPECT_EQ(icon(1).group->child(3).get(), glows[0].get());  // after the badge
    advance(1500);                                             // about 1600 ms into the cycle
    EXPECT_FLOAT_EQ(glows[0]->alpha, 1);
    EXPECT_FLOAT_EQ(glows[2]->alpha, 1);
    advance(450);  // about 2050: all faded, the next cycle begun
    for (const auto& glow : glows) EXPECT_FLOAT_EQ(glow->alpha, 0);
    advance(300);
    EXPECT_GT(glows[0]->alpha, 0);  // glow 1 rises again from 200 ms

    icon(1).cleanUp();
    const float frozen = glows[0]->alpha;
    advance(3000);
    EXPECT_FLOAT_EQ(glows[0]->alpha, frozen);
    EXPECT_FLOAT_EQ(glows[3]->alpha, 0);
}

TEST_F(SatchelTest, IconsTakeEveryPhaseButActOnlyOnBegan) {
    give({hatchet});
    advance(400);
    const auto at = centreOf(icon(1).hitArea());
    for (auto phase : {TouchPhase::moved, TouchPhase::ended}) {
        EXPECT_TRUE(t.engine->input.dispatchTouch(phase, at.x, at.y));
        EXPECT_EQ(game().currentInv, "");
    }
}

// ---- Selection ----

TEST_F(SatchelTest, SelectingShowsTheNameAndTappingAgainDeselects) {
    give({hatchet, bottleCap2});
    advance(400);
    tap(icon(2).hitArea());
    EXPECT_EQ(game().currentInv, entry(bottleCap2));
    EXPECT_FLOAT_EQ(icon(2).highlight().alpha, 1);
    EXPECT_FLOAT_EQ(icon(1).highlight().alpha, 0);
    EXPECT_EQ(dynamic_cast<const platform::Text&>(*satchel().nameLabel->child(1)).text(), "bottle cap");
    tap(icon(1).hitArea());
    EXPECT_FLOAT_EQ(icon(2).highlight().alpha, 0);
    EXPECT_FLOAT_EQ(icon(1).highlight().alpha, 1);

    tap(icon(1).hitArea());
    EXPECT_EQ(game().currentInv, "");
    EXPECT_FLOAT_EQ(icon(1).highlight().alpha, 0);
    advance(250);
    EXPECT_FLOAT_EQ(satchel().nameLabel->alpha, 0);
}

TEST_F(SatchelTest, SuperItemsOpenTheirPopUpAndTheOpenOneStaysForPlainItems) {
    give({geocacheCanister, hatchet, brokenVase});
    advance(400);
    tap(icon(1).hitArea());
    EXPECT_EQ(game().currentInventoryPop, "inventorypop_3");
    EXPECT_EQ(game().currentInv, entry(geocacheCanister));
    advance(1600);
    EXPECT_FLOAT_EQ(hud().closeButton->y, layout().closeYPopUp);  // pop-up mode

    tap(icon(2).hitArea());  // a plain item under the pop-up: it stays
    EXPECT_EQ(game().currentInventoryPop, "inventorypop_3");
    tap(icon(1).hitArea());  // the canister again: the same pop-up, not rebuilt
    EXPECT_EQ(count(log(), "build inventorypop_3"), 1);
    EXPECT_EQ(count(log(), "cleanUp inventorypop_3"), 0);
    tap(icon(1).hitArea());  // deselected; the pop-up stays open
    EXPECT_EQ(game().currentInv, "");
    EXPECT_EQ(game().currentInventoryPop, "inventorypop_3");

    tap(icon(3).hitArea());  // the vase replaces it
    EXPECT_EQ(count(log(), "cleanUp inventorypop_3"), 1);
    EXPECT_EQ(game().currentInventoryPop, "inventorypop_4");
    EXPECT_EQ(count(log(), "build inventorypop_4"), 1);
}

TEST_F(SatchelTest, TheTrackerAndTheOpenedFieldGuideLeaveForTheirScreens) {
    give({geocacheTracker, geocacheCanister, fieldGuide});
    advance(400);
    tap(icon(2).hitArea());
    advance(1600);
    tap(icon(1).hitArea());  // the tracker opens its screen even over a pop-up, and closes the pop-up
    EXPECT_EQ(t.director().sceneName(), "kv_geocachetracker");
    EXPECT_EQ(count(log(), "cleanUp kv_room"), 1);
    EXPECT_EQ(count(log(), "cleanUp inventorypop_3"), 1);
    EXPECT_EQ(game().currentInventoryPop, "");
    EXPECT_FALSE(satchel().isOpen());
    advance(1100);
    EXPECT_FLOAT_EQ(hud().closeButton->y, layout().closeYScreen);  // map mode

    t.goTo("kv_room", "", 100);
    hud().changeHUDtoGame();
    advance(1000);
    game().gameData[fieldGuideOpened] = true;
    tap(*satchel().button);
    advance(400);
    tap(icon(3).hitArea());
    EXPECT_EQ(t.director().sceneName(), "journal_page1");
    advance(1100);
    EXPECT_FLOAT_EQ(hud().nextPageButton->x, layout().nextArrowX.in);  // journal mode
}

TEST_F(SatchelTest, ATutorialOnScreenIgnoresIconTaps) {
    give({hatchet});
    advance(400);
    game().superItemTutorialIsActive = true;
    tap(icon(1).hitArea());
    EXPECT_EQ(game().currentInv, "");
}

TEST_F(SatchelTest, ATwoSidedPopUpClosedDuringItsFlipTutorialReleasesTheSatchel) {
    give({camera, hatchet});
    advance(400);
    tap(icon(1).hitArea());
    ASSERT_TRUE(game().superItemTutorialIsActive);  // the camera's flip tutorial shows
    advance(1600);
    tap(*hud().closeButton);
    EXPECT_FALSE(game().superItemTutorialIsActive);
    advance(1000);
    tap(*satchel().button);  // the satchel works again
    advance(400);
    tap(icon(2).hitArea());
    EXPECT_EQ(game().currentInv, entry(hatchet));

    // Once the flip tutorial is done, closing the pop-up leaves the flag to its owner.
    game().gameData[flipTutorialDone] = true;
    tap(icon(1).hitArea());
    advance(1600);
    game().superItemTutorialIsActive = true;  // (as something else might hold it)
    tap(*hud().closeButton);
    EXPECT_TRUE(game().superItemTutorialIsActive);
}

}  // namespace
}  // namespace creek::test
