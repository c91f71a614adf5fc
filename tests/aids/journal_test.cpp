// The journal: opened from a scene by the field guide, its pages turned by the heads-up display's arrows, the
// page turn's layers frame by frame, and the folded paper of the last page.
#include <cmath>

#include "aids/journal_page.h"
#include "aids_fixture.h"

namespace creek::test {
namespace {

using Way = PageTurn::Way;

class JournalTest : public AidsTest {
  protected:
    // From the bedroom, as a player does: the field guide (its cover opened once before) selected in the
    // satchel opens the journal at the page userSettings[6] names.
    void openJournal(int page = 1) {
        w().enter("kv_bedroom");
        w().set(fieldGuideOpened);
        game().userSettings[journalPageIndex] = page;
        game().updateInventory(fieldGuide);
        w().wait(2000);
        w().run("select " + std::to_string(fieldGuide));
        w().wait(1100);  // the fade, and the arrows sliding in
        ASSERT_EQ(w().scene(), "journal_page" + std::to_string(page));
    }
    int journalPage() { return game().userSettings[journalPageIndex].integer(); }
    // Lets a turn run out and the next page's scene take its place.
    void finishTurn() { w().wait(1050 + 3 * platform::frameMs); }
};

TEST_F(JournalTest, TheFieldGuideOpensTheJournalAndTheArrowsTurnItsPages) {
    openJournal();
    auto& hud = game().hud;
    EXPECT_EQ(hud.prevPageButton->alpha, 0.5f);
    EXPECT_EQ(hud.nextPageButton->alpha, 1.f);

    tapHud(*hud.prevPageButton);  // dimmed on the first page
    EXPECT_EQ(journalPage(), 1);
    EXPECT_EQ(shown<JournalPage>().pageTurn(), nullptr);

    tapHud(*hud.nextPageButton);
    EXPECT_EQ(journalPage(), 2);
    ASSERT_NE(shown<JournalPage>().pageTurn(), nullptr);
    EXPECT_TRUE(shown<JournalPage>().pageTurn()->turning());
    EXPECT_EQ(w().busy(), 1);
    w().wait(500);
    tapHud(*hud.nextPageButton);  // during the turn: nothing
    EXPECT_EQ(journalPage(), 2);
    finishTurn();
    EXPECT_EQ(w().scene(), "journal_page2");
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(hud.prevPageButton->alpha, 1.f);

    tapHud(*hud.prevPageButton);  // acts at once on the new page
    EXPECT_EQ(shown<JournalPage>().pageTurn()->way(), Way::backward);
    finishTurn();
    EXPECT_EQ(w().scene(), "journal_page1");
    EXPECT_EQ(journalPage(), 1);

    tapHud(*hud.closeButton);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_bedroom");
}

TEST_F(JournalTest, TheNextArrowIsDimmedOnTheLastPage) {
    openJournal(11);
    auto& hud = game().hud;
    EXPECT_EQ(hud.nextPageButton->alpha, 0.5f);
    EXPECT_EQ(hud.prevPageButton->alpha, 1.f);
    tapHud(*hud.nextPageButton);
    EXPECT_EQ(journalPage(), 11);
    EXPECT_EQ(shown<JournalPage>().pageTurn(), nullptr);
}

// What the turn's step makes of a driver position, worked out from the turn's formulas.
struct Expected {
    float maskRotation, leafRotation, leafArtX, foldRotation, shadowAlpha, shadowXScale, highlightAlpha,
        highlightXScale;
};
Expected expectedAt(Way way, float x) {
    const bool forward = way == Way::forward;
    const float offset = x - 480;
    const float t = forward ? offset / 394 : -offset / 394;
    const float f = forward ? std::floor(offset) / 394 : std::floor(offset) / (86 - 480);
    const float r = 45 * t;
    const float clamped = r > 8 ? r : std::min(3.f, r);
    const float sign = forward ? 1 : -1;
    return {.maskRotation = sign * clamped,
            .leafRotation = sign * 90 * t,
            .leafArtX = x - (forward ? 874 : 86),
            .foldRotation = sign * 45 * t,
            .shadowAlpha = std::min(1.f, 2 * f),
            .shadowXScale = std::max(0.1f, 2 * f),
            .highlightAlpha = std::min(1.f, f / 0.3f),
            .highlightXScale = std::max(0.1f, 1.5f - f)};
}

void expectStep(const PageTurn& turn, const Expected& e, const std::string& where) {
    SCOPED_TRACE(where);
    constexpr float tolerance = 1e-3f;
    EXPECT_NEAR(turn.revealed->mask->x, turn.driver->x, tolerance);
    EXPECT_NEAR(turn.revealed->mask->rotation, e.maskRotation, tolerance);
    EXPECT_NEAR(turn.leafLayer->mask->x, turn.driver->x, tolerance);
    EXPECT_NEAR(turn.leafLayer->mask->rotation, e.maskRotation, tolerance);
    EXPECT_NEAR(turn.leaf->x, turn.driver->x, tolerance);
    EXPECT_NEAR(turn.leaf->rotation, e.leafRotation, tolerance);
    EXPECT_NEAR(turn.leafArt->x, e.leafArtX, tolerance);
    EXPECT_NEAR(turn.shadow->x, turn.driver->x, tolerance);
    EXPECT_NEAR(turn.shadow->rotation, e.foldRotation, tolerance);
    EXPECT_NEAR(turn.shadow->alpha, e.shadowAlpha, tolerance);
    EXPECT_NEAR(turn.shadow->xScale, e.shadowXScale, tolerance);
    EXPECT_NEAR(turn.highlight->x, turn.driver->x, tolerance);
    EXPECT_NEAR(turn.highlight->rotation, e.foldRotation, tolerance);
    EXPECT_NEAR(turn.highlight->alpha, e.highlightAlpha, tolerance);
    EXPECT_NEAR(turn.highlight->xScale, e.highlightXScale, tolerance);
    EXPECT_NEAR(turn.highlightLayer->mask->rotation, e.leafRotation, tolerance);
}

class PageTurnTest : public JournalTest, public ::testing::WithParamInterface<Way> {};

TEST_P(PageTurnTest, EveryFrameFollowsTheDriverAndTheHighlightWalksItsTable) {
    const Way way = GetParam();
    const bool forward = way == Way::forward;
    openJournal(forward ? 3 : 4);
    tapHud(forward ? *game().hud.nextPageButton : *game().hud.prevPageButton);
    auto& page = shown<JournalPage>();
    auto& turn = *page.pageTurn();
    EXPECT_EQ(turn.way(), way);
    EXPECT_EQ(turn.leafArt->file,
              forward ? "images/kv_mushroombook_page4_left.jpg" : "images/kv_mushroombook_page3_right.jpg");
    EXPECT_EQ(turn.revealedArt->file,
              forward ? "images/kv_mushroombook_page4_right.jpg" : "images/kv_mushroombook_page3_left.jpg");

    const auto& points = PageTurn::highlightPoints(way);
    int steps = turn.highlightIndex() - 1;  // the tap's frames have run the first steps
    ASSERT_GE(steps, 1);
    bool dropped = false;
    float lastMask = 45;
    while (turn.turning()) {
        const std::string where =
            "step " + std::to_string(steps) + ", driver at " + std::to_string(turn.driver->x);
        expectStep(turn, expectedAt(way, turn.driver->x), where);
        const auto& point = points[std::min(steps, highlightPointCount) - 1];
        EXPECT_NEAR(turn.highlightLayer->mask->x, point.x, 1e-3) << where;
        EXPECT_NEAR(turn.highlightLayer->mask->y, point.y, 1e-3) << where;
        // The side masks never stand between 3 and 8 degrees: they drop from above 8 to 3 in one frame.
        const float mask = std::abs(turn.revealed->mask->rotation);
        EXPECT_FALSE(mask > 3.001f && mask < 8) << where;
        if (lastMask > 8 && std::abs(mask - 3) < 1e-4) dropped = true;
        lastMask = mask;
        frame();
        if (turn.turning()) ++steps;  // the frame that ends the turn runs no step
    }
    EXPECT_TRUE(dropped);
    // 1050 ms at 60 frames a second: about the first 63 points of the table.
    EXPECT_NEAR(steps, 63, 2);
    frame();
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().scene(), forward ? "journal_page4" : "journal_page3");
}

TEST_P(PageTurnTest, TheTurnStartsAtTheOuterEdgeAndLaysTheLeafOverTheOtherPage) {
    const Way way = GetParam();
    const bool forward = way == Way::forward;
    openJournal(5);
    tapHud(forward ? *game().hud.nextPageButton : *game().hud.prevPageButton);
    auto& turn = *shown<JournalPage>().pageTurn();
    auto stepAt = [&](float x) {
        turn.driver->x = x;
        forward ? turn.animatePageTurnNext() : turn.animatePageTurnPrev();
    };
    const float sign = forward ? 1 : -1;

    stepAt(forward ? 874 : 86);
    EXPECT_FLOAT_EQ(turn.leaf->rotation, 90 * sign);
    EXPECT_FLOAT_EQ(turn.leaf->x, forward ? 874 : 86);
    EXPECT_FLOAT_EQ(turn.revealed->mask->rotation, 45 * sign);
    EXPECT_FLOAT_EQ(turn.leafLayer->mask->rotation, 45 * sign);
    EXPECT_FLOAT_EQ(turn.shadow->alpha, 1);
    EXPECT_FLOAT_EQ(turn.shadow->xScale, 2);
    EXPECT_FLOAT_EQ(turn.highlight->alpha, 1);
    EXPECT_FLOAT_EQ(turn.highlight->xScale, 0.5f);

    // Just short of the spine: floor keeps the forward f at 0 and the backward g at 1/394.
    stepAt(forward ? 480.5f : 479.5f);
    EXPECT_FLOAT_EQ(turn.shadow->alpha, forward ? 0 : 2.f / 394);

    stepAt(480);
    EXPECT_FLOAT_EQ(turn.leaf->rotation, 0);
    EXPECT_FLOAT_EQ(turn.revealed->mask->rotation, 0);
    EXPECT_FLOAT_EQ(turn.shadow->alpha, 0);
    EXPECT_FLOAT_EQ(turn.shadow->xScale, 0.1f);
    EXPECT_FLOAT_EQ(turn.highlight->alpha, 0);
    EXPECT_FLOAT_EQ(turn.highlight->xScale, 1.5f);
    // The leaf's art lies exactly over the other page.
    auto& view = *shown<JournalPage>().view;
    const auto bounds = turn.leafArt->contentBounds();
    const auto topLeft = view.contentToLocal({bounds.xMin, bounds.yMin});
    const auto bottomRight = view.contentToLocal({bounds.xMax, bounds.yMax});
    EXPECT_NEAR(topLeft.x, forward ? 86 : 480, 0.01);
    EXPECT_NEAR(bottomRight.x, forward ? 480 : 874, 0.01);
    EXPECT_NEAR(topLeft.y, 15, 0.01);
    EXPECT_NEAR(bottomRight.y, 627, 0.01);
}

INSTANTIATE_TEST_SUITE_P(BothWays, PageTurnTest, ::testing::Values(Way::forward, Way::backward),
                         [](const auto& info) {
                             return info.param == Way::forward ? "forward" : "backward";
                         });

TEST_F(JournalTest, TheFoldedPaperOpensOnOneTapAndGoesIntoTheSatchelOnTheNext) {
    openJournal(11);
    auto paper = w().find("images/kv_mushroombook_foldedpaper.jpg");
    auto closeUp = w().find("images/kv_mushroombook_paperpop.jpg");
    EXPECT_EQ(paper->alpha, 1.f);
    EXPECT_EQ(closeUp->alpha, 0.f);

    w().tap(100, 100);  // anywhere on the journal
    EXPECT_EQ(w().busy(), 1);
    EXPECT_TRUE(w().playing("kv_sfx_open_foldedpaper"));
    w().wait(400);
    w().tap(700, 400);  // during the opening: nothing
    EXPECT_FALSE(w().is(journalPaperTaken));
    w().wait(500);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(paper->alpha, 0.f);
    EXPECT_EQ(closeUp->alpha, 1.f);
    EXPECT_FLOAT_EQ(closeUp->xScale, 1);

    w().tap(900, 600);
    EXPECT_TRUE(w().is(journalPaperTaken));
    EXPECT_TRUE(w().holds(foldedPaper));
    EXPECT_TRUE(w().shows(94));
    EXPECT_EQ(closeUp->alpha, 0.f);
    EXPECT_TRUE(w().playing("sfx_takeitem"));

    w().wait(6000);
    w().tap(480, 320);  // taken: nothing more
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(game().inv.size(), 2);  // the field guide and the paper
}

TEST_F(JournalTest, ThePaperFragmentAndPageTensTurnShowThePaperUntilItIsTaken) {
    openJournal(10);
    EXPECT_EQ(w().alphaOf("images/kv_mushroombook_paperfragment.jpg"), 1.f);
    tapHud(*game().hud.nextPageButton);
    EXPECT_EQ(shown<JournalPage>().pageTurn()->revealedArt->file,
              "images/kv_mushroombook_page11_right_b.jpg");
    finishTurn();

    w().set(journalPaperTaken);
    tapHud(*game().hud.prevPageButton);
    finishTurn();
    ASSERT_EQ(w().scene(), "journal_page10");
    EXPECT_EQ(w().alphaOf("images/kv_mushroombook_paperfragment.jpg"), 0.f);
    tapHud(*game().hud.nextPageButton);
    EXPECT_EQ(shown<JournalPage>().pageTurn()->revealedArt->file, "images/kv_mushroombook_page11_right.jpg");
}

}  // namespace
}  // namespace creek::test
