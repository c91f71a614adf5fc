// Frame time of the desktop renderer on a scene-like tree at 1920 x 1080 (a full-screen JPEG background, 30
// pictures, 3 masked groups, a text band), against the same pictures drawn by bare SDL loops as a skilled
// SDL programmer would write them: the fair loop composes each masked group into a layer of its own once and
// keeps it, since nothing in it changes; the mask-free loop leaves the masks out (the lower bound). All wait
// for the picture to be finished (one pixel read back), so the GPU's work is counted. Also: the worst frame
// of a fade and of a slide between two such scenes against the same change drawn bare, nested see-through
// groups, and, in a window (needs a display, run under xvfb-run -a -s "-screen 0 1920x1080x24"), the time
// to the first frame, the CPU a scene at rest takes, and the CPU of a windowed frame against a bare loop that
// draws straight into the window.
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"

namespace {

using namespace platform;

constexpr Size screen{1920, 1080};

void writeImage(const std::filesystem::path& file, int w, int h, std::uint32_t seed, bool disc) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            float d = std::hypot(x - w / 2.f, y - h / 2.f) / (std::min(w, h) / 2.f);
            Uint8 light = static_cast<Uint8>(std::clamp(1.f - d, 0.f, 1.f) * 255);
            row[4 * x] = disc ? light : static_cast<Uint8>((x * 7 + seed * 40) & 255);
            row[4 * x + 1] = disc ? light : static_cast<Uint8>((y * 5 + seed * 90) & 255);
            row[4 * x + 2] = disc ? light : static_cast<Uint8>(seed * 25);
            row[4 * x + 3] = disc ? 255 : static_cast<Uint8>(d < 1 ? 255 : 0);
        }
    }
    if (file.extension() == ".jpg")
        IMG_SaveJPG(s, file.string().c_str(), 90);
    else
        IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

std::filesystem::path assetsDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("creek_sdl_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        writeImage(d / "background.jpg", 1920, 1080, 1, false);  // as the game's backgrounds and masks
        for (int i = 0; i < 6; ++i)
            writeImage(d / ("picture" + std::to_string(i) + ".png"), 240, 180, i + 2, false);
        writeImage(d / "mask.jpg", 512, 512, 0, true);
        // Removed when the benchmarks end.
        static const struct Cleanup {
            std::filesystem::path dir;
            ~Cleanup() {
                std::error_code ec;
                std::filesystem::remove_all(dir, ec);
            }
        } cleanup{d};
        return d;
    }();
    return dir;
}

constexpr float maskSize = 512;

// What the bare loops draw: the same pictures, in the same order; group >= 0 marks a masked group's.
struct Placed {
    std::string file;
    float x, y, w, h, rotation;
    int group = -1;
};
struct MaskedGroup {
    float x, y;
};

const std::string bandText =
    "The gate is locked. Perhaps the neighbour knows where the key went — ask at the porch.";

// The scene-like tree, built into parent.
Ptr<Text> buildScene(Display& display, Group* parent, std::vector<Placed>* placed = nullptr,
                     std::vector<MaskedGroup>* groups = nullptr) {
    auto add = [&](Group* into, const std::string& file, float x, float y, float rotation, Point offset,
                   int group) {
        auto img = display.newImage(into, file);
        img->x = x;
        img->y = y;
        img->rotation = rotation;
        if (placed)
            placed->push_back({file, x + offset.x, y + offset.y, img->width, img->height, rotation, group});
    };
    add(parent, "background.jpg", 960, 540, 0, {}, -1);
    for (int i = 0; i < 30; ++i)
        add(parent, "picture" + std::to_string(i % 6) + ".png", 120.f + (i % 10) * 180.f,
            150.f + (i / 10) * 260.f, (i % 4) * 7.f, {}, -1);
    for (int g = 0; g < 3; ++g) {
        auto group = display.newGroup(parent);
        group->x = 400.f + g * 560.f;
        group->y = 780;
        for (int k = 0; k < 3; ++k)
            add(group.get(), "picture" + std::to_string(k) + ".png", (k - 1) * 120.f, 0, 0,
                {group->x, group->y}, g);
        display.setMask(*group, "mask.jpg");
        if (groups) groups->push_back({group->x, group->y});
    }
    auto strip = display.newRect(parent, 960, 1000, 1920, 120);
    strip->tint = {0, 0, 0, 0.6f};
    return display.newText(parent, bandText, 960, 1000, "Cochin", 40, 1700, TextAlign::center);
}

