/*
 * Builds and drives moving things for several scenes. The two loops repeat by calling loop.next()
 * from a tween's completion, and what must last from step to step sits in shared pointers held by
 * the step's lambda, since the function that made them has long returned.
 */
#include "world/station/station.h"

#include <memory>

namespace creek {

platform::Ptr<platform::Sprite> hummingbird(SceneKit& kit, const BirdSheet& sheet, Pos at,
                                            platform::Group* parent) {
    auto& display = kit.game.engine.display;
    auto frames = display.newImageSheet(sheet.file, static_cast<int>(sheet.frame.width),
                                        static_cast<int>(sheet.frame.height), 7);
    // Without a parent the bird goes straight into the scene's view.
    auto bird = display.newSprite(parent ? parent : kit.scene.view.get(), frames,
                                  {{.name = "normal", .start = 1, .count = 7, .time = sheet.passMs}});
    bird->x = at.x;
    bird->y = at.y;
    bird->xScale = -1;
    return bird;
}

IdleLoop& roam(SceneKit& kit, const platform::Ptr<platform::Sprite>& bird, Roaming roaming) {
    auto last = std::make_shared<int>(0);  // no point before the first step
    return kit.idleLoop([bird, roaming = std::move(roaming), last](IdleLoop& loop) {
        // The list must not be empty, as a point is drawn and read at every step.
        const int index = loop.random(1, static_cast<int>(roaming.points.size()));
        const double wait = loop.random(700, 2000);
        const bool fresh = index != *last;
        *last = index;
        if (fresh && roaming.onNewPoint) loop.after(wait, roaming.onNewPoint);
        const Pos to = roaming.points[index - 1];
        const TweenOptions flight{.time = 300, .delay = wait, .ease = Ease::inOutQuad};
        // With a limit of 835, a point at x 780 gives scale 1 and one at 880 gives -1. The turn
        // shares the flight's delay and length, but only the flight calls next, so a step advances
        // the loop once.
        loop.to(bird, {{Prop::xScale, to.x < roaming.facesRightBelowX ? 1.f : -1.f}}, flight);
        auto arrival = flight;
        arrival.onComplete = [&loop] { loop.next(); };
        loop.to(bird, {{Prop::x, to.x}, {Prop::y, to.y}}, arrival);
    });
}

IdleLoop& sideToSide(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& hanging, SwayStep also) {
    auto sign = std::make_shared<int>(1);
    auto first = std::make_shared<bool>(true);
    return kit.idleLoop([hanging, also = std::move(also), sign, first](IdleLoop& loop) {
        const TweenOptions timing{.time = 4000, .delay = *first ? 1200.0 : 0.0, .ease = Ease::inOutQuad};
        *first = false;
        // The sign is taken before it flips, so `also` and the move below agree: x goes to 500,
        // then 460, then 500 again.
        const int s = *sign;
        *sign = -s;
        if (also) also(loop, s, timing);
        auto step = timing;
        step.onComplete = [&loop] { loop.next(); };
        loop.to(hanging, {{Prop::x, 480.f + 20.f * s}}, step);
    });
}

void swayOnce(IdleLoop& loop, const platform::Ptr<platform::DisplayObject>& obj, float angle,
              std::function<void()> then) {
    // Both tweens are started together; the second one's delay lets the first finish. An angle of
    // 2 ends at -2, not upright, after 2000 ms.
    loop.to(obj, {{Prop::rotation, angle}}, {.time = 1000, .ease = Ease::inQuad});
    loop.to(obj, {{Prop::rotation, -angle}},
            {.time = 1000, .delay = 1000, .ease = Ease::inOutQuad, .onComplete = std::move(then)});
}

}  // namespace creek

namespace creek {

// The film starts hidden, so the caller has to raise its alpha.
platform::Ptr<platform::Image> photoMachineFilm(SceneKit& kit, const std::string& mask, Pos at) {
    auto window = kit.maskedGroup(mask);
    return kit.overlay("images/kv_closeup_fotomat2_film.png", at, false, {}, window.get());
}

}  // namespace creek
