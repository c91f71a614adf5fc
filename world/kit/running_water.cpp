/*
 * Shows a still of the water at once and, when the input hold of startAfter() runs out, fades a
 * looping clip in above it.
 */
#include "world/kit/running_water.h"

namespace creek {

RunningWater::RunningWater(SceneKit& kit, WaterArt art, platform::Group* parent)
    : kit_(kit), art_(std::move(art)) {
    layer = kit.group(parent);
    if (art_.frames.empty()) return;
    still = kit.image(art_.frames.front().name, art_.at, art_.frameSize, layer.get());
    still->xScale = art_.xScale;
    still->yScale = art_.yScale;
}

void RunningWater::startAfter(double ms) {
    kit_.holdFor(ms, [this] { start(); });
}

void RunningWater::start() {
    // clip_ also marks the water as started, so a second call lays no second clip.
    if (clip_ || art_.frames.empty()) return;
    clip_ = kit_.clip(art_.frames, art_.frameSize, art_.at, layer.get());
    clip_->xScale = art_.xScale;
    clip_->yScale = art_.yScale;
    clip_->alpha = 0;
    clip_->play({.time = art_.passTime, .loop = 0});
    kit_.to(clip_, {{Prop::alpha, 1}}, {.time = 1000});
}

}  // namespace creek
