/*
 * Places four numbered images and keeps fading them in one by one and out together. The last
 * light's fade-out starts the next round.
 */
#include "world/far/geocache_lights.h"

namespace creek {

GeocacheLights geocacheLights(SceneKit& kit, const std::string& prefix, const std::array<Pos, 4>& at) {
    GeocacheLights lights;
    for (std::size_t k = 0; k < lights.size(); ++k)
        lights[k] = kit.overlay(prefix + std::to_string(k + 1) + ".jpg", at[k], false);
    return lights;
}

IdleLoop& chaseLights(SceneKit& kit, const GeocacheLights& lights, std::function<float()> target) {
    return kit.idleLoop([lights, target = std::move(target)](IdleLoop& loop) {
        const float on = target();
        for (std::size_t k = 0; k < lights.size(); ++k) {
            // Starts fall at 200, 600, 1000 and 1400 ms, so the fourth light is fully on at 1600,
            // exactly when the fade-out begins.
            loop.to(lights[k], {{Prop::alpha, on}}, {.time = 200, .delay = 200 + 400.0 * k});
            const bool last = k + 1 == lights.size();
            loop.to(lights[k], {{Prop::alpha, 0}},
                    {.time = 400,
                     .delay = 1600,
                     .onComplete =
                         last ? std::function<void()>([&loop] { loop.next(); }) : std::function<void()>()});
        }
    });
}

}  // namespace creek
