// The running water of a scene: each water clip's first frame stands as a still from the start; when the
// scene's entry hold ends, the looping clip is laid just above its still and fades in from transparent. No
// touch is taken before then, so the scene's cleanUp() (which stops the clips) never runs before they exist.
//
//     WaterClips water(kit);
//     water.add({.frames = "images/kv_lowpath2water1_", .count = 9, .frameSize = {400, 146},
//                .at = {469, 206}, .passTime = 600});
//     ...
//     water.startAfter(1500);
#pragma once

#include <string>
#include <vector>

#include "world/kit/scene_kit.h"

namespace creek {

struct WaterClip {
    std::string frames{};  // the frames' common start: frames + "01.jpg" is the first
    int count = 0;
    Size frameSize{};
    Pos at{};
    double passTime = 0;  // one pass through the frames, looping for ever
    float xScale = 1, yScale = 1;
    float stillAlpha = 1;
    platform::Group* parent = nullptr;  // the scene's group when none is given
};

class WaterClips {
  public:
    explicit WaterClips(SceneKit& kit) : kit_(kit) {}
    WaterClips(const WaterClips&) = delete;
    WaterClips& operator=(const WaterClips&) = delete;

    // The clip's still, at the top of its parent as it stands.
    platform::Ptr<platform::Image> add(const WaterClip& clip);
    // Holds input for `ms`, then starts every clip added.
    void startAfter(double ms);

  private:
    void start();

    SceneKit& kit_;
    std::vector<std::pair<WaterClip, platform::Ref<platform::Image>>> waters_;
};

}  // namespace creek
