/*
 * Checks the timing of transitions: when they read their start value, how overlapping ones
 * combine, in which frame and order completions run, and how they are paused, cancelled or ended
 * by removing their object. Each test starts transitions on a rectangle, moves the engine's clock
 * to chosen times and looks at the property values or at a log filled by the completions. Within a
 * frame the values are updated first and the completions run afterwards, and several tests depend
 * on that order.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

class MotionTest : public EngineTest {
  protected:
    // Member initialisers run after the base class is constructed, so the stage and the engine
    // already exist here.
    Ptr<Rect> box = display.newRect(stage, 0, 0, 10, 10);
    Motion& motion = engine.motion;
    std::vector<std::string> log;
    // The text is copied into the closure, which may run long after the call; the log belongs to
    // the fixture.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(MotionTest, ReadsTheStartValueWhenTheDelayEnds) {
    motion.to(box, {{Prop::x, 100}}, {.time = 500, .delay = 500});
    advanceTo(250);
    box->x = 50;  // moved by someone else during the delay
    advanceTo(500);
    EXPECT_FLOAT_EQ(box->x, 50);
    advanceTo(750);
    // Halfway from 50 to 100. A start value read at creation would have been 0 and given 50 here.
    EXPECT_NEAR(box->x, 75, 1e-3);
    advanceTo(1000);
    EXPECT_FLOAT_EQ(box->x, 100);
}

// Code compares resting places exactly (a button "at its pop-up place"): a finished move must land on its target
// whatever odd value it started from.
TEST_F(MotionTest, AFinishedMoveLandsExactlyOnItsTarget) {
    // Starts off screen, where from + (to - from) in floats misses 156 by a rounding step.
    for (float start : {-499.986298f, -499.958893f, -320.5f, 0.25f}) {
        box->y = start;
        motion.to(box, {{Prop::y, 156}}, {.time = 400, .ease = Ease::outQuad});
        // Counted from the present time because the clock runs on through the loop. The extra 50
        // ms carry it past the end of the move.
        advanceTo(engine.now() + 450);
        // An exact comparison on purpose: EXPECT_FLOAT_EQ would let the rounding step pass.
        ASSERT_EQ(box->y, 156.f) << "from " << start;
    }
}

// The hub of the tunnel leaving up pipe 2: out to x2 over 3600 ms from 200 ms, and back to 0 from 3000 ms.
TEST_F(MotionTest, TheLaterOfTwoOverlappingTransitionsSetsTheValue) {
    const float x2 = 1200;
    motion.to(box, {{Prop::x, x2}}, {.time = 3600, .delay = 200, .ease = Ease::inOutQuad});
    motion.to(box, {{Prop::x, 0}}, {.time = 1000, .delay = 3000, .ease = Ease::inOutQuad});
    advanceTo(3000);
    // 2800 of 3600 ms have passed, a share of 0.778, and the ease gives 1 - 2 * 0.222 * 0.222 =
    // 0.901.
    EXPECT_NEAR(box->x / x2, 0.901, 0.001);
    advanceTo(3500);
    // The way back read its start value at 3000 ms, about 1081, and is half done, so about 541
    // remains. The outward move still runs but is overwritten, being the earlier one.
    EXPECT_NEAR(box->x, 0.901 * x2 / 2, 2);
    advanceTo(3800);  // the outward move ends here: its end value has no effect
    float atOutwardEnd = box->x;
    EXPECT_LT(atOutwardEnd, 0.901 * x2 / 2);
    advanceTo(4000);
    EXPECT_FLOAT_EQ(box->x, 0);
    advanceTo(4200);
    EXPECT_FLOAT_EQ(box->x, 0);
}

TEST_F(MotionTest, CompletionsOfOneFrameComeInCreationOrderAfterEveryUpdate) {
    auto other = display.newRect(stage, 0, 0, 10, 10);
    float otherSeenByFirst = -1;
    // The three end together: 300, 200 + 100 and 300 ms. Creation order decides, not length or
    // delay.
    motion.to(box, {{Prop::x, 10}}, {.time = 300, .onComplete = [&] {
                                         log.push_back("first");
                                         otherSeenByFirst = other->y;
                                     }});
    motion.to(other, {{Prop::y, 20}}, {.time = 100, .delay = 200, .onComplete = note("second")});
    motion.wait(300, note("third"));
    advanceTo(300);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FLOAT_EQ(otherSeenByFirst, 20);  // updated before any completion ran
}

TEST_F(MotionTest, ZeroTimeCompletesOnALaterFrameNeverInsideTheCall) {
    std::uint64_t madeIn = 0, completedIn = 0;
    engine.frames.add([&](double) {
        // The callback runs on each frame, but the transition is to be made once; the frame count
        // is no longer 0 inside the first frame.
        if (madeIn) return;
        madeIn = engine.frameCount();
        motion.to(box, {{Prop::x, 5}}, {.time = 0, .onComplete = [&] { completedIn = engine.frameCount(); }});
        EXPECT_EQ(completedIn, 0u);
    });
    engine.advance(frameMs);
    // Neither the call itself nor the rest of the frame it was made in completes the transition.
    EXPECT_EQ(completedIn, 0u);
    engine.advance(frameMs);
    EXPECT_EQ(completedIn, madeIn + 1);
    EXPECT_FLOAT_EQ(box->x, 5);
}

TEST_F(MotionTest, TransitionsMadeInACompletionStartOnTheNextFrame) {
    std::uint64_t chained = 0;
    // The outer wait ends in frame 1 and the inner one in frame 2, so a chain of zero waits cannot
    // run through within one frame.
    motion.wait(0, [&] { motion.wait(0, [&] { chained = engine.frameCount(); }); });
    engine.advance(frameMs);
    EXPECT_EQ(chained, 0u);
    engine.advance(frameMs);
    EXPECT_EQ(chained, 2u);
}

TEST_F(MotionTest, AStepThatChangesNothingStillTimesAndCompletes) {
    motion.to(box, {{Prop::alpha, 1}}, {.time = 400, .onComplete = note("idle")});
    advanceTo(383);
    EXPECT_TRUE(log.empty());
    advanceTo(400);
    EXPECT_EQ(log, std::vector<std::string>{"idle"});
}

TEST_F(MotionTest, RemovingAnObjectEndsItsTransitionsSilently) {
    auto layer = display.newGroup(stage);
    auto inLayer = display.newRect(layer.get(), 0, 0, 10, 10);
    motion.to(box, {{Prop::x, 100}}, {.time = 1000, .onComplete = note("box")});
    motion.to(inLayer, {{Prop::y, 100}}, {.time = 1000, .onComplete = note("inLayer")});
    advanceTo(500);
    box->removeSelf();
    // Clearing a group ends the transitions of its children, just as removeSelf does for the box.
    layer->clear();
    float boxX = box->x, layerY = inLayer->y;
    stage->insert(box);  // back in the tree: its old transitions stay ended
    advanceTo(1500);
    EXPECT_TRUE(log.empty());
    // The transitions are gone from the engine, not merely idle, and their completions were not
    // called.
    EXPECT_EQ(motion.count(), 0u);
    EXPECT_FLOAT_EQ(box->x, boxX);
    EXPECT_FLOAT_EQ(inLayer->y, layerY);
}

TEST_F(MotionTest, CancelPauseAndResume) {
    auto a = motion.to(box, {{Prop::x, 100}}, {.time = 1000, .onComplete = note("a"), .owner = 7});
    motion.to(box, {{Prop::y, 100}}, {.time = 1000, .onComplete = note("b"), .owner = 8});
    auto c = motion.wait(1000, note("c"), 7);
    advanceTo(250);
    motion.pause(a);
    motion.cancel(c);
    advanceTo(750);
    // Paused at 250 ms, so x stays at a quarter of the way while y moves on.
    EXPECT_NEAR(box->x, 25, 1e-3);
    motion.resume(a);
    advanceTo(1000);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    // 750 ms were left when it resumed at 750, which puts its end at 1500.
    EXPECT_TRUE(motion.isRunning(a));
    advanceTo(1500);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(motion.isRunning(a));

    motion.to(box, {{Prop::x, 0}}, {.time = 100, .onComplete = note("owned"), .owner = 7});
    motion.to(box, {{Prop::y, 0}}, {.time = 100, .onComplete = note("other")});
    // Ends what carries owner 7. The move of y was given no owner and still completes.
    motion.cancelOwner(7);
    advanceTo(2000);
    EXPECT_EQ(log.back(), "other");
    motion.to(box, {{Prop::x, 9}}, {.time = 100, .onComplete = note("byObject")});
    // Cancelling by object needs neither an id nor an owner.
    motion.cancel(box.get());
    advanceTo(2500);
    EXPECT_EQ(log.back(), "other");
}

TEST_F(MotionTest, ACompletionCancelledByAnEarlierOneOfTheSameFrameIsDropped) {
    // Captured by reference, since the id is assigned after the first wait is made. Both waits end
    // in the same frame, and the first completion must still be able to stop the second.
    TransitionId second = 0;
    motion.wait(100, [&] { motion.cancel(second); });
    second = motion.wait(100, note("second"));
    advanceTo(200);
    EXPECT_TRUE(log.empty());
}

TEST_F(MotionTest, AnimatesCornersMaskAndFilter) {
    motion.to(box,
              {{Prop::x3, -2},
               {Prop::y4, -3},
               {Prop::maskRotation, 90},
               {Prop::filterAmplitude, 4},
               {Prop::tintG, 0}},
              {.time = 100});
    advanceTo(100);
    EXPECT_FLOAT_EQ(box->path.x3, -2);
    EXPECT_FLOAT_EQ(box->path.y4, -3);
    // The test sets no mask, so animating a mask property has to create one.
    ASSERT_TRUE(box->mask.has_value());
    EXPECT_FLOAT_EQ(box->mask->rotation, 90);
    EXPECT_FLOAT_EQ(box->filter.amplitude, 4);
    EXPECT_FLOAT_EQ(box->tint.g, 0);
}

}  // namespace
}  // namespace platform::testing
