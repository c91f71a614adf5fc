/*
 * Plays frame-by-frame clips on a test stage and checks which frames are visible at chosen
 * moments. The fixture builds a clip, puts it on the stage and advances the engine to a time
 * counted from the last startNow(), which therefore comes just before the play() being timed. The
 * tests cover pass counts, frame weights, fallbacks for unusable options, and what stop(), a
 * second play() and removal do to pending steps and visible frames.
 */
#include "shell/movieclip.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace creek::test {
namespace {

class Clips : public ::testing::Test {
  protected:
    platform::Ptr<Clip> make(std::vector<ClipFrame> frames) {
        auto clip = t.game->movieclip.newAnimation(frames, 100, 80);
        // A clip that is off the display does not step, so the timed tests need it on the stage.
        t.engine->stage->insert(clip);
        return clip;
    }
    platform::Ptr<Clip> make(int count) {
        std::vector<ClipFrame> frames;
        for (int i = 1; i <= count; ++i) frames.emplace_back("images/water_" + std::to_string(i) + ".png");
        return make(frames);
    }
    // The 1-based frames now visible.
    static std::vector<int> shown(const Clip& clip) {
        std::vector<int> visible;
        for (std::size_t i = 0; i < clip.numChildren(); ++i)
            if (clip.child(i)->isVisible) visible.push_back(static_cast<int>(i) + 1);
        return visible;
    }
    // The time is counted from start, not from the previous call, so times must rise between calls
    // to startNow(); an earlier one would give a negative advance.
    void at(double ms) { t.advance(start + ms - t.engine->now()); }
    void startNow() { start = t.engine->now(); }

