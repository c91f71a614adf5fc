// Engine costs per frame: a busy scene's tree under many transitions, and touch dispatch over many spots.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/headless/headless.h"

namespace {

using namespace platform;

// Members are built in this order and destroyed in reverse. The engine is constructed from the
// backend and the system, so it must stay last.
struct Bench {
    HeadlessBackend backend{"no-assets"};
    System system;
    Engine engine{backend, system, {1920, 1080}};
};

// 2,000 objects in 20 layers, 500 of them moving at any time: each finished move starts the next.
class MovingTree {
  public:
    explicit MovingTree(Engine& engine) : engine_(engine) {
        for (int g = 0; g < 20; ++g) {
            auto layer = engine.display.newGroup(engine.stage.get());
            layer->x = static_cast<float>(g * 10);
            for (int i = 0; i < 100; ++i) {
                // With i at most 99 the products reach 1881 and 693, so the remainders change
                // nothing yet: each layer holds the same slanting row of squares.
                objects_.push_back(engine.display.newRect(layer.get(), static_cast<float>(i * 19 % 1920),
                                                          static_cast<float>(i * 7 % 1080), 40, 40));
            }
        }
        // Indices run 0, 4, 8 up to 1996, which moves every fourth object, 25 in each layer.
        for (int i = 0; i < 500; ++i) move(static_cast<std::size_t>(i * 4));
    }

  private:
    // The completion callback calls this again for the same index, so the load never runs down. It
    // captures this, so the tree must stay at its address while the engine advances. Alpha
    // alternates: from 1 it goes to 0.2, then back to 1.
    void move(std::size_t index) {
        auto& obj = objects_[index];
        float tx = static_cast<float>(engine_.random.uniform(0, 1920));
        engine_.motion.to(
            obj, {{Prop::x, tx}, {Prop::alpha, obj->alpha > 0.5f ? 0.2f : 1.f}, {Prop::rotation, tx}},
            {.time = static_cast<double>(engine_.random.uniform(500, 3000)),
             .ease = Ease::inOutQuad,
             .onComplete = [this, index] { move(index); }});
    }
    Engine& engine_;
    std::vector<Ptr<DisplayObject>> objects_;
};

void frameUpdate(benchmark::State& state) {
    Bench b;
    MovingTree tree(b.engine);
    for (auto _ : state) b.engine.advance(frameMs);
    state.counters["transitions"] = static_cast<double>(b.engine.motion.count());
}
BENCHMARK(frameUpdate)->Unit(benchmark::kMicrosecond);

// 200 hotspots, some turned or bent, in nested groups; every listener passes the touch on.
void touchDispatch(benchmark::State& state) {
    Bench b;
    int calls = 0;
    for (int g = 0; g < 10; ++g) {
        auto layer = b.engine.display.newGroup(b.engine.stage.get());
        layer->x = static_cast<float>(g * 5);
        auto inner = b.engine.display.newGroup(layer.get());
        for (int i = 0; i < 20; ++i) {
            auto spot = b.engine.display.newRect(inner.get(), static_cast<float>((g * 20 + i) * 37 % 1800),
                                                 static_cast<float>((g * 20 + i) * 53 % 1000), 240, 220);
            spot->isVisible = false;
            spot->isHitTestable = true;
            // The two conditions overlap: in each group i = 0 and i = 12 are both turned and bent.
            if (i % 3 == 0) spot->rotation = 20;
            if (i % 4 == 0) spot->path.x4 = -30;
            spot->setTouchListener([&calls](const TouchEvent&) {
                ++calls;
                return false;
            });
        }
    }
    int k = 0;
    for (auto _ : state) {
        // The point jumps about but repeats from run to run: k = 20 gives x = 1940 % 1920 = 20 and
        // y = 1220 % 1080 = 140.
        float x = static_cast<float>(k * 97 % 1920), y = static_cast<float>(k * 61 % 1080);
        ++k;
        b.engine.input.dispatchTouch(TouchPhase::began, x, y);
        b.engine.input.dispatchTouch(TouchPhase::ended, x, y);
    }
    // Each k dispatches two phases, hence the halving: 12 calls over 2 touches make 3 listeners
    // per touch.
    state.counters["listenerCalls/touch"] = benchmark::Counter(calls / 2.0 / static_cast<double>(k));
}
BENCHMARK(touchDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
