// The game's start-up against the least an SDL program does to show a window (bare_first_frame): from exec
// to the first presented frame, run in pairs, one after the other and the order swapped from pair to pair,
// so that a busy machine slows both alike. Both are timed by the same probe (first_present_probe, preloaded),
// which ends each program at its first frame. Needs a display: run under xvfb-run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "window_bench_support.h"

extern char** environ;

namespace {

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Milliseconds from the spawn to the program's first present, or nothing when it ended without one.
std::optional<double> timeToFirstPresent(const std::vector<std::string>& command) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.push_back(std::string("LD_PRELOAD=") + CREEK_FIRST_PRESENT_PROBE);
    environment.push_back("CREEK_FIRST_PRESENT_FD=3");
    std::vector<char*> envp, argv;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = command;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const double start = monotonicMs();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::optional<double> ms;
    if (spawned == 0) {
        std::string line;
        char buffer[64];
        // A program that shows no frame the probe knows of within half a minute is ended, not waited for.
        pollfd readable{pipeFds[0], POLLIN, 0};
        while (poll(&readable, 1, 30000) == 1) {
            const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            line.append(buffer, static_cast<std::size_t>(n));
        }
        if (!line.empty()) ms = std::strtod(line.c_str(), nullptr) / 1e6 - start;
        kill(child, SIGKILL);  // it has ended at its first frame, unless it showed none
        waitpid(child, nullptr, 0);
    }
    close(pipeFds[0]);
    return ms;
}

void firstFrameAgainstBare(benchmark::State& state) {
    if (!displayAvailable(state)) return;
    const auto documents = TemporaryFolder::make(state, "creek_startup");
    if (!documents) return;
    const std::string size = "1920x1080";
    const std::vector<std::string> game = {CREEK_GAME, "--size", size, "--data-dir",
                                           documents->path().string()};
    const std::vector<std::string> bare = {CREEK_BARE_FIRST_FRAME, size};

    // A first pair from a cold cache, not counted; the game's save files are there from then on.
    timeToFirstPresent(game);
    timeToFirstPresent(bare);
    std::vector<double> games, bares, differences, ratios;
    bool gameFirst = false;
    for (auto _ : state) {
        gameFirst = !gameFirst;
        std::optional<double> first = timeToFirstPresent(gameFirst ? game : bare);
        std::optional<double> second = timeToFirstPresent(gameFirst ? bare : game);
        if (!first || !second) {
            state.SkipWithError("a program ended before its first frame");
            break;
        }
        const double g = gameFirst ? *first : *second, b = gameFirst ? *second : *first;
        games.push_back(g);
        bares.push_back(b);
        differences.push_back(g - b);
        ratios.push_back(g / b);
    }
    if (games.empty()) return;
    double load[1] = {0};
    getloadavg(load, 1);
    state.counters["first_frame_ms"] = median(games);
    state.counters["bare_first_frame_ms"] = median(bares);
    state.counters["paired_difference_ms"] = median(differences);
    state.counters["vs_bare_first_frame"] = median(ratios);  // of each pair's, robust to the load's swings
    state.counters["load_average"] = load[0];
}
BENCHMARK(firstFrameAgainstBare)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
