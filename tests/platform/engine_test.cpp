/*
 * Drives the whole engine frame by frame and checks what happens within a frame, which points
 * reach the stage, how time turns into frames, and what ending an owner stops. Callbacks from the
 * different parts write into a shared log, so the order of its entries is the result. Touches and
 * mouse moves are only queued, and take effect when the engine next advances.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

using EngineLoopTest = EngineTest;

TEST_F(EngineLoopTest, EachFrameRunsItsStepsInOrder) {
    std::vector<std::string> order;
    auto spot = display.newRect(stage, 100, 100, 50, 50);
    spot->setTouchListener([&](const TouchEvent&) {
        order.push_back("input");
        return true;
    });
    auto sheet = display.newImageSheet("images/none.png", 4, 4, 2);
    auto sprite = display.newSprite(stage, sheet, {{.name = "once", .count = 2, .time = 30, .loopCount = 1}});
    sprite->play();  // first stepped at 17 ms: ends in the frame at 50 ms
    sprite->onSequenceEnd = [&] { order.push_back("sprite"); };
    // No frame falls at 40 ms, so this comes due in the frame at 50 ms, together with the motion
    // wait and the sprite's end.
    engine.timers.after(40, [&] { order.push_back("timer"); });
    engine.motion.wait(40, [&] { order.push_back("motion"); });
    int ch = engine.audio.play(engine.audio.loadSound("x.wav"),
                               {.onComplete = [&](bool) { order.push_back("audio"); }});
    engine.frames.add([&](double t) {
        // Frames fall at about 17, 33 and 50 ms, so the window lets only the third into the log.
        if (t > 40 && t < 60) order.push_back("frame");
    });
    engine.advance(2 * frameMs);
    EXPECT_TRUE(order.empty());
    // Neither the stop nor the queued touch calls back at once; both wait for the next frame,
    // where their steps stand last and first.
    engine.audio.stop(ch);
    engine.queueTouch(TouchPhase::began, 100, 100);
    engine.advance(frameMs);  // the frame at 50 ms
    EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "motion", "frame", "sprite", "audio"}));
}

// A control parked beside the picture, as the heads-up display parks its buttons while they are out, and a
// drag handle on screen: what lies outside the picture is reached only by a drag that began on screen.
TEST_F(EngineLoopTest, PointsOutsideThePictureReachNothing) {
    std::vector<std::string> heard;
    auto parked = display.newRect(stage, -20, 300, 60, 60);  // reaches 10 px onto the screen
    parked->setTouchListener([&](const TouchEvent& e) {
        heard.push_back("parked " + std::to_string(static_cast<int>(e.phase)));
        return true;
    });
    auto handle = display.newRect(stage, 500, 300, 60, 60);
    handle->setTouchListener([&](const TouchEvent& e) {
        // Focus ties this touch id to the handle, so its later phases arrive even when the point
        // is no longer over it.
        if (e.phase == TouchPhase::began) engine.input.setFocus(handle.get(), e.id);
        heard.push_back("handle " + std::to_string(static_cast<int>(e.phase)) + " at " +
                        std::to_string(static_cast<int>(e.x)));
        return true;
    });
    int moves = 0;
    engine.input.addMouseListener([&](float, float) { ++moves; });
    // A frame after each event makes sure it is handled before the next one is queued.
    const auto touch = [&](TouchPhase phase, float x, float y, int id = 0) {
        engine.queueTouch(phase, x, y, id);
        engine.advance(frameMs);
    };

    // The first point is the very centre of the parked control, so silence there comes from the
    // picture's edge and not from a miss. The values 960 and 640 are already outside: valid points
    // run from 0 up to but not including the size.
    for (const auto& [x, y] : {std::pair{-20.f, 300.f}, {960.f, 300.f}, {500.f, -1.f}, {500.f, 640.f}}) {
        touch(TouchPhase::began, x, y);
        touch(TouchPhase::moved, x, y);
        touch(TouchPhase::ended, x, y);
        engine.queueMouseMove(x, y);
        engine.advance(frameMs);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(moves, 0);

    touch(TouchPhase::began, 5, 300);  // the part on screen still answers
    touch(TouchPhase::ended, 5, 300);
    EXPECT_EQ(heard.size(), 2u);
    heard.clear();

    touch(TouchPhase::began, 500, 300, 1);  // a drag past the edge stays with its holder
    touch(TouchPhase::moved, -20, 300, 1);
    touch(TouchPhase::ended, -20, 300, 1);
    touch(TouchPhase::moved, -20, 300, 1);  // and once it ended, nothing more
    // The phases count began 0, moved 1, ended 2. No entry names the parked control, although the
    // drag passes over its centre.
    EXPECT_EQ(heard, (std::vector<std::string>{"handle 0 at 500", "handle 1 at -20", "handle 2 at -20"}));
}

TEST_F(EngineLoopTest, AdvanceRunsWholeFrames) {
    engine.advance(1000);
    EXPECT_EQ(engine.frameCount(), 60u);
    EXPECT_NEAR(engine.now(), 1000, 1e-6);
    engine.advance(frameMs);
    EXPECT_EQ(engine.frameCount(), 61u);
    // Time is rounded up to whole frames: 1 ms costs a full frame, 0 ms none.
    engine.advance(1);
    EXPECT_EQ(engine.frameCount(), 62u);
    engine.advance(0);
    EXPECT_EQ(engine.frameCount(), 62u);
}

TEST_F(EngineLoopTest, StopOwnerEndsThatOwnersWorkButNotTimers) {
    OwnerId scene = engine.newOwner(), hud = engine.newOwner();
    EXPECT_NE(scene, hud);
    auto box = display.newRect(stage, 0, 0, 10, 10);
    std::vector<std::string> log;
    // Two owners move the same object along different properties, so ending one must leave the
    // other's motion alone.
    engine.motion.to(box, {{Prop::x, 100}},
                     {.time = 100, .onComplete = [&] { log.push_back("scene move"); }, .owner = scene});
    engine.motion.to(box, {{Prop::y, 100}},
                     {.time = 100, .onComplete = [&] { log.push_back("hud move"); }, .owner = hud});
    int sceneFrames = 0;
    engine.frames.add([&](double) { ++sceneFrames; }, scene);
    engine.timers.after(100, [&] { log.push_back("timer"); });
    engine.advance(frameMs);
    engine.stopOwner(scene);
    engine.advance(200);
    EXPECT_EQ(sceneFrames, 1);
    // The stopped motion doesn't report completion. The other two come due in the same frame,
    // where timers run before motion.
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "hud move"}));
}

}  // namespace
}  // namespace platform::testing
