// The hint screen: the lowest open hint once released, the countdown until then, the release at its end, the
// solutions, and the screen with nothing left to offer.
#include "aids/hints.h"

#include "aids_fixture.h"
#include "text/text_tables.h"

namespace creek::test {
namespace {

class HintsTest : public AidsTest {
  protected:
    Hints& enterHints() {
        w().enter("hints");
        return shown<Hints>();
    }
    void leaveHints() {
        shown<Hints>().cleanUp();
        w().enter("kv_bedroom");
    }
    void solve(int hint) {
        game().removedHints[hint] = 0;
        game().saveRemovedHints();
    }
    std::string piece(int hint, int n) { return Hints::split(game().hintstext[hint].text, " ### ")[n]; }
    // A cool-down under way with `ms` left, its released hint solved meanwhile: a visit then counts down.
    void runningCoolDownWithItsHintSolved(int ms) {
        enterHints();
        leaveHints();
        solve(hintLureCatFromTree);
        ASSERT_EQ(game().currentHint, 1);  // the cool-down holds the release back
        game().hintTimeRemaining = ms;     // a shorter wait: the running timer counts on from here
    }
};

TEST_F(HintsTest, SplitCutsAtEverySeparator) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Hints::split("a ### b", " ### "), (Pieces{"a", "b"}));
    EXPECT_EQ(Hints::split("a ### b ### c", " ### "), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(Hints::split("a###b", " ### "), (Pieces{"a###b"}));
    EXPECT_EQ(Hints::split(" ### b", " ### "), (Pieces{"", "b"}));
}

TEST_F(HintsTest, TheCountdownReadsMinutesAndSeconds) {
    EXPECT_EQ(Hints::remainingTime(599000), "9:59");
    EXPECT_EQ(Hints::remainingTime(61000), "1:01");
    EXPECT_EQ(Hints::remainingTime(1000), "0:01");
    EXPECT_EQ(Hints::remainingTime(1999), "0:01");
}

TEST_F(HintsTest, TheReleasedHintFadesInAndTheCoolDownStarts) {
    auto& hints = enterHints();
    EXPECT_EQ(hints.shownHint(), 1);
    EXPECT_EQ(hints.mainText->text(), piece(1, 0));
    EXPECT_EQ(hints.buttonLabel->text(), "Show Solution");
    EXPECT_LT(hints.content->alpha, 0.2f);
    EXPECT_EQ(game().hintTimeRemaining, 599000);  // its first second taken at once
    EXPECT_TRUE(game().hintIsDecrementing);
    w().wait(500);
    EXPECT_EQ(hints.content->alpha, 1.f);

    // While the cool-down runs the released hint can be read again, and the wait is not restarted.
    leaveHints();
    w().wait(1000);
    auto& again = enterHints();
    EXPECT_EQ(again.shownHint(), 1);
    EXPECT_LT(game().hintTimeRemaining, 599000);
}

TEST_F(HintsTest, TheOfferedHintIsTheLowestOpenOne) {
    solve(2);
    solve(1);
    solve(5);
    EXPECT_EQ(enterHints().shownHint(), 3);
}

TEST_F(HintsTest, ACountdownRunsToTheReleaseThenTheNextWaitStarts) {
    runningCoolDownWithItsHintSolved(3000);
    auto& hints = enterHints();
    EXPECT_EQ(hints.mainText->text().rfind("\nNext hint available in 0:0", 0), 0u) << hints.mainText->text();
    EXPECT_EQ(hints.buttonLabel, nullptr);

    while (game().hintTimeRemaining > 0) frame();
    EXPECT_EQ(hints.mainText->text(), "\nNext hint available in 0:01");
    w().wait(60);
    EXPECT_EQ(hints.shownHint(), 0);
    w().wait(60);
    EXPECT_EQ(hints.shownHint(), 2);
    EXPECT_EQ(hints.mainText->text(), piece(2, 0));
    w().wait(1000);
    EXPECT_EQ(game().currentHint, 2);  // released by the timer's tick after the one that reached 0
    EXPECT_EQ(game().hintTimeRemaining, 599000);
    EXPECT_TRUE(game().hintIsDecrementing);
}

TEST_F(HintsTest, LeavingJustAfterTheCountdownEndsStillStartsTheNextWait) {
    runningCoolDownWithItsHintSolved(2000);
    auto& hints = enterHints();
    while (game().hintTimeRemaining > 0) frame();
    hints.cleanUp();  // as the close button does
    w().wait(300);
    EXPECT_EQ(hints.shownHint(), 0);
    EXPECT_EQ(hints.buttonLabel, nullptr);
    w().wait(1000);
    EXPECT_EQ(game().hintTimeRemaining, 599000);
}

TEST_F(HintsTest, ATextSolutionReplacesTheProblemAndTheButtonGoes) {
    auto& hints = enterHints();
    w().wait(600);
    w().tap(700, 560);  // on the hit area, beside the label
    EXPECT_EQ(hints.mainText->text(), piece(1, 1));
    EXPECT_TRUE(w().playing("sfx_click"));
    for (const char* part :
         {"images/showsolution_middle.png", "images/showsolution_left.png", "images/showsolution_right.png"})
        EXPECT_EQ(w().alphaOf(part), 0.f) << part;
    EXPECT_EQ(hints.buttonLabel->alpha, 0.f);
    EXPECT_FALSE(hints.buttonArea->acceptsTouches());
}

// The longest hints of several languages run past their room at the full size: the problem must end above the
// Show Solution label, the solution above the bottom edge of the design space.
TEST_F(HintsTest, EveryHintStaysInItsRoomInEveryLanguage) {
    for (const auto code : text::supportedLanguages) {
        game().changeLanguage(std::string(code));
        for (int hint = 1; hint <= hintCount; ++hint) {
            for (int n = 1; n <= hintCount; ++n) game().removedHints[n] = n < hint ? 0 : 1;
            game().currentHint = hint;
            auto& hints = enterHints();
            ASSERT_EQ(hints.shownHint(), hint) << code;
            const auto& text = *hints.mainText;
            EXPECT_LE(text.y + text.height, 490) << code << " hint " << hint << ", the problem";
            if (!hints.picture) {
                w().wait(600);
                w().tap(700, 560);
                ASSERT_EQ(text.text(), piece(hint, 1)) << code << " hint " << hint;
                EXPECT_LE(text.y + text.height, 630) << code << " hint " << hint << ", the solution";
                EXPECT_GE(text.fontSize(), 24.f) << code << " hint " << hint;
            }
            leaveHints();
        }
    }
}

TEST_F(HintsTest, AShortSolutionKeepsTheFullSize) {
    auto& hints = enterHints();
    w().wait(600);
    w().tap(700, 560);
    EXPECT_EQ(hints.mainText->fontSize(), 38.f);
}

TEST_F(HintsTest, AnImageSolutionCoversProblemAndButton) {
    for (int hint = 1; hint < hintOpenBirdBox; ++hint) solve(hint);
    auto& hints = enterHints();
    ASSERT_EQ(hints.shownHint(), hintOpenBirdBox);
    ASSERT_NE(hints.picture, nullptr);
    EXPECT_EQ(hints.picture->file, "images/hint_9.jpg");
    EXPECT_EQ(hints.picture->alpha, 0.f);
    w().wait(600);
    w().tap(480, 520);
    w().wait(400);
    EXPECT_EQ(hints.picture->alpha, 1.f);
    EXPECT_EQ(hints.mainText->text(), piece(9, 0));  // the solution piece of an image hint is never shown
    EXPECT_EQ(hints.buttonLabel->alpha, 1.f);
    EXPECT_GT(hints.content->children().size(), 0u);
    EXPECT_EQ(hints.content->children().back(), hints.picture);
}

TEST_F(HintsTest, AHintWithoutItsSeparatorShowsTheWholeTextAsItsSolution) {
    // Hint 1 as some translations write it, without the blanks around the separator.
    static text::HintTable table = *game().hintstext.get();
    static const std::string text = "家の前の木の上で、猫が動けなくなっている。###缶を開けて猫にあげよう。";
    table.t[0] = {0, text};
    game().hintstext.bind(table);
    auto& hints = enterHints();
    EXPECT_EQ(hints.mainText->text(), text);
    w().wait(600);
    w().tap(480, 520);
    EXPECT_EQ(hints.mainText->text(), text);
    EXPECT_EQ(hints.buttonLabel->alpha, 0.f);
}

TEST_F(HintsTest, WithEveryStepSolvedOnlyTheTitleShows) {
    // The last open steps solved while a countdown runs: its end shows the title alone.
    runningCoolDownWithItsHintSolved(2000);
    auto& counting = enterHints();
    EXPECT_NE(counting.mainText->text(), "");
    for (int hint = 1; hint <= hintCount; ++hint) solve(hint);
    w().wait(3500);
    EXPECT_EQ(counting.mainText->text(), "");
    EXPECT_EQ(counting.buttonLabel, nullptr);
    EXPECT_EQ(game().currentHint, 1);

    // A visit with nothing left to offer.
    leaveHints();
    auto& hints = enterHints();
    EXPECT_EQ(hints.mainText->text(), "");
    EXPECT_EQ(hints.buttonLabel, nullptr);
    w().wait(2000);
    EXPECT_EQ(hints.mainText->text(), "");
}

}  // namespace
}  // namespace creek::test