// The first of the thirty pictures (the background comes before them): the one that turns in the windowed
// frames, in the tree and in the bare loop alike.
constexpr std::size_t turningPicture = 1;

struct Scene {
    std::filesystem::path dir = assetsDir();
    std::unique_ptr<ImageLibrary> images;
    std::unique_ptr<OffscreenRenderer> off;
    std::unique_ptr<Display> display;
    Ptr<Group> root = Group::create();
    std::vector<Placed> placed;
    std::vector<MaskedGroup> groups;
    Ptr<Text> band;

    Scene() {
        images = std::make_unique<ImageLibrary>(dir);
        off = std::make_unique<OffscreenRenderer>(*images, screen);
        display = std::make_unique<Display>(*images, off->text());
        band = buildScene(*display, root.get(), &placed, &groups);
    }
};

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// CPU time of the whole process (the renderer's threads included), in milliseconds.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void reportLoad(benchmark::State& state) {
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) state.counters["load_average"] = load[0];
}

// Waits until the renderer has finished the picture.
void finish(SDL_Renderer* r, SDL_Texture* target) {
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_SetRenderTarget(r, target);
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    SDL_SetRenderTarget(r, nullptr);
    benchmark::DoNotOptimize(pixel);
}

// ---- The bare loops: the scene drawn by hand with plain SDL calls ----

// What every bare scene draws with, loaded once per renderer: the pictures, the mask's light as alpha, the
// band's text, and the blend modes of a masked layer.
struct BarePictures {
    SDL_Renderer* r;
    std::map<std::string, SDL_Texture*> textures;
    SDL_Texture* mask = nullptr;
    SDL_Texture* text = nullptr;
    SDL_FRect band{};
    SDL_BlendMode multiply{}, over{};

    BarePictures(SDL_Renderer* renderer, const std::filesystem::path& dir, const std::vector<Placed>& placed,
                 SdlTextMetrics& metrics, const Text& bandText)
        : r(renderer) {
        for (const auto& p : placed)
            if (!textures.count(p.file)) {
                SDL_Texture* t = IMG_LoadTexture(r, (dir / p.file).string().c_str());
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // filtered like the tree's
                // A JPEG has no transparency: drawn without blending, as the tree draws it.
                if (std::filesystem::path(p.file).extension() == ".jpg")
                    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
                textures[p.file] = t;
            }
        SDL_Surface* loaded = IMG_Load((dir / "mask.jpg").string().c_str());
        SDL_Surface* light = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        for (int y = 0; y < light->h; ++y) {
            auto* row = static_cast<Uint8*>(light->pixels) + y * light->pitch;
            for (int x = 0; x < light->w; ++x) row[4 * x + 3] = row[4 * x];
        }
        mask = SDL_CreateTextureFromSurface(r, light);
        SDL_FreeSurface(light);
        SDL_FreeSurface(loaded);
        multiply = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        over = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_SetTextureBlendMode(mask, multiply);
        RenderedText line = metrics.render(bandText.lines(), bandText.font(), 40, TextAlign::center);
        text = SDL_CreateTextureFromSurface(r, line.surface.get());
        band = {960.f - line.surface->w / 2.f, 1000.f - line.surface->h / 2.f,
                static_cast<float>(line.surface->w), static_cast<float>(line.surface->h)};
    }
    ~BarePictures() {
        for (auto& [file, t] : textures) SDL_DestroyTexture(t);
        SDL_DestroyTexture(text);
        SDL_DestroyTexture(mask);
    }
    BarePictures(const BarePictures&) = delete;
    BarePictures& operator=(const BarePictures&) = delete;

