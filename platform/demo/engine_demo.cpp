// A headless run of the engine on its virtual clock: a few objects move, a timer ticks, a touch lands.
#include <cstdio>

#include "platform/headless/headless.h"

int main() {
    using namespace platform;
    HeadlessBackend backend;
    System system;
    Engine engine(backend, system, {960, 640});

    auto layer = engine.display.newGroup(engine.stage.get());
    auto box = engine.display.newRect(layer.get(), 100, 320, 80, 80);
    auto label = engine.display.newText(layer.get(), "Hello, creek", 480, 60, "default", 32);
    // The box travels 760 units to the right and makes one full turn on the way.
    engine.motion.to(box, {{Prop::x, 860}, {Prop::rotation, 360}},
                     {.time = 2000, .ease = Ease::inOutQuad, .onComplete = [] { std::puts("box arrived"); }});
    int ticks = 0;
    // The counter is captured by reference, so it has to outlive each run of the timer; it does,
    // because the clock is advanced only inside this function.
    engine.timers.after(
        500, [&ticks] { std::printf("tick %d\n", ++ticks); }, 4);
    box->setTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::began) std::printf("box touched at %.0f, %.0f\n", e.x, e.y);
        return true;
    });

    for (int second = 0; second < 3; ++second) {
        engine.advance(1000);
        std::printf("t=%.0f ms frame %llu: box x=%.1f rotation=%.1f, label %.0f x %.0f\n", engine.now(),
                    static_cast<unsigned long long>(engine.frameCount()), box->x, box->rotation, label->width,
                    label->height);
        // Queued after the second advance, at the place the box has reached by then, so the third
        // advance is the one left to deliver it.
        if (second == 1) engine.queueTouch(TouchPhase::began, box->x, box->y);
    }
    return 0;
}
