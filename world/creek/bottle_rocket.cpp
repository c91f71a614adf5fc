/*
 * Builds the rocket with its flare unlit, and lights that flare later. rocketAssembly() leaves the
 * flare hidden at a fifth of its size; lightFlare() brings it to the burning scale and place, set
 * directly or by a tween, so both ways end in the same state.
 */
#include "world/creek/bottle_rocket.h"

#include "world/kit/sheet_sprite.h"

namespace creek {

namespace {
// Both places share y -18, so lighting slides the flare 25 px along x within the rocket's group.
constexpr Pos flareUnlit{27, -18}, flareLit{52, -18};
}  // namespace

BottleRocket rocketAssembly(SceneKit& kit, platform::Group* parent) {
    BottleRocket rocket;
    rocket.assembly = kit.group(parent);
    kit.image("images/kv_closeup_bottle_rocket.png", {0, 0}, Size{622, 386}, rocket.assembly.get());
    rocket.flare = sheetSprite(kit, {"images/kv_imagesheet_rocketflare.jpg", {148, 208}, 18, 600}, {},
                               rocket.assembly.get());
    SceneKit::anchor(*rocket.flare, 0.5f, 0, flareUnlit);  // hangs from its top
    rocket.flare->rotation = 61;
    rocket.flare->xScale = rocket.flare->yScale = 0.2f;
    rocket.flare->isVisible = false;
    return rocket;
}

void lightFlare(SceneKit& kit, const BottleRocket& rocket, double ms) {
    auto& flare = *rocket.flare;
    flare.isVisible = true;
    flare.play();
    if (ms <= 0) {
        flare.xScale = 1.2f;
        flare.yScale = 2;
        flare.x = flareLit.x;
        flare.y = flareLit.y;
        return;
    }
    kit.to(rocket.flare,
           {{Prop::xScale, 1.2f}, {Prop::yScale, 2}, {Prop::x, flareLit.x}, {Prop::y, flareLit.y}},
           {.time = ms});
}

}  // namespace creek
