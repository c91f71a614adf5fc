// The game's front screens at rest in a window, side by side in one run: the title (its prompt pulsing) and
// the main menu (its sprite), each left alone for three seconds of real time and paced as the game is,
// in turn twice. Counters: the CPU the process takes (as a percentage of one core, the renderer's threads
// included) and the frames drawn a second. Needs a display: run under xvfb-run.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_system.h"
#include "shell/game.h"
#include "text/text_tables.h"
#include "window_bench_support.h"

namespace {

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double framesOf(double ms) { return ms / platform::frameMs; }

void frontScreensAtRest(benchmark::State& state) {
    if (!displayAvailable(state)) return;
    const auto documents = TemporaryFolder::make(state, "creek_screens");
    if (!documents) return;
    struct AtRest {
        double settleMs;  // until the screen has come in and only its own motion goes on
        double cpuMs = 0, wallMs = 0, framesDrawn = 0;
    };
    // The title's prompt fades in from 2 s to 3.5 s, then pulses.
    std::map<std::string, AtRest> screens = {{"title", {3700}}, {"mainmenu", {1500}}};
    try {
        platform::SdlBackend backend({.deviceSize = platform::Size{1920, 1080}, .audio = false});
        const std::vector<std::string> languages(text::supportedLanguages.begin(),
                                                 text::supportedLanguages.end());
        platform::SdlSystem system({.documentsDir = documents->path(), .supportedLanguages = languages});
        platform::Engine engine(backend, system, backend.deviceSize(), 1);
        creek::Game game(engine, "none");
        game.start("en");
        backend.run(engine, 2);
        for (auto _ : state) {
            for (auto& [name, screen] : screens) {
                game.director.changeScene(name);
                backend.run(engine, static_cast<std::uint64_t>(framesOf(screen.settleMs)));
                const auto drawnBefore = backend.framesDrawn();
                const double cpuBefore = processCpuMs();
                const auto start = std::chrono::steady_clock::now();
                backend.run(engine, static_cast<std::uint64_t>(framesOf(3000)));
                screen.wallMs +=
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count();
                screen.cpuMs += processCpuMs() - cpuBefore;
                screen.framesDrawn += static_cast<double>(backend.framesDrawn() - drawnBefore);
            }
        }
    } catch (const std::runtime_error& error) {  // SDL found no display after all
        state.SkipWithError(error.what());
        return;
    }
    for (const auto& [name, screen] : screens) {
        state.counters[name + "_cpu_percent"] = screen.cpuMs / screen.wallMs * 100;
        state.counters[name + "_frames_drawn_per_s"] = screen.framesDrawn / (screen.wallMs / 1000);
    }
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) state.counters["load_average"] = load[0];
}
BENCHMARK(frontScreensAtRest)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
