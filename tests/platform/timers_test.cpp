/*
 * Checks timer delays, repeats, cancelling, pausing and lifetime by moving the engine's clock
 * forward. Callbacks run while the clock advances and leave a time, frame number, order or flag in
 * a variable, which the test reads afterwards.
 */
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

class TimersTest : public EngineTest {
  protected:
    Timers& timers = engine.timers;
    std::vector<double> firedAt;
    // The callback captures this, so it must not run after the fixture is gone.
    std::function<void()> stamp() {
        return [this] { firedAt.push_back(engine.now()); };
    }
};

TEST_F(TimersTest, FiresItsIterationsThenStops) {
    timers.after(100, stamp(), 3);
    advanceTo(1000);
    // Stops the test on a wrong size, because firedAt[2] would read past the end.
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_NEAR(firedAt[0], 100, 1e-6);
    EXPECT_NEAR(firedAt[2], 300, 1e-6);
    EXPECT_EQ(timers.count(), 0u);
}

TEST_F(TimersTest, ForEverUntilCancelledFromItsOwnCallback) {
    // Declared first and captured by reference: the callback needs the id that after() returns
    // only once the lambda exists. With 0 iterations, 2000 ms would allow about 40 firings, so
    // five shows that cancelling worked.
    TimerId id = 0;
    id = timers.after(
        50,
        [&] {
            firedAt.push_back(engine.now());
            if (firedAt.size() == 5) timers.cancel(id);
        },
        0);
    advanceTo(2000);
    EXPECT_EQ(firedAt.size(), 5u);
    EXPECT_FALSE(timers.isPending(id));
}

TEST_F(TimersTest, ZeroDelayFiresOnALaterFrameAndCallbacksMayAddTimers) {
    std::uint64_t outer = 0, inner = 0;
    timers.after(0, [&] {
        outer = engine.frameCount();
        timers.after(0, [&] { inner = engine.frameCount(); });
        EXPECT_EQ(inner, 0u);
    });
    EXPECT_EQ(outer, 0u);
    engine.advance(3 * frameMs);
    EXPECT_EQ(outer, 1u);
    EXPECT_EQ(inner, 2u);
}

TEST_F(TimersTest, TimersDueInOneFrameFireByDueTime) {
    std::vector<int> order;
    timers.after(10, [&] { order.push_back(2); });
    timers.after(5, [&] { order.push_back(1); });
    engine.advance(frameMs);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimersTest, PauseDelaysTheRest) {
    TimerId id = timers.after(1000, stamp());
    advanceTo(400);
    timers.pause(id);
    advanceTo(900);
    timers.resume(id);
    advanceTo(2000);
    ASSERT_EQ(firedAt.size(), 1u);
    // 400 of the 1000 ms had run before the pause, so 600 remain at 900: due at 1500.
    EXPECT_NEAR(firedAt[0], 1500, frameMs);
}

// Timers belong to no scene: one that outlives the object it refers to finds a dead handle, not freed memory.
TEST_F(TimersTest, OutlivesARemovedObjectThroughItsHandle) {
    // Starts true, so false at the end proves that the callback ran and found no object.
    bool sawObject = true;
    {
        auto layer = display.newGroup(stage);
        auto image = display.newImage(layer.get(), "images/gone.png");
        Ref<Image> handle = image;
        timers.after(500, [handle, &sawObject] {
            auto obj = handle.lock();
            sawObject = obj != nullptr;
            if (obj) obj->x = 1;
        });
        layer->removeSelf();
    }
    advanceTo(600);
    EXPECT_FALSE(sawObject);
}

}  // namespace
}  // namespace platform::testing