    TestGame t;
    double start = 0;
};

TEST_F(Clips, MakesHiddenFramesOfTheGivenSize) {
    auto clip = make({"images/a.png", ClipFrame("images/b.png", 2)});
    ASSERT_EQ(clip->numChildren(), 2u);
    const auto& second = static_cast<const platform::Image&>(*clip->child(1));
    EXPECT_EQ(second.file, "images/b.png");
    EXPECT_FLOAT_EQ(second.width, 100);
    EXPECT_FLOAT_EQ(second.height, 80);
    EXPECT_DOUBLE_EQ(second.fields.at("frameWeight"), 2);
    EXPECT_TRUE(shown(*clip).empty());
    // Frames are counted, not weights: two here, though the weights add up to 3.
    EXPECT_EQ(clip->getFrameCount(), 2);
}

TEST_F(Clips, OnePassHoldsItsLastFrame) {
    auto clip = make(16);
    startNow();
    clip->play({.time = 800, .loop = 1});
    // 800 ms over 16 frames of weight 1 is 50 ms each.
    EXPECT_DOUBLE_EQ(clip->durationPerWeight(), 50);
    EXPECT_EQ(shown(*clip), std::vector<int>{1});
    for (int frame = 2; frame <= 16; ++frame) {
        // Looks 10 ms after each change, at 60, 110 and so on up to 760, to stay clear of the
        // boundary.
        at((frame - 1) * 50 + 10);
        EXPECT_EQ(shown(*clip), std::vector<int>{frame});
    }
    at(3000);
    EXPECT_EQ(shown(*clip), std::vector<int>{16});
    EXPECT_EQ(clip->getCurrentFrame(), 16);
}

TEST_F(Clips, ForEverStartsOverWithoutAGap) {
    auto clip = make(16);
    startNow();
    clip->play({.time = 800, .loop = 0});
    at(780);
    EXPECT_EQ(shown(*clip), std::vector<int>{16});
    at(810);
    EXPECT_EQ(shown(*clip), std::vector<int>{1});
    // Two full passes of 800 ms plus 60 ms, which falls in frame 2's share from 50 to 100 ms.
    at(1600 + 60);
    EXPECT_EQ(shown(*clip), std::vector<int>{2});
    // A negative pass count plays for ever too.
    startNow();
    clip->play({.time = 800, .loop = -3});
    at(800 * 5 + 10);
    EXPECT_EQ(shown(*clip), std::vector<int>{1});
}

TEST_F(Clips, WeightsShareThePass) {
    auto clip = make({"images/a.png", ClipFrame("images/b.png", 2), "images/c.png"});
    startNow();
    // The weights 1, 2 and 1 split 1000 ms into units of 250: the first frame lasts until 250, the
    // second until 750 and the third until 1000, when the first returns.
    clip->play({.time = 1000});
    for (auto [ms, frame] :
         std::vector<std::pair<double, int>>{{230, 1}, {260, 2}, {730, 2}, {760, 3}, {1010, 1}}) {
        at(ms);
        EXPECT_EQ(shown(*clip), std::vector<int>{frame}) << ms;
    }
    // No options: a second per unit of weight, for ever.
    startNow();
    clip->play();
    at(980);
    EXPECT_EQ(shown(*clip), std::vector<int>{1});
    at(2980);
    EXPECT_EQ(shown(*clip), std::vector<int>{2});
    at(4010);
    EXPECT_EQ(shown(*clip), std::vector<int>{1});
}

TEST_F(Clips, OptionsOutsideTheirRangeOrOfAnotherKindFallBack) {
    struct Case {
        ClipPlay params;
        int firstShown;
        double durationPerWeight;
    };
    // A start that is out of range or not a number becomes frame 1, so 600 ms over six frames
    // gives 100 each. An end out of range becomes the last frame, so starting at 3 leaves four
    // frames of 150. A time given as a string falls back to 1000 ms per unit of weight.
    const std::vector<Case> cases = {
        {{.time = 600, .startFrame = 0}, 1, 100},
        {{.time = 600, .startFrame = 7}, 1, 100},
        {{.time = 600, .startFrame = "3"}, 1, 100},
        {{.time = 600, .startFrame = 3, .endFrame = 0}, 3, 150},
        {{.time = 600, .startFrame = 3, .endFrame = 6}, 3, 150},
        {{.time = 600, .startFrame = 3, .endFrame = 9}, 3, 150},
        {{.time = 600, .loop = -3}, 1, 100},
        {{.time = "600", .loop = 2}, 1, 1000},
        {{.time = 600, .loop = true, .remove = 1}, 1, 100},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        auto clip = make(6);
        startNow();
        clip->play(c.params);
        EXPECT_EQ(shown(*clip), std::vector<int>{c.firstShown});
        EXPECT_DOUBLE_EQ(clip->durationPerWeight(), c.durationPerWeight);
        clip->stop();
        // The last row passes remove as the number 1, which does not count as true, so stop()
        // leaves the clip in place.
        EXPECT_FALSE(clip->isRemoved());
        clip->removeSelf();
    }
}

TEST_F(Clips, StopResetsButLeavesTheLastFrameShown) {
    auto clip = make(4);
    startNow();
    clip->play({.time = 400});
    at(250);
    EXPECT_EQ(clip->getCurrentFrame(), 3);
    clip->stop();
    EXPECT_EQ(clip->getCurrentFrame(), 1);
    // Only the frame counter goes back to 1; visibility is untouched, and no later step changes
    // it.
    EXPECT_EQ(shown(*clip), std::vector<int>{3});
    at(1000);
    EXPECT_EQ(shown(*clip), std::vector<int>{3});
    EXPECT_EQ(clip->getFrameCount(), 4);

    // A new play hides only the frames its steps leave.
    startNow();
    clip->play({.time = 300, .startFrame = 2});
    // Frame 3 is still visible from the stopped play and frame 2 is the new start, so both show
    // until the step at 100 ms hides frame 2.
    EXPECT_EQ(shown(*clip), (std::vector<int>{2, 3}));
    at(110);
    EXPECT_EQ(shown(*clip), std::vector<int>{3});
}

TEST_F(Clips, PlayingAgainCancelsThePendingStep) {
    auto clip = make(4);
    startNow();
    clip->play({.time = 4000});
    at(900);
    // There is no startNow() here, so the times below still count from the first play. The new
    // pass begins at 900 and its first step comes at 2900.
    clip->play({.time = 4000, .startFrame = 3});
    EXPECT_EQ(shown(*clip), (std::vector<int>{1, 3}));
    at(1100);  // the first play's step would have come at 1000
    EXPECT_EQ(shown(*clip), (std::vector<int>{1, 3}));
    at(3000);  // frames 3 and 4 share the new pass: 2000 ms each
    // Frame 1 stays visible because the new pass covers frames 3 and 4 and never leaves frame 1.
    EXPECT_EQ(shown(*clip), (std::vector<int>{1, 4}));
}

TEST_F(Clips, AClipOffTheDisplayStepsNoFurther) {
    auto clip = make(4);
    startNow();
    clip->play({.time = 400});
    clip->removeSelf();
    at(500);
    // The first step was due at 100 ms, but the clip had already left the stage.
    EXPECT_EQ(clip->getCurrentFrame(), 1);
    // One that removes itself when stopped.
    auto other = make(4);
    other->play({.time = 400, .remove = true});
    // With remove set to true, stop() itself takes the clip off the display, with no need to
    // advance the clock.
    other->stop();
    EXPECT_TRUE(other->isRemoved());
}

}  // namespace
}  // namespace creek::test
