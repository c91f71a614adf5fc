// What the ranger station's scenes share: the hummingbird that comes to the sugar water and roams around the
// feeder (outside the station and in the feeder's close-up), and the slow side-to-side sway of the things
// that hang in the wind (the feeder and the dreamcatcher, seen close up).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "world/kit/scene_kit.h"

namespace creek {

// A hummingbird sprite of a sheet of 7 frames (each with a 1-pixel border), its one sequence "normal" looping
// for ever; made mirrored (horizontal scale -1) and not animating.
struct BirdSheet {
    std::string file;
    Size frame{};
    double passMs = 0;  // one pass through the seven frames
};
platform::Ptr<platform::Sprite> hummingbird(SceneKit& kit, const BirdSheet& sheet, Pos at,
                                            platform::Group* parent = nullptr);

// The bird's roaming: each step draws one of the points (1 to n) and a wait of 700 to 2000 ms; after the wait
// the bird turns (scale 1 when the point lies left of `facesRightBelowX`, else -1) and flies there, both over
// 300 ms, and the next step starts when it arrives. `onNewPoint` runs at the end of a wait whose point
// differs from the last step's (always on the first step). Stopping the loop ends the running step.
struct Roaming {
    std::vector<Pos> points;
    float facesRightBelowX = 0;
    std::function<void()> onNewPoint{};
};
IdleLoop& roam(SceneKit& kit, const platform::Ptr<platform::Sprite>& bird, Roaming roaming);

// The sway of a hanging thing seen close up: 1200 ms after it is started, steps of 4000 ms (quadratic in-out)
// move `hanging` to x 480 + 20 s, s being 1 on the first step and flipping at every step. `also` adds what
// moves with each step (a turn, a level water surface), timed by the options it is given.
using SwayStep = std::function<void(IdleLoop&, int sign, const TweenOptions& timing)>;
IdleLoop& sideToSide(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& hanging,
                     SwayStep also = {});

// One sway of a hanging part: to `angle` degrees in 1000 ms (quadratic in), then to -angle in 1000 ms
// (quadratic in-out); `then` runs when it is back.
void swayOnce(IdleLoop& loop, const platform::Ptr<platform::DisplayObject>& obj, float angle,
              std::function<void()> then = {});

}  // namespace creek

namespace creek {

// The photo machine's film strip "images/kv_closeup_fotomat2_film.png" at `at`, transparent, in a group that
// the machine's own mask clips (the film disappears into slots and behind rollers).
platform::Ptr<platform::Image> photoMachineFilm(SceneKit& kit, const std::string& mask, Pos at);

}  // namespace creek
