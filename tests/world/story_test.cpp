// The story sequences: the template through the intro and Geneva's first conversation.
#include "tests/platform/engine_fixture.h"
#include "world_fixture.h"

namespace creek::test {

class StoryTest : public WorldTest {
  protected:
    // The template's objects, found by what they draw.
    platform::Text& caption() { return textAt(0); }
    platform::Text& label() { return textAt(1); }
    platform::Rect& band() {
        for (const auto& child : w().view().children())
            if (auto* rect = dynamic_cast<platform::Rect*>(child.get())) return *rect;
        throw std::logic_error("no band");
    }
    platform::DisplayObject& button() { return *w().find("images/continue_btn_up.png"); }
    void tapButton() { w().tap(button().x, button().y); }
    // Taps the continue button as soon as it takes taps again (400 ms into its fade-in at 3500 ms).
    void nextStep() {
        w().wait(3950);
        tapButton();
    }

  private:
    platform::Text& textAt(int n) {
        // The caption goes on top at every update; the label stays below the button.
        std::vector<platform::Text*> texts;
        for (const auto& child : w().view().children())
            if (auto* text = dynamic_cast<platform::Text*>(child.get())) texts.push_back(text);
        if (texts.size() != 2) throw std::logic_error("caption and label expected");
        const bool captionLast = texts[1]->text() != "(" + std::string(w().game->uitext[3]) + ")";
        return *texts[captionLast ? 1 - n : n];
    }
};

TEST_F(StoryTest, TheButtonTakesTapsOnlyOncePastFourFifthsOfItsFadeIn) {
    w().enter("kv_intro");
    EXPECT_EQ(caption().text(), w().message(178));
    w().wait(3850);  // 350 ms into the fade-in: alpha 0.7
    tapButton();
    w().tap(480, 300);  // elsewhere: nothing
    w().wait(600);
    EXPECT_EQ(caption().text(), w().message(178));
    EXPECT_NEAR(button().alpha, 1, 1e-6);

    tapButton();
    EXPECT_NEAR(button().alpha, 0, 0.05);  // the pressed look, one frame into its fade-out
    EXPECT_NEAR(w().alphaOf("images/continue_btn_over.png"), 1, 0.05);
    w().wait(550);
    EXPECT_EQ(caption().text(), w().message(179));
    w().wait(3850 - 550 - 100);  // after the caption change, again not before 400 ms into the fade-in
    tapButton();
    w().wait(600);
    EXPECT_EQ(caption().text(), w().message(179));
}

TEST_F(StoryTest, TheFirstTapCoversTheZoomWhichRunsToItsEndBeneath) {
    w().enter("kv_intro");
    w().wait(3950);
    tapButton();  // 4000 ms after entry, while the layers zoom
    w().wait(450);
    EXPECT_NEAR(w().alphaOf("images/kv_intro_bg2.jpg"), 1, 1e-6);
    auto front = w().find("images/kv_intro1_left1.jpg");
    EXPECT_LT(front->xScale, 1.4f);
    w().wait(4200);  // past 8500 ms after entry
    EXPECT_NEAR(front->xScale, 1.4f, 1e-4);
    EXPECT_NEAR(front->x, -100, 1e-3);
    EXPECT_NEAR(w().find("images/kv_intro_bg.jpg")->yScale, 1.2f, 1e-4);
}

TEST_F(StoryTest, TheLastTapStartsTheGameInTheBedroom) {
    w().enter("kv_intro");
    EXPECT_EQ(w().game->userSettings[lastRoomScene], "kv_intro");
    for (int step = 1; step <= 3; ++step) nextStep();
    EXPECT_EQ(w().scene(), "kv_bedroom");
    EXPECT_EQ(w().game->sound.currentSongList(), (std::vector<int>{1, 2, 3}));
    w().wait(1100);
    EXPECT_EQ(w().game->userSettings[mapTile], 3);
    EXPECT_EQ(w().busy(), 0);
}

// The button's art says "Continue" in English: other languages read it in the label beside it.
TEST_F(StoryTest, TheLabelShowsOnlyInOtherLanguagesAndFollowsTheButton) {
    TempDir art;
    platform::testing::writePng(art / "images/continue_btn_up.png", 240, 60);
    launchWith({.assets = art.path()});
    w().enter("kv_intro");
    w().wait(4100);
    EXPECT_EQ(label().alpha, 0);

    w().game->changeLanguage("es");
    w().enter("kv_bedroom");
    w().enter("kv_intro");
    w().wait(4100);
    EXPECT_NEAR(label().alpha, 1, 1e-6);
    EXPECT_EQ(label().text(), "(" + std::string(w().game->uitext[3]) + ")");
    EXPECT_NEAR(label().x, button().x + button().width / 2 + 5, 1e-3);
    tapButton();
    w().wait(600);
    EXPECT_EQ(label().alpha, 0);
    w().wait(3500);
    EXPECT_NEAR(label().alpha, 1, 1e-6);
}

// Without the art, the button's placeholder says the word in the language in use, and the label stays away.
TEST_F(StoryTest, WithoutTheButtonsArtItsPlaceholderSaysContinue) {
    w().game->changeLanguage("es");
    w().enter("kv_intro");
    w().wait(4100);
    EXPECT_EQ(label().alpha, 0);
    EXPECT_EQ(static_cast<platform::Image&>(button()).placeholderLabel, w().game->uitext[3]);
    tapButton();
    w().wait(4100);
    EXPECT_EQ(label().alpha, 0);
}

TEST_F(StoryTest, TheBandFollowsTheCaptionAndHangsIntoTheShiftOnPhones) {
    launchWith({.size = {1024, 768}});  // 4:3: the design space sits 42 units down
    ASSERT_EQ(w().game->yShift, 42);
    w().enter("kv_intro");
    EXPECT_NEAR(band().y, -42, 1e-3);
    EXPECT_NEAR(caption().y, 5 - 42, 1e-3);
    EXPECT_NEAR(button().y, 612, 1e-3);
    EXPECT_NEAR(band().height, caption().height + 20, 1e-3);
    w().wait(2600);
    EXPECT_NEAR(band().alpha, 0.85f, 1e-4);
    for (int step = 1; step <= 2; ++step) {
        nextStep();
        w().wait(600);
        EXPECT_NEAR(band().height, caption().height + 20, 1e-3);
        EXPECT_NEAR(band().y, -42, 1e-3);
    }

    launchWith({.size = {1024, 768}, .platformName = "Mac OS X"});  // a desktop window keeps the band at 0
    w().enter("kv_intro");
    EXPECT_NEAR(band().y, 0, 1e-3);
    EXPECT_NEAR(caption().y, 5, 1e-3);
    EXPECT_NEAR(button().y, 612, 1e-3);
}

TEST_F(StoryTest, OnDesktopsTheOverImageFollowsThePointerOnlyOnAFullyShownButton) {
    launchWith({.platformName = "Mac OS X"});
    w().enter("kv_intro");
    const float x = button().x, y = button().y;
    w().run("mouse " + std::to_string(x) + " " + std::to_string(y));
    EXPECT_EQ(w().alphaOf("images/continue_btn_over.png"), 0);  // still hidden: the button is not shown yet
    w().wait(4100);
    w().run("mouse " + std::to_string(x) + " " + std::to_string(y));
    EXPECT_EQ(w().alphaOf("images/continue_btn_over.png"), 1);
    w().run("mouse " + std::to_string(x + button().width / 2) + " " + std::to_string(y));  // on the edge: out
    EXPECT_EQ(w().alphaOf("images/continue_btn_over.png"), 0);
}

TEST_F(StoryTest, TheFirstConversationEndsAtGenevasHands) {
    w().enter("kv_closeup_geneva1");
    EXPECT_EQ(caption().text(), w().message(161));
    for (int step = 1; step <= 5; ++step) nextStep();
    w().wait(500);
    EXPECT_NEAR(w().alphaOf("images/kv_closeup_geneva1_bg6.jpg"), 1, 1e-6);
    nextStep();  // step 6: back to the first picture
    EXPECT_EQ(w().alphaOf("images/kv_closeup_geneva1_bg3.jpg"), 0);
    w().wait(500);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_geneva1_bg6.jpg"), 0);
    EXPECT_EQ(caption().text(), w().message(167));
    nextStep();
    nextStep();
    w().wait(600);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_geneva1_bg7.jpg"), 0);
    EXPECT_EQ(caption().text(), w().message(169));
    nextStep();  // step 9: the end
    EXPECT_TRUE(w().scene() == "kv_closeup_genevashands1" ||
                w().system.logged("\"kv_closeup_genevashands1\""));
}

// A player who taps every 33 ms from the start: each tap that the button takes is one step, so every
// caption of the sequence shows, in order, for the whole time its step gives it (at least 400 ms fully in:
// the finale's panning picture gives its caption the shortest).
struct TappedSequence {
    std::string scene;
    std::vector<int> captions;
    friend void PrintTo(const TappedSequence& sequence, std::ostream* out) { *out << sequence.scene; }
};

class TappedStoryTest : public WorldTest, public ::testing::WithParamInterface<TappedSequence> {
  protected:
    platform::Text* caption() {
        for (const auto& child : w().view().children())
            if (auto* text = dynamic_cast<platform::Text*>(child.get());
                text && text->tint.b == 1 && text->tint.r == 0)
                return text;
        return nullptr;
    }
};

TEST_P(TappedStoryTest, EveryCaptionShowsInOrderForItsFullTime) {
    const auto& sequence = GetParam();
    w().enter(sequence.scene);
    std::vector<std::pair<std::string, double>> shown;  // each caption fully in, and for how long
    for (int taps = 0; w().scene() == sequence.scene && taps < 5000; ++taps) {
        const auto* band = caption();
        ASSERT_NE(band, nullptr);
        if (band->alpha >= 0.999f) {
            if (shown.empty() || shown.back().first != band->text()) shown.emplace_back(band->text(), 0);
            shown.back().second += 2 * platform::frameMs;
        }
        w().tap(480, 570 + w().game->yShift);
    }
    EXPECT_NE(w().scene(), sequence.scene) << "the sequence did not end";
    std::vector<std::string> expected;
    for (int n : sequence.captions) expected.push_back(w().message(n));
    std::vector<std::string> texts;
    for (const auto& [text, ms] : shown) {
        texts.push_back(text);
        EXPECT_GE(ms, 390) << text;
    }
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(
    StorySequences, TappedStoryTest,
    ::testing::Values(TappedSequence{"kv_intro", {178, 179, 180}},
                      TappedSequence{"kv_closeup_geneva1", {161, 162, 163, 164, 165, 166, 167, 168, 169}},
                      TappedSequence{"kv_closeup_geneva2", {182, 183, 184, 185}},
                      TappedSequence{"kv_closeup_geneva3", {194, 195, 196, 199, 200, 201}},
                      TappedSequence{"kv_finale", {202, 203, 204, 205, 206, 207, 208}}),
    [](const auto& info) { return info.param.scene; });

}  // namespace creek::test