    void picture(const Placed& p, float dx, float dy) {
        SDL_FRect dst{p.x - p.w / 2 + dx, p.y - p.h / 2 + dy, p.w, p.h};
        SDL_RenderCopyExF(r, textures[p.file], nullptr, &dst, p.rotation, nullptr, SDL_FLIP_NONE);
    }
};

// One scene as a skilled SDL programmer draws it: each masked group composed into a layer of its own the
// first time the scene is drawn (its pictures, then the mask multiplied in; as large as where they meet) and
// kept, since nothing in it changes; every frame the pictures, the kept layers and the band, at the scene's
// place. Without masks the groups' pictures are drawn plainly: the lower bound.
struct BareScene {
    BarePictures& pics;
    std::vector<Placed> placed;  // a copy: the windowed frames turn one picture
    std::vector<MaskedGroup> groups;
    struct Layer {
        SDL_Texture* texture;
        SDL_FRect place;
    };
    std::vector<Layer> layers;

    BareScene(BarePictures& pictures, std::vector<Placed> placedPictures,
              std::vector<MaskedGroup> maskedGroups)
        : pics(pictures), placed(std::move(placedPictures)), groups(std::move(maskedGroups)) {}
    ~BareScene() {
        for (const Layer& layer : layers) SDL_DestroyTexture(layer.texture);
    }
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    // Each layer covers only where its group's pictures and the mask meet. Leaves the renderer drawing into
    // target.
    void composeLayers(SDL_Texture* target) {
        SDL_Renderer* r = pics.r;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const MaskedGroup& group = groups[g];
            float x0 = group.x - maskSize / 2, y0 = group.y - maskSize / 2, x1 = x0 + maskSize,
                  y1 = y0 + maskSize;
            float px0 = x1, py0 = y1, px1 = x0, py1 = y0;
            for (const Placed& p : placed)
                if (p.group == static_cast<int>(g)) {
                    px0 = std::min(px0, p.x - p.w / 2), py0 = std::min(py0, p.y - p.h / 2);
                    px1 = std::max(px1, p.x + p.w / 2), py1 = std::max(py1, p.y + p.h / 2);
                }
            const SDL_FRect place{std::floor(std::max(x0, px0)), std::floor(std::max(y0, py0)),
                                  std::ceil(std::min(x1, px1)) - std::floor(std::max(x0, px0)),
                                  std::ceil(std::min(y1, py1)) - std::floor(std::max(y0, py0))};
            SDL_Texture* layer = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                   static_cast<int>(place.w), static_cast<int>(place.h));
            SDL_SetTextureBlendMode(layer, pics.over);
            SDL_SetRenderTarget(r, layer);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
            SDL_RenderClear(r);
            for (const Placed& p : placed)
                if (p.group == static_cast<int>(g)) pics.picture(p, -place.x, -place.y);
            const SDL_FRect mask{x0 - place.x, y0 - place.y, maskSize, maskSize};
            SDL_RenderCopyF(r, pics.mask, nullptr, &mask);
            layers.push_back({layer, place});
        }
        SDL_SetRenderTarget(r, target);
    }

    // Into target (null: the window), moved dx to the right.
    void draw(SDL_Texture* target, float dx, bool masks = true) {
        SDL_Renderer* r = pics.r;
        if (masks && layers.empty()) composeLayers(target);
        bool layersDrawn = false;
        for (const Placed& p : placed) {
            if (!masks || p.group < 0) {
                pics.picture(p, dx, 0);
            } else if (!layersDrawn) {  // the layers in the place of the groups' pictures
                for (const Layer& layer : layers) {
                    SDL_FRect at = layer.place;
                    at.x += dx;
                    SDL_RenderCopyF(r, layer.texture, nullptr, &at);
                }
                layersDrawn = true;
            }
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 153);
        SDL_FRect strip{dx, 940, 1920, 120};
        SDL_RenderFillRectF(r, &strip);
        SDL_FRect band = pics.band;
        band.x += dx;
        SDL_RenderCopyF(r, pics.text, nullptr, &band);
    }
};

