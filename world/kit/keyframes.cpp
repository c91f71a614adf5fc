/*
 * Starts an animation's steps together and hangs the callback on the one that ends last. An empty
 * list starts nothing and never calls it.
 */
#include "world/kit/keyframes.h"

namespace creek {

void keyframes(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& obj,
               const std::vector<Keyframe>& steps, std::function<void()> then) {
    std::size_t last = 0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // Compares end times, not list order: 500 after 0 ends at 500, 800 after 1200 at 2000. On
        // a tie the later entry wins.
        if (steps[i].delay + steps[i].time >= steps[last].delay + steps[last].time) last = i;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        TweenOptions options{.time = step.time, .delay = step.delay, .ease = step.ease};
        if (i == last) options.onComplete = then;
        kit.to(obj, step.targets, options);
    }
}

PropTargets cornerTargets(const platform::CornerOffsets& c) {
    return {{Prop::x1, c.x1}, {Prop::y1, c.y1}, {Prop::x2, c.x2}, {Prop::y2, c.y2},
            {Prop::x3, c.x3}, {Prop::y3, c.y3}, {Prop::x4, c.x4}, {Prop::y4, c.y4}};
}

}  // namespace creek
