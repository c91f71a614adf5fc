/*
 * Moves a set of pictures with one shared per-frame listener that holds them weakly, so a picture
 * already gone is skipped.
 */
#include "world/kit/drift.h"

namespace creek {

platform::ListenerId drift(SceneKit& kit, std::vector<platform::Ptr<platform::DisplayObject>> pictures,
                           DriftSettings settings) {
    std::vector<platform::Ref<platform::DisplayObject>> drifting(pictures.begin(), pictures.end());
    return kit.everyFrame([drifting = std::move(drifting), settings](double) {
        for (const auto& each : drifting) {
            auto picture = each.lock();
            if (!picture) continue;
            picture->x += settings.dx;
            const bool past = settings.dx >= 0 ? picture->x > settings.wrapAt : picture->x < settings.wrapAt;
            if (!past) continue;
            // The overshoot is dropped: with dx 0.6 and wrapAt 1504, a picture at 1503.8 steps to
            // 1504.4 and lands exactly on wrapTo.
            picture->x = settings.wrapTo;
            if (settings.flipOnWrap) picture->yScale = -picture->yScale;
        }
    });
}

}  // namespace creek
