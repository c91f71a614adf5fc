/*
 * Registers per-frame callbacks and counts their calls while listeners are added and removed, both
 * during a frame and between frames.
 */
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

using FrameListenersTest = EngineTest;

TEST_F(FrameListenersTest, GetTheFrameTimeAndMayRemoveThemselvesOrAddOthers) {
    std::vector<double> times;
    std::vector<double> added;
    // Declared first and captured by reference, because add() returns the id only after the
    // callback has been made.
    ListenerId self = 0;
    self = engine.frames.add([&](double t) {
        times.push_back(t);
        if (times.size() == 1) engine.frames.add([&](double t2) { added.push_back(t2); });
        if (times.size() == 3) engine.frames.remove(self);
    });
    engine.advance(10 * frameMs);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], frameMs, 1e-9);
    EXPECT_NEAR(times[2], 3 * frameMs, 1e-9);
    // Added during frame 1, it runs in frames 2 to 10, which is nine calls.
    ASSERT_EQ(added.size(), 9u);  // first called on the frame after it was added
    EXPECT_NEAR(added[0], 2 * frameMs, 1e-9);
    EXPECT_EQ(engine.frames.count(), 1u);
}

TEST_F(FrameListenersTest, RemoveOwnerStopsOnlyThatOwnersListeners) {
    int mine = 0, theirs = 0;
    engine.frames.add([&](double) { ++mine; }, 3);
    engine.frames.add([&](double) { ++theirs; }, 4);
    engine.advance(frameMs);
    engine.frames.removeOwner(3);
    engine.advance(frameMs);
    // Owner 3 saw only the frame before its removal, owner 4 both.
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(theirs, 2);
}

}  // namespace
}  // namespace platform::testing
