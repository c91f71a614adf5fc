// The squirrel on the slope above the creek: it hops about its rest spot, leaps onto the detonator's plunger
// and bounces on it, jumps off, runs to the far spot at the left and back again, on random draws, for as long
// as the visit lasts. It holds no input; a tap on the plunger while it is on or near it startles it off.
#pragma once

#include <functional>

#include "world/kit/scene_kit.h"

namespace creek {

// The squirrel's dice: every choice it makes is a draw from 1 to 100. Tests put a scripted draw here (the
// run state "kv_abovecreek2.dice"); with none set the engine's random source is used.
struct SquirrelDice {
    std::function<int(int lo, int hi)> draw{};
};

// The detonator's plunger in the scene: rod, handle and its shadow on the ground.
struct SlopePlunger {
    platform::Ptr<platform::Image> rod, handle, shadow;
};

class SlopeSquirrel {
  public:
    static constexpr Pos restSpot{470, 140};
    static constexpr Pos farSpot{100, 340};

    // Builds the squirrel group (shadow, tail, body, leaping and running squirrel) at the rest spot.
    SlopeSquirrel(SceneKit& kit, SlopePlunger plunger);

    platform::Ptr<platform::Group> group;
    platform::Ptr<platform::Image> shadow, tail, body, leaping;
    platform::Ptr<platform::Sprite> running;

    // The idle loops of the resting squirrel and, after 1000 ms, its behaviour.
    void start();
    // The squirrel is startled off the plunger: everything it was doing stops, it leaps off and runs down
    // the slope; `then` follows when it is gone (700 ms).
    void scare(std::function<void()> then);

  private:
    enum class Leap { shortLeap, high, bounce };
    int draw();
    void leap(Leap kind);
    void moveGroup(Pos to, double ms, std::function<void()> then = {});
    void hops(std::vector<Pos> targets, std::size_t next);
    void press();
    void release(bool sound);
    void restDraw();
    void leapOntoPlunger();
    void plungerDraw();
    void bounce();
    void jumpOff();
    void runAway();
    void stopAtFarSpot();
    void farDraw();
    void runBack();
    void leapHome();
    void showRunning(bool run);

    SceneKit& kit_;
    SlopePlunger plunger_;
};

// The plunger's press and release in the room (the squirrel's weight on it).
void pressSlopePlunger(SceneKit& kit, const SlopePlunger& plunger);
void releaseSlopePlunger(SceneKit& kit, const SlopePlunger& plunger, bool sound);

}  // namespace creek
