// The creek's scenes on the headless backend: entered as the game enters them, with the steps of other
// areas stood in for by setting their slots; and where a scene sent the game next, also when that scene
// does not exist yet (the scene manager then notes the name and stays).
#pragma once

#include <string>

#include "world_fixture.h"

namespace creek::test {

class ChainTest : public WorldTest {
  protected:
    // Into `scene` by a cut; the scene is built and its first frame has run.
    void enter(const std::string& scene) {
        w().system.lines.clear();
        w().enter(scene);
    }
    // ...and on until its entry hold is over (the running water's first 1200 or 1500 ms).
    void arrive(const std::string& scene) {
        enter(scene);
        untilFree(3000);
    }
    // Waits, frame by frame, until input is free, up to `limit` ms; the time it took, or -1.
    double untilFree(double limit) {
        for (double t = 0; t <= limit; t += platform::frameMs) {
            if (w().busy() == 0) return t;
            w().wait(platform::frameMs);
        }
        return -1;
    }
    // Whether the game has asked for `scene` since the last enter() (shown, on its way, or not yet made).
    bool headedFor(const std::string& scene) {
        return w().scene() == scene || world->system.logged("\"" + scene + "\"");
    }
    // Waits, frame by frame, until the game heads for `scene`, up to `limit` ms; the time it took, or -1.
    double untilHeadedFor(const std::string& scene, double limit) {
        for (double t = 0; t <= limit; t += platform::frameMs) {
            if (headedFor(scene)) return t;
            w().wait(platform::frameMs);
        }
        return -1;
    }
    void tap(platform::Point at) { w().tap(at.x, at.y); }
    // Out of the scene shown, once its input is free, to a scene of the suite's own.
    void away() {
        untilFree(6000);
        if (auto* shown = w().game->director.currentScene()) shown->cleanUp();
        w().enter("test_creek");
    }
    void set(std::initializer_list<int> slots) {
        for (int slot : slots) w().set(slot);
    }
};

}  // namespace creek::test
