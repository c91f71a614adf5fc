// The creek's scenes on the headless backend: a scene arrived at as the player would (a fade, then its entry
// hold over), and whether a tap asked for a scene, built or not yet in the game (the scene manager logs the
// names it does not know and stays).
#pragma once

#include "world_fixture.h"

namespace creek::test {

class CreekTest : public WorldTest {
  protected:
    // The fade takes 1000 ms of the scene's 1500 ms entry hold. The scene manager ignores a change to the
    // scene shown, so a visit again goes by way of a scene of the suite's own.
    void arrive(const std::string& scene) {
        leaveFor(scene);
        w().enter(scene, "fade");
        w().wait(600);
    }
    // Built afresh from the slots (a cut), its entry hold still running.
    void rebuild(const std::string& scene) {
        leaveFor(scene);
        w().enter(scene);
    }
    void leaveFor(const std::string& scene) {
        for (int waited = 0; waited < 10000 && w().busy() > 0; waited += 100) w().wait(100);
        if (w().scene() != scene) return;
        w().game->director.currentScene()->cleanUp();
        w().enter("test_creek");
    }
    bool asked(const std::string& scene) const {
        return world->scene() == scene || world->system.logged("\"" + scene + "\"");
    }
    // One of the rotating wrong-item lines (the first two are built around the item's name).
    bool wrongLine() const {
        const auto shown = world->text();
        return shown && (shown->ends_with("seems to have no effect.") ||
                         shown->ends_with("won\u2019t work here.") || *shown == world->message(3));
    }
};

}  // namespace creek::test
