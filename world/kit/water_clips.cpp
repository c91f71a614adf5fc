/*
 * Lays a still for each water clip and later builds the moving clip over it. add() stores the
 * settings with a weak reference to the still, and start() walks that list once the hold is over.
 * A clip must therefore be added before the hold ends to be started with the others.
 */
#include "world/kit/water_clips.h"

namespace creek {

namespace {
std::vector<ClipFrame> framesOf(const WaterClip& clip) {
    return numberedFiles(clip.frames, 1, clip.count, ".jpg", 2);
}
}  // namespace

platform::Ptr<platform::Image> WaterClips::add(const WaterClip& clip) {
    auto still = kit_.image(framesOf(clip).front().name, clip.at, clip.frameSize, clip.parent);
    still->xScale = clip.xScale;
    still->yScale = clip.yScale;
    still->alpha = clip.stillAlpha;
    waters_.emplace_back(clip, still);
    return still;
}

void WaterClips::startAfter(double ms) {
    kit_.holdFor(ms, [this] { start(); });
}

void WaterClips::start() {
    for (const auto& [water, stillRef] : waters_) {
        auto still = stillRef.lock();
        // A still that has been destroyed or taken out of its group gets no clip.
        if (!still || !still->parent()) continue;
        // Read from the still because water.parent may be null.
        auto* parent = still->parent();
        auto clip = kit_.clip(framesOf(water), water.frameSize, water.at, parent);
        // Over its own still, under whatever the scene laid above the water (a reflection, say).
        parent->insertAt(parent->indexOf(still.get()) + 1, clip);
        clip->xScale = water.xScale;
        clip->yScale = water.yScale;
        clip->alpha = 0;
        clip->play({.time = water.passTime, .loop = 0});
        kit_.to(clip, {{Prop::alpha, 1}}, {.time = 1000});
    }
}

}  // namespace creek
