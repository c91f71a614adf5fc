// The sealed newspaper boat bobbing on the creek (kv_creek3 and the key close-up). Each cycle draws two
// tilts and a depth: the boat rocks to the first tilt and back, then twice to the second and back, in six
// steps of 500 ms (in-quad towards a tilt, out-quad back to level), while its bob group dips to the depth
// in 1000 ms (in-quad) and rises back in 2000 ms (out-elastic); the next cycle follows at 3000 ms while the
// loop runs.
#pragma once

#include <vector>

#include "world/kit/scene_kit.h"

namespace creek {

struct BobRanges {
    int tiltA[2], tiltB[2], depth[2];  // whole numbers, lowest and highest
};

class BoatBob {
  public:
    // `rocking` turns, `bobbing` dips. cleanUp() ends the loop: at the end of the cycle under way, or with
    // the cycle's steps cancelled (`cancelOnCleanUp`).
    BoatBob(SceneKit& kit, platform::Ptr<platform::DisplayObject> rocking,
            platform::Ptr<platform::DisplayObject> bobbing, BobRanges ranges, bool cancelOnCleanUp);
    BoatBob(const BoatBob&) = delete;
    BoatBob& operator=(const BoatBob&) = delete;

    void start();
    // No further cycle; the steps under way run out.
    void endAfterCycle() { running_ = false; }
    // No further cycle, and the steps under way are cancelled where they are.
    void stop();
    // The dip ends where it is and no cycle dips again (something else moves the bob group now); the
    // rocking goes on.
    void stopDipping();
    bool running() const { return running_; }

  private:
    void cycle();
    platform::TransitionId to(const platform::Ptr<platform::DisplayObject>& obj, PropTargets targets,
                              TweenOptions options, std::vector<platform::TransitionId>& ids);
    void cancel(std::vector<platform::TransitionId>& ids);

    SceneKit& kit_;
    platform::Ref<platform::DisplayObject> rocking_, bobbing_;
    BobRanges ranges_;
    bool running_ = false, dipping_ = true;
    std::vector<platform::TransitionId> rocks_, dips_;
};

}  // namespace creek
