// Water dripping from a cave's ceiling: a channel's drop waits above the scene for a random while, falls to
// where it lands and vanishes there, and its impact plays at the landing point; only then is its next drip
// chosen, so a channel never has two drops at once. Channels run side by side, each on its own: two drops
// may fall together and their impacts overlap. Nothing follows the scene's cleanUp().
//
//     DripChannel a(kit, dropA, [&] { return chooseLanding(); }, [&](const Drip& d) { splash(d); });
//     a.start();
#pragma once

#include <functional>
#include <memory>

#include "world/kit/scene_kit.h"

namespace creek {

struct Drip {
    Pos at{};      // where the drop lands
    int kind = 0;  // the scene's own kinds of landing (pool, ledge ...)
};

struct DripTiming {
    float startY = -100;                 // where the drop waits, above the scene
    int waitMin = 1000, waitMax = 3000;  // ms, both included
    double fall = 1200, vanish = 50;     // ms
};

class DripChannel {
  public:
    using Choose = std::function<Drip()>;
    using Impact = std::function<void(const Drip&)>;

    DripChannel(SceneKit& kit, platform::Ptr<platform::DisplayObject> drop, Choose choose, Impact impact,
                DripTiming timing = {});
    DripChannel(const DripChannel&) = delete;
    DripChannel& operator=(const DripChannel&) = delete;

    // Chooses the first drip; each later one is chosen once the drop before it has vanished.
    void start();
    bool running() const { return *running_; }

  private:
    void next();

    SceneKit& kit_;
    platform::Ptr<platform::DisplayObject> drop_;
    Choose choose_;
    Impact impact_;
    DripTiming timing_;
    std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};

}  // namespace creek
