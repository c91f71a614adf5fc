// The pop-up frame: its answer rule and the order of a combination's steps, shown on the bow, then the end
// state every simple pop-up's combination leaves in the satchel, the slots and the hints.
#include "popup_fixture.h"

namespace creek::test {
namespace {

class PopUpFrameTest : public PopUpTest {};

TEST_F(PopUpFrameTest, TheBowAnswersByTheRuleAndCombinesInOrder) {
    give({hatchet, brokenBowAndArrow, arrowhead});
    select(brokenBowAndArrow);
    wait(500);
    tap({0, 0});  // the opening zoom still holds input
    EXPECT_FALSE(text());
    wait(1100);

    tap({0, 0});  // its own item is selected: its own line
    EXPECT_TRUE(shows(87));
    select(hatchet);
    tap({0, 0});  // another item: the rotating wrong-item line, naming it
    ASSERT_TRUE(text());
    EXPECT_NE(text()->find("hatchet"), std::string::npos);
    select(hatchet);  // deselected: an empty hand gets the own line too
    clearText();
    tap({0, 0});
    EXPECT_TRUE(shows(87));
    EXPECT_EQ(satchel(), entries({hatchet, brokenBowAndArrow, arrowhead}));
    EXPECT_FALSE(is(arrowheadFitted));

    select(arrowhead);
    tap({0, 0});
    // At once: the arrowhead gone, the bow mended in its own place, the slot saved, nothing selected.
    EXPECT_EQ(satchel(), entries({hatchet, bowAndArrow}));
    EXPECT_EQ(savedSatchel(), satchelText());
    EXPECT_TRUE(is(arrowheadFitted));
    EXPECT_EQ(savedLine("gamedata.txt", arrowheadFitted), "true");
    EXPECT_EQ(game->currentInv, "");
    EXPECT_TRUE(playing("kv_sfx_fix_bowandarrow"));
    EXPECT_GT(busy(), 0);
    wait(1950);
    EXPECT_GT(busy(), 0);
    wait(100);
    EXPECT_EQ(busy(), 0);
    EXPECT_TRUE(playing("sfx_takeitem"));

    clearText();
    tap({0, 0});  // its work is done: taps are ignored
    EXPECT_FALSE(text());
}

struct SimpleCombination {
    const char* name;
    int popUp, own, used;
    std::vector<int> after;  // the satchel after the animation
    int slot, hint;
    double animationMs;
};

TEST_F(PopUpFrameTest, EachSimpleCombinationLeavesItsSatchelSlotsAndHint) {
    const SimpleCombination cases[] = {
        {"porcupine opened by the quill",
         5,
         castIronPorcupine,
         porcupineQuill,
         {hatchet, castIronPorcupine},
         porcupineOpened,
         hintOpenPorcupine,
         3000},
        {"boat sealed with wax",
         6,
         newspaperBoat,
         waxBrush,
         {hatchet, sealedBoat},
         boatSealed,
         hintSealPaperBoat,
         6400},
        {"necklace halves joined",
         10,
         caveNecklaceHalf,
         tableNecklaceHalf,
         {hatchet, heartNecklace},
         necklaceJoined,
         0,
         2000},
        {"can opened", 16, catFood, canOpener, {hatchet, openedCatFood}, catFoodOpened, 0, 5300},
        {"photograph under the glass",
         18,
         oldPhotograph,
         magnifyingGlass,
         {hatchet, oldPhotograph},
         photoMagnified,
         hintExamineSafePhoto,
         3500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch(true);
        give({hatchet, c.own, c.used});
        open(c.own);
        select(c.used);
        tap({0, 0});
        EXPECT_TRUE(is(c.slot));
        EXPECT_EQ(savedLine("gamedata.txt", c.slot), "true");
        if (c.hint) {
            EXPECT_TRUE(solved(c.hint));
        }
        wait(c.animationMs - 50);
        EXPECT_GT(busy(), 0);
        if (c.used == canOpener) {
            EXPECT_TRUE(holds(canOpener));  // it goes only once the lid has settled
        }
        wait(100);
        EXPECT_EQ(busy(), 0);
        EXPECT_EQ(satchel(), entries(c.after));
        EXPECT_EQ(savedSatchel(), satchelText());
        EXPECT_EQ(game->currentInv, "");
        EXPECT_EQ(game->currentInventoryPop, "inventorypop_" + std::to_string(c.popUp));
    }
}

TEST_F(PopUpFrameTest, ThePorcupineShakesWhileShutAndGivesUpItsKeyToAnyTap) {
    give({hatchet, castIronPorcupine, porcupineQuill});
    open(castIronPorcupine);
    tap({0, 0});
    tap({0, 0});  // during the shake: nothing more
    wait(800);
    EXPECT_FALSE(text());
    wait(100);
    EXPECT_TRUE(shows(36));

    select(porcupineQuill);
    tap({0, 0});
    wait(3100);
    select(hatchet);
    tap({0, 0});  // opened: the next tap takes the key, whatever is selected
    EXPECT_TRUE(is(taxidermistKeyTaken));
    EXPECT_EQ(place(taxidermistKey), 2);
    EXPECT_FALSE(holds(castIronPorcupine));
    EXPECT_TRUE(shows(35));
}

// The glass leaves the satchel as it goes onto the photograph; the bar's redraw after it already finds the
// photograph magnified, and so does the icon's own update when the glass is at rest.
TEST_F(PopUpFrameTest, ThePhotographsIconShowsItMagnifiedOnceTheGlassHasLeftAndItReopensSo) {
    give({oldPhotograph, magnifyingGlass});
    open(oldPhotograph);
    select(magnifyingGlass);
    tap({0, 0});
    auto magnifiedIcon = [this] {
        const auto& icon = *game->hud.satchel().icons().at(0);
        EXPECT_EQ(icon.entry(), entry(oldPhotograph));
        return dynamic_cast<const platform::Group&>(icon.art()).child(1)->isVisible;
    };
    wait(100);
    EXPECT_FALSE(holds(magnifyingGlass));
    EXPECT_EQ(game->hud.satchel().icons().size(), 1u);
    EXPECT_TRUE(magnifiedIcon());
    wait(3500);
    EXPECT_EQ(busy(), 0);
    EXPECT_TRUE(magnifiedIcon());
    closePopUp();
    open(oldPhotograph);
    tap({0, 0});
    EXPECT_TRUE(shows(150));
    EXPECT_EQ(busy(), 0);
}

TEST_F(PopUpFrameTest, TheFieldGuideOpensTheJournalWhateverIsSelected) {
    give({hatchet, fieldGuide});
    open(fieldGuide);
    select(hatchet);
    tap({0, 0});
    EXPECT_TRUE(is(fieldGuideOpened));
    EXPECT_EQ(game->director.sceneName(), "journal_page1");
    EXPECT_EQ(game->currentInventoryPop, "");
    EXPECT_EQ(game->currentInv, "");
    wait(1100);
    EXPECT_EQ(busy(), 0);
    EXPECT_EQ(game->director.inventoryPop(), nullptr);
}

}  // namespace
}  // namespace creek::test
