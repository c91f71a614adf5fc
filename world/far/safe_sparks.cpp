/*
 * Builds a glow and three sparks with additive blending, then runs an idle loop that flashes two
 * of the sparks per cycle. Each cycle queues its tweens at once, with delays counted from one
 * random pause d, so sound, sparks and glow stay in step without callbacks between them.
 */
#include "world/far/safe_sparks.h"

namespace creek {

namespace {
platform::Ptr<platform::Image> additive(SceneKit& kit, const std::string& file, Pos at, platform::Group* into,
                                        std::optional<Size> size = {}) {
    auto img = kit.overlay(file, at, false, size, into);
    img->blendMode = platform::BlendMode::additive;
    return img;
}
}  // namespace

SafeSparks::SafeSparks(SceneKit& kit, Pos glowAt, float glowScale, Pos groupAt, float groupScale)
    : kit_(kit) {
    glow = additive(kit, "images/kv_closeup_safewires_sparkglow.png", glowAt, nullptr, Size{454, 462});
    glow->xScale = glow->yScale = glowScale;
    group = kit.group();
    group->x = groupAt.x;
    group->y = groupAt.y;
    group->xScale = group->yScale = groupScale;
    for (int n = 0; n < 3; ++n)
        sparks[n] = additive(kit, "images/kv_closeup_safewires_spark" + std::to_string(n + 1) + ".png",
                             {250, 280}, group.get());
}

void SafeSparks::start(double volume) {
    kit_.idleLoop([this, volume](IdleLoop& loop) {
        const int k = loop.random(0, 2);
        const double d = loop.random(500, 1500);
        for (const auto& spark : sparks) spark->alpha = 0;
        loop.after(d, [this, &loop, volume] {
            kit_.game.playSFX("kv_sfx_spark" + std::to_string(loop.random(1, 3)), volume);
        });
        // The second is the next index round the array, so it differs from the first: k = 2 gives
        // sparks[2], then sparks[0].
        const auto& first = sparks[k];
        const auto& second = sparks[(k + 1) % 3];
        loop.to(first, {{Prop::alpha, 1}}, {.time = 50, .delay = d});
        loop.to(first, {{Prop::alpha, 0}}, {.time = 50, .delay = d + 100});
        loop.to(second, {{Prop::alpha, 1}}, {.time = 50, .delay = d + 200});
        // This ends the cycle at d + 450, while the glow fades on until d + 650. The next pause of
        // at least 500 ms lets that fade finish before the glow is lit again.
        loop.to(second, {{Prop::alpha, 0}},
                {.time = 200, .delay = d + 250, .onComplete = [&loop] { loop.next(); }});
        loop.to(glow, {{Prop::alpha, 0.8f}}, {.time = 50, .delay = d});
        loop.to(glow, {{Prop::alpha, 0.5f}}, {.time = 50, .delay = d + 100});
        loop.to(glow, {{Prop::alpha, 1}}, {.time = 50, .delay = d + 200});
        loop.to(glow, {{Prop::alpha, 0}}, {.time = 400, .delay = d + 250});
    });
    kit_.onCleanUp([this] { group->isVisible = false; });
}

}  // namespace creek