// Bare frames off screen, into a full-screen target as the tree's are.
struct BareFrames {
    Scene& s;
    SDL_Renderer* r;
    SDL_Texture* target = nullptr;
    SDL_Texture* sceneLayer = nullptr;  // a fade's incoming scene, composed once
    BarePictures pics;
    BareScene standing;

    explicit BareFrames(Scene& scene)
        : s(scene),
          r(scene.off->renderer().sdl()),
          pics(r, scene.dir, scene.placed, scene.off->text(), *scene.band),
          standing(pics, scene.placed, scene.groups) {
        target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1920, 1080);
        sceneLayer = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1920, 1080);
        SDL_SetTextureBlendMode(sceneLayer, SDL_BLENDMODE_BLEND);
    }
    ~BareFrames() {
        SDL_DestroyTexture(sceneLayer);
        SDL_DestroyTexture(target);
    }

    void begin() {
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    void staticFrame(bool masks) {
        begin();
        standing.draw(target, 0, masks);
        finish(r, target);
    }

    // The worst frame of the change the tree's sceneChange makes, drawn bare: a fade draws the shown scene
    // and lays the incoming one over it from a full-screen layer composed on the first frame; a slide draws
    // both scenes at their places, the incoming one's masked layers composed on its first frame.
    double worstChangeFrame(bool fade, int frames) {
        for (int i = 0; i < 10; ++i) staticFrame(true);  // the shown scene has stood a while
        BareScene next(pics, s.placed, s.groups);
        double worst = 0;
        for (int f = 1; f <= frames; ++f) {
            const float k = static_cast<float>(f) / static_cast<float>(frames);
            auto start = std::chrono::steady_clock::now();
            if (fade) {
                if (f == 1) {
                    SDL_SetRenderTarget(r, sceneLayer);
                    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
                    SDL_RenderClear(r);
                    next.draw(sceneLayer, 0);
                }
                begin();
                standing.draw(target, 0);
                SDL_SetTextureAlphaMod(sceneLayer, static_cast<Uint8>(std::lround(k * 255)));
                SDL_RenderCopyF(r, sceneLayer, nullptr, nullptr);
            } else {
                begin();
                standing.draw(target, -screen.width * k);
                next.draw(target, screen.width * (1 - k));
            }
            finish(r, target);
            worst = std::max(worst, msSince(start));
        }
        return worst;
    }
};

// ---- In a window (these run first: the off-screen benchmarks start SDL's off-screen video driver) ----

bool windowPossible(benchmark::State& state) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        state.SkipWithError("video already started off screen: run the window benchmarks on their own");
        return false;
    }
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return false;
    }
    return true;
}

