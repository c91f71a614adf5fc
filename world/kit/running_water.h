// Running water: a looping frame clip of a scene's creek, pool or falls. From the build the clip's first
// frame stands as a still; the scene takes no input until, `holdMs` in, the clip is laid over the still,
// loops with its pass time and fades in from transparent over 1000 ms. So a scene is never left before its
// clip exists, and its cleanUp() always has the clip to stop.
//
//     water_.emplace(kit, WaterArt{.frames = numberedFiles("images/kv_damwater_", 1, 16, ".jpg", 2),
//                                  .frameSize = {512, 362}, .at = sceneCentre, .xScale = 2.72f,
//                                  .yScale = 2.1f, .passTime = 1000});   // the still, at this point
//     ...
//     water_->startAfter(1200);                                          // at the end of build()
#pragma once

#include <vector>

#include "world/kit/scene_kit.h"

namespace creek {

struct WaterArt {
    std::vector<ClipFrame> frames{};
    Size frameSize{};
    Pos at = sceneCentre;
    float xScale = 1, yScale = 1;
    double passTime = 1000;  // one pass through the frames, looping for ever
};

class RunningWater {
  public:
    // The still (the first frame, at the clip's place and stretch) in a layer of its own at the top of
    // `parent` (the scene's group when none is given); the clip comes into that layer above it.
    RunningWater(SceneKit& kit, WaterArt art, platform::Group* parent = nullptr);
    RunningWater(const RunningWater&) = delete;
    RunningWater& operator=(const RunningWater&) = delete;

    // Holds input for `ms`, then starts the clip and lowers the hold.
    void startAfter(double ms);
    // The clip once it runs (null before).
    const platform::Ptr<Clip>& clip() const { return clip_; }

    platform::Ptr<platform::Group> layer;
    platform::Ptr<platform::Image> still;

  private:
    void start();

    SceneKit& kit_;
    WaterArt art_;
    platform::Ptr<Clip> clip_;
};

}  // namespace creek
