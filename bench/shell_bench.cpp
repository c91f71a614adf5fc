// The shell's costs: a headless start-up up to its first frame, a launch over a hostile save file, a save
// (through a temporary file, flushed to the disk with its folder), a scene change to a scene of 40 objects,
// and the whole game played headless by its script.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "shell/game.h"
#include "shell/items.h"
#include "shell/scene.h"

namespace {

namespace fs = std::filesystem;

// A busy room: a background, 30 overlays and hotspots, and a few texts.
class FortyObjects : public creek::Scene {
  public:
    using Scene::Scene;
    void build() override {
        auto& display = game.engine.display;
        display.newImageRect(view.get(), "images/bench_bg.jpg", 1440, 726);
        for (int i = 0; i < 30; ++i) {
            auto overlay =
                display.newImageRect(view.get(), "images/bench_" + std::to_string(i) + ".png", 80, 60);
            overlay->x = 40.f + 30 * i;
            overlay->y = 100.f + 10 * (i % 5);
            overlay->isVisible = i % 2 == 0;
        }
        for (int i = 0; i < 6; ++i) {
            auto spot = display.newRect(view.get(), 100.f + 120 * i, 500, 100, 80);
            spot->isVisible = false;
            spot->isHitTestable = true;
            spot->setTouchListener([this](const platform::TouchEvent&) { return game.busy == 0; });
        }
        for (int i = 0; i < 3; ++i) display.newText(view.get(), "A label", 200.f * i, 40, game.myFont, 24);
    }
};
CREEK_SCENE("bench_room", FortyObjects);
CREEK_SCENE("bench_room2", FortyObjects);

struct Documents {
    Documents() {
        std::string pattern = (fs::temp_directory_path() / "creek_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Documents() { fs::remove_all(path); }
    fs::path path;
};

struct Headless {
    explicit Headless(const fs::path& documents) {
        system.documentsDir = documents;
        engine = std::make_unique<platform::Engine>(backend, system, platform::Size{1920, 1080});
        game = std::make_unique<creek::Game>(*engine);
    }
    class QuietSystem : public platform::System {
      public:
        void log(const std::string&) override {}
    };
    platform::HeadlessBackend backend{"no-assets"};
    QuietSystem system;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<creek::Game> game;
};

// A first launch (every save file written) through to the first frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto documents = std::make_unique<Documents>();
        state.ResumeTiming();
        {
            Headless headless(documents->path);
            headless.game->start();
            headless.engine->advance(platform::frameMs);
            benchmark::DoNotOptimize(headless.game->director.currentScene());
        }
        state.PauseTiming();
        documents.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// A launch over saves that a first launch wrote, through to the first frame: as they are (0), and with a
// 50 MB satchel file of a real item name on every line (1), which the load reads only the start of.
void BM_LaunchOverSaves(benchmark::State& state) {
    const bool hostile = state.range(0) == 1;
    Documents documents;
    {
        Headless first(documents.path);
        first.game->start();
    }
    if (hostile) {
        const std::string line = "hatchet\n";
        std::string block;
        for (int i = 0; i < 1 << 16; ++i) block += line;
        std::ofstream file(documents.path / creek::SaveFiles::inventoryFile, std::ios::binary);
        while (file.tellp() < 50 * 1024 * 1024) file << block;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto headless = std::make_unique<Headless>(documents.path);
        state.ResumeTiming();
        headless->game->start();
        headless->engine->advance(platform::frameMs);
        benchmark::DoNotOptimize(headless->game->inv.size());
        state.PauseTiming();
        headless.reset();
        state.ResumeTiming();
    }
    state.SetLabel(hostile ? "a 50 MB satchel file" : "real saves");
}
BENCHMARK(BM_LaunchOverSaves)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One save as the game makes one after each change: gamedata.txt (254 lines) or userdata.txt (9), written
// to a temporary file, flushed, renamed over the old one and the folder flushed. The disk's flush dominates;
// the benchmark tells what a save costs on the machine it runs on.
void BM_Save(benchmark::State& state) {
    const bool gameData = state.range(0) == 0;
    Documents documents;
    Headless headless(documents.path);
    headless.game->start();
    bool flag = false;
    for (auto _ : state) {
        headless.game->gameData[creek::fireLit] = flag = !flag;
        const bool saved = gameData ? headless.game->saveFiles.saveGameData()
                                    : headless.game->saveFiles.saveUserSettings();
        if (!saved) state.SkipWithError("the save failed");
    }
    state.SetLabel(gameData ? "gamedata.txt" : "userdata.txt");
}
BENCHMARK(BM_Save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// changeScene to a 40-object scene and the swap: a cut (next frame), or a whole fade (61 frames).
void BM_SceneChangeFortyObjects(benchmark::State& state) {
    const bool fade = state.range(0) == 1;
    Documents documents;
    Headless headless(documents.path);
    headless.game->start();
    headless.engine->advance(platform::frameMs);
    bool toSecond = true;
    for (auto _ : state) {
        headless.game->director.changeScene(toSecond ? "bench_room2" : "bench_room", fade ? "fade" : "");
        headless.engine->advance(fade ? 1000 + platform::frameMs : platform::frameMs);
        toSecond = !toSecond;
    }
    state.SetLabel(fade ? "fade" : "cut");
}
BENCHMARK(BM_SceneChangeFortyObjects)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The eight saves, as the game thread sees them: with the writer thread (arg 1, as the game runs) each only
// hands its contents over; written in place (arg 0) each waits for the disk.
void BM_SaveAllEightFiles(benchmark::State& state) {
    const bool background = state.range(0) == 1;
    Documents documents;
    Headless headless(documents.path);
    headless.game->start();
    auto& files = headless.game->saveFiles;
    if (background) files.writeInBackground();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        files.saveUserSettings();
        files.saveGameData();
        files.saveInventory();
        files.saveUnlockedJournalPages();
        files.saveUnlockedMapLocations();
        files.saveRemovedHints();
        files.saveHintTimeRemaining();
        files.saveCurrentHint();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        files.flush();  // the disk's time is not the game's
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    state.counters[background ? "save_ms_on_game_thread" : "save_ms_written_in_place"] = times[times.size() / 2];
    state.SetLabel(background ? "writer thread" : "in place");
}
BENCHMARK(BM_SaveAllEightFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

// The window of loss: from the end of a moment of play that saved (its commit) to its files on the disk,
// flushed, for one file (arg 1: gamedata.txt) and for a take's three (arg 3: the hints, the slots, the
// satchel, with their commit record). The median and the worst of 200.
void BM_SaveToDisk(benchmark::State& state) {
    const bool take = state.range(0) == 3;
    Documents documents;
    Headless headless(documents.path);
    auto& game = *headless.game;
    game.start();
    game.saveFiles.writeInBackground();
    game.saveFiles.flush();
    std::vector<double> times;
    bool flag = false;
    for (auto _ : state) {
        game.gameData[creek::fireLit] = flag = !flag;
        game.saveGameData();
        if (take) {
            game.removedHints[1] = flag ? 0 : 1;
            game.saveRemovedHints();
            if (flag)
                game.inv.push_back(std::string(game.invnames[creek::catFood]));
            else
                game.inv.clear();
            game.saveInventory();
        }
        const auto start = std::chrono::steady_clock::now();
        game.saveFiles.flush();  // the commit, then the wait for the disk
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["save_to_disk_ms_median"] = times[times.size() / 2];
    state.counters["save_to_disk_ms_max"] = times.back();
    state.SetLabel(take ? "a take: three files" : "one file");
}
BENCHMARK(BM_SaveToDisk)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

#ifdef CREEKSIDE
// The whole game played headless by the game itself from its script, as the integration test plays it, in a
// folder on the disk: the game's seconds played per real second, start-up included. Arg 0 saves without the
// flushes to the disk (--no-fsync, as the tests run), arg 1 with them (as a player's saves).
void BM_WholeGameHeadless(benchmark::State& state) {
    const bool durable = state.range(0) == 1;
    std::ifstream in(WHOLE_GAME_SCRIPT);
    const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double gameMs = 0, realMs = 0;
    for (auto _ : state) {
        Documents folder;
        const std::string out = folder.path.string() + "/";
        std::string played = script;
        for (std::size_t at = 0; (at = played.find("OUT/", at)) != std::string::npos; at += out.size())
            played.replace(at, 4, out);
        std::ofstream(folder.path / "script.txt") << played << "state " << out << "end.json\n";
        const std::string command = std::string("\"") + CREEKSIDE + "\" --headless --size 1920x1080 " +
                                    (durable ? "" : "--no-fsync ") + "--data-dir \"" + out +
                                    "documents\" --script \"" + out + "script.txt\" 2> \"" + out +
                                    "errors.txt\"";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        realMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::ifstream end(folder.path / "end.json");
        const std::string last((std::istreambuf_iterator<char>(end)), std::istreambuf_iterator<char>());
        const auto time = last.rfind("\"time\": ");
        if (status != 0 || time == std::string::npos) {
            state.SkipWithError("the whole game did not play to its end");
            return;
        }
        gameMs += std::strtod(last.c_str() + time + 8, nullptr);
    }
    state.counters[durable ? "headless_x_real_time_durable" : "headless_x_real_time"] = gameMs / realMs;
    state.SetLabel(durable ? "saves flushed to the disk" : "--no-fsync");
}
BENCHMARK(BM_WholeGameHeadless)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#endif

}  // namespace