// The window, or null with the benchmark skipped when none opens (SDL found no display after all).
std::unique_ptr<SdlBackend> openWindow(benchmark::State& state, SdlBackendOptions options) {
    try {
        return std::make_unique<SdlBackend>(std::move(options));
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

// From nothing to the first frame presented: window, audio (which fails on a machine without sound), the
// engine, the scene-like tree built, one frame (the renderer is made for it while its pictures decode). The
// first run is a cold start. The whole program's start, against a bare SDL program's, is startup_bench's.
void firstFrame(benchmark::State& state) {
    if (!windowPossible(state)) return;
    std::vector<double> times, opened, built;
    const auto dir = assetsDir();  // the pictures are written before the clock starts
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto window = openWindow(state, {.assetsDir = dir, .deviceSize = screen});
        if (!window) return;
        SdlBackend& backend = *window;
        opened.push_back(msSince(start));
        SdlSystem system({.documentsDir = assetsDir() / "documents", .supportedLanguages = {}});
        Engine engine(backend, system, backend.deviceSize());
        buildScene(engine.display, engine.stage.get());
        built.push_back(msSince(start));
        backend.run(engine, 1);
        times.push_back(msSince(start));  // closing the window is not start-up
    }
    state.counters["first_frame_ms"] = times.front();
    state.counters["first_frame_ms_median"] = median(times);
    state.counters["window_open_ms_median"] = median(opened);
    state.counters["scene_built_ms_median"] = median(built);
}
BENCHMARK(firstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The scene-like tree left alone in the window for three seconds of real time, paced as the game is: the
// frames actually drawn, and the CPU the process takes (as a percentage of one core).
void idleScene(benchmark::State& state) {
    if (!windowPossible(state)) return;
    double perSecond = 0, cpuPercent = 0;
    for (auto _ : state) {
        auto window = openWindow(state, {.assetsDir = assetsDir(), .deviceSize = screen, .audio = false});
        if (!window) return;
        SdlBackend& backend = *window;
        SdlSystem system({.documentsDir = assetsDir() / "documents", .supportedLanguages = {}});
        Engine engine(backend, system, backend.deviceSize());
        buildScene(engine.display, engine.stage.get());
        backend.run(engine, 30);  // the first frames, and any redraw the new window asks for
        const auto before = backend.framesDrawn();
        const double cpuBefore = processCpuMs();
        auto start = std::chrono::steady_clock::now();
        backend.run(engine, 180);
        const double wallMs = msSince(start);
        perSecond = static_cast<double>(backend.framesDrawn() - before) / (wallMs / 1000);
        cpuPercent = (processCpuMs() - cpuBefore) / wallMs * 100;
    }
    state.counters["idle_frames_drawn_per_s"] = perSecond;
    state.counters["idle_cpu_percent"] = cpuPercent;
    reportLoad(state);
}
BENCHMARK(idleScene)->Unit(benchmark::kMillisecond)->Iterations(1);

// Windowed frames in which one picture turns, unpaced: the game's (its engine's frame, drawn and presented
// by the backend) against a bare loop that draws the same frame straight into the window and presents it,
// in the same window with the same renderer. Runs of eight frames alternate so that a busy machine slows
// both alike; the CPU per frame is the whole process's, the renderer's threads included.
void windowFrames(benchmark::State& state) {
    if (!windowPossible(state)) return;
    auto window = openWindow(state, {.assetsDir = assetsDir(), .deviceSize = screen, .audio = false});
    if (!window) return;
    SdlBackend& backend = *window;
    SdlSystem system({.documentsDir = assetsDir() / "documents", .supportedLanguages = {}});
    Engine engine(backend, system, backend.deviceSize());
    std::vector<Placed> placed;
    std::vector<MaskedGroup> groups;
    auto band = buildScene(engine.display, engine.stage.get(), &placed, &groups);
    backend.run(engine, 2);
    SDL_Renderer* r = backend.renderer().sdl();
    BarePictures pics(r, assetsDir(), placed, backend.text(), *band);
    BareScene bare(pics, placed, groups);
    DisplayObject& turning = *engine.stage->child(turningPicture);

    auto gameFrame = [&] {
        turning.rotation += 1;
        engine.runFrame();
    };
    auto bareFrame = [&] {
        bare.placed[turningPicture].rotation += 1;
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        // The picture fills the window as the game's does (it is smaller than 1920 x 1080 on a small screen).
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        const SDL_FRect fit = fitRect({static_cast<float>(ow), static_cast<float>(oh)}, screen);
        const float scale = fit.w / screen.width;
        SDL_RenderSetScale(r, scale, scale);
        const SDL_Rect place{static_cast<int>(fit.x / scale), static_cast<int>(fit.y / scale),
                             static_cast<int>(screen.width), static_cast<int>(screen.height)};
        SDL_RenderSetViewport(r, &place);
        bare.draw(nullptr, 0);
        SDL_RenderSetViewport(r, nullptr);
        SDL_RenderSetScale(r, 1, 1);
        SDL_RenderPresent(r);
    };
    constexpr int run = 8;
    double gameCpu = 0, bareCpu = 0, gameWall = 0, bareWall = 0;
    int runs = 0;
    auto timed = [&](auto& frame, double& cpu, double& wall) {
        const double cpuBefore = processCpuMs();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < run; ++i) frame();
        wall += msSince(start);
        cpu += processCpuMs() - cpuBefore;
    };
    for (int i = 0; i < run; ++i) bareFrame();  // the bare loop's first frames, as the game's were
    for (auto _ : state) {
        timed(gameFrame, gameCpu, gameWall);
        timed(bareFrame, bareCpu, bareWall);
        ++runs;
    }
    const double frames = static_cast<double>(runs * run);
    state.counters["window_frame_cpu_ms"] = gameCpu / frames;
    state.counters["bare_window_frame_cpu_ms"] = bareCpu / frames;
    state.counters["vs_bare_window_cpu"] = gameCpu / bareCpu;
    state.counters["window_frame_ms"] = gameWall / frames;
    state.counters["bare_window_frame_ms"] = bareWall / frames;
    state.counters["vs_bare_window_wall"] = gameWall / bareWall;
    reportLoad(state);
}
BENCHMARK(windowFrames)->Unit(benchmark::kMillisecond)->Iterations(25);

// ---- Off screen ----

Scene& scene() {
    static Scene s;
    return s;
}

void sceneTree(benchmark::State& state) {
    Scene& s = scene();
    if (!s.off->ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.off->renderer().sdl(), &info);
    state.SetLabel(info.name);
    double t = 0;
    for (auto _ : state) {
        s.off->renderer().drawWholeNextFrame();  // the same tree each time: drawn whole, as a scene's frame
        SDL_Texture* frame = s.off->renderer().renderFrame(*s.root, screen, t += frameMs);
        finish(s.off->renderer().sdl(), frame);
    }
}
BENCHMARK(sceneTree)->Unit(benchmark::kMillisecond);

// The same tree with none of its pictures: every one a placeholder, planned over the frame (fills under the
// text, labels kept clear of it and of each other) and drawn with its label.
void sceneWithoutArt(benchmark::State& state) {
    Scene& s = scene();
    if (!s.off->ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    static ImageLibrary noArt("no-assets");
    static Display display(noArt, s.off->text());
    static const Ptr<Group> root = [] {
        auto group = Group::create();
        buildScene(display, group.get());
        return group;
    }();
    double t = 0;
    for (auto _ : state) {
        s.off->renderer().drawWholeNextFrame();  // unchanged, it would draw nothing
        SDL_Texture* frame = s.off->renderer().renderFrame(*root, screen, t += frameMs);
        finish(s.off->renderer().sdl(), frame);
    }
}
BENCHMARK(sceneWithoutArt)->Unit(benchmark::kMillisecond);

// Arg 0: without the masks (the lower bound); 1: the fair loop.
void bareSdlLoop(benchmark::State& state) {
    Scene& s = scene();
    if (!s.off->ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    BareFrames bare(s);
    for (auto _ : state) bare.staticFrame(state.range(0) != 0);
}
BENCHMARK(bareSdlLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The tree and both bare loops, interleaved frame by frame so that a busy machine slows all three alike;
// the ratios are of the medians.
void treeAgainstBareLoops(benchmark::State& state) {
    Scene& s = scene();
    if (!s.off->ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    BareFrames bare(s);
    std::vector<double> tree, fair, free;
    double t = 0;
    for (auto _ : state) {
        s.off->renderer().drawWholeNextFrame();  // unchanged, it would draw nothing
        auto start = std::chrono::steady_clock::now();
        finish(s.off->renderer().sdl(), s.off->renderer().renderFrame(*s.root, screen, t += frameMs));
        tree.push_back(msSince(start));
        start = std::chrono::steady_clock::now();
        bare.staticFrame(true);
        fair.push_back(msSince(start));
        start = std::chrono::steady_clock::now();
        bare.staticFrame(false);
        free.push_back(msSince(start));
    }
    state.counters["tree_ms"] = median(tree);
    state.counters["fair_ms"] = median(fair);
    state.counters["mask_free_ms"] = median(free);
    state.counters["vs_fair_static"] = median(tree) / median(fair);
    state.counters["vs_mask_free"] = median(tree) / median(free);
    reportLoad(state);
}
BENCHMARK(treeAgainstBareLoops)->Unit(benchmark::kMillisecond)->Iterations(300);

// A scene change between two scene-like trees after the shown one has stood alone for 400 frames (long
// enough for unused layers to be let go): arg 0 a fade (the new scene's opacity 0 to 1 over 800 ms), arg 1
// a slide (both scenes move across the screen). Each run is followed by the same change drawn bare; the
// counters are the worst frame of a change, median over runs, and the ratio of the two medians.
void sceneChange(benchmark::State& state) {
    Scene& s = scene();
    if (!s.off->ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    const bool fade = state.range(0) == 0;
    SdlRenderer& renderer = s.off->renderer();
    BareFrames bare(s);
    constexpr int frames = 48;
    std::vector<double> worst, bareWorst, steady;
    double t = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = Group::create();
        auto shown = s.display->newGroup(stage.get());
        buildScene(*s.display, shown.get());
        for (int i = 0; i < 400; ++i) {
            renderer.drawWholeNextFrame();
            auto start = std::chrono::steady_clock::now();
            finish(renderer.sdl(), renderer.renderFrame(*stage, screen, t += frameMs));
            if (i >= 340) steady.push_back(msSince(start));
        }
        state.ResumeTiming();
        auto next = s.display->newGroup(stage.get());
        buildScene(*s.display, next.get());
        next->alpha = fade ? 0 : 1;
        double worstFrame = 0;
        for (int f = 1; f <= frames; ++f) {
            const float k = static_cast<float>(f) / frames;
            if (fade) {
                next->alpha = k;
            } else {
                next->x = screen.width * (1 - k);
                shown->x = -screen.width * k;
            }
            auto start = std::chrono::steady_clock::now();
            finish(renderer.sdl(), renderer.renderFrame(*stage, screen, t += frameMs));
            worstFrame = std::max(worstFrame, msSince(start));
        }
        worst.push_back(worstFrame);
        state.PauseTiming();
        bareWorst.push_back(bare.worstChangeFrame(fade, frames));
        state.ResumeTiming();
    }
    const std::string name = fade ? "worst_fade_frame_ms" : "worst_slide_frame_ms";
    state.counters[name] = median(worst);
    state.counters[name + "_max"] = *std::max_element(worst.begin(), worst.end());
    state.counters["bare_" + name] = median(bareWorst);
    state.counters[fade ? "vs_fair_fade" : "vs_fair_slide"] = median(worst) / median(bareWorst);
    state.counters["steady_frame_ms"] = median(steady);  // one scene standing, for scale on a busy machine
    reportLoad(state);
}
BENCHMARK(sceneChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// N see-through groups nested in each other, each with a small picture beside the next; the innermost turns
// every frame, so every layer is drawn again: each costs its own size, not the screen's.
void nestedSeeThroughGroups(benchmark::State& state) {
    Scene& s = scene();
    if (!s.off->ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    auto stage = Group::create();
    Group* into = stage.get();
    Ptr<Image> innermost;
    for (int i = 0; i < state.range(0); ++i) {
        auto g = s.display->newGroup(into);
        g->x = i == 0 ? 400.f : 12.f;
        g->y = i == 0 ? 300.f : 8.f;
        g->alpha = 0.9f;
        innermost = s.display->newImageRect(g.get(), "picture1.png", 60, 45);
        into = g.get();
    }
    s.display->newImageRect(into, "picture2.png", 60, 45)->x = 20;
    double t = 0;
    for (auto _ : state) {
        innermost->rotation += 1;
        finish(s.off->renderer().sdl(), s.off->renderer().renderFrame(*stage, screen, t += frameMs));
    }
}
BENCHMARK(nestedSeeThroughGroups)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// The digest that tells an unchanged picture, over 2,000 objects.
void fingerprintOf2000Objects(benchmark::State& state) {
    Scene& s = scene();
    auto stage = Group::create();
    for (int g = 0; g < 40; ++g) {
        auto group = s.display->newGroup(stage.get());
        for (int i = 0; i < 49; ++i)
            s.display->newImageRect(group.get(), "picture1.png", 60, 45)->x = i * 10.f;
    }
    for (auto _ : state) benchmark::DoNotOptimize(s.off->renderer().fingerprint(*stage, screen, 0));
}
BENCHMARK(fingerprintOf2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
