// Frame time of the desktop renderer on a scene-like tree at 1920 x 1080 (a full-screen JPEG background, 30
// pictures, 3 masked groups, a text band), against the same pictures drawn by a bare SDL loop: once with the
// same masks drawn with plain SDL (like for like), once without them. Both wait for the picture to be
// finished (one pixel read back), so the GPU's work is counted. Also: the worst frame of a fade and of a
// slide between two such scenes, nested see-through groups, and, in a window (needs a display, run under
// xvfb-run), the time to the first frame and the frames drawn by a scene left alone.
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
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

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

Scene& scene() {
    static Scene s;
    return s;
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

// From nothing to the first frame presented: window, audio (which fails on a machine without sound), the
// engine, the scene-like tree built, one frame (the renderer is made for it while its pictures decode). The
// first run is a cold start.
void firstFrame(benchmark::State& state) {
    if (!windowPossible(state)) return;
    std::vector<double> times, opened, built;
    const auto dir = assetsDir();  // the pictures are written before the clock starts
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        SdlBackend backend({.assetsDir = dir, .deviceSize = screen});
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

// The scene-like tree left alone in the window for two seconds of real time: frames actually drawn.
void idleScene(benchmark::State& state) {
    if (!windowPossible(state)) return;
    double perSecond = 0;
    for (auto _ : state) {
        SdlBackend backend({.assetsDir = assetsDir(), .deviceSize = screen, .audio = false});
        SdlSystem system({.documentsDir = assetsDir() / "documents", .supportedLanguages = {}});
        Engine engine(backend, system, backend.deviceSize());
        buildScene(engine.display, engine.stage.get());
        backend.run(engine, 1);
        const auto before = backend.framesDrawn();
        auto start = std::chrono::steady_clock::now();
        backend.run(engine, 120);
        perSecond = static_cast<double>(backend.framesDrawn() - before) / (msSince(start) / 1000);
    }
    state.counters["idle_frames_drawn_per_s"] = perSecond;
}
BENCHMARK(idleScene)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Off screen ----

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

// The scene drawn by hand with plain SDL calls: what a program without our tree would do. With masks, each
// masked group is drawn into a layer of the mask's size, the mask multiplied in, the layer put down.
struct BareLoop {
    Scene& s;
    SDL_Renderer* r;
    SDL_Texture* target = nullptr;
    SDL_Texture* layer = nullptr;
    SDL_Texture* mask = nullptr;
    SDL_Texture* text = nullptr;
    std::map<std::string, SDL_Texture*> textures;
    SDL_FRect band{};
    SDL_BlendMode multiply{}, over{};

    explicit BareLoop(Scene& scene) : s(scene), r(scene.off->renderer().sdl()) {
        target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1920, 1080);
        layer = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 512, 512);
        for (const auto& p : s.placed)
            if (!textures.count(p.file)) {
                textures[p.file] = IMG_LoadTexture(r, (s.dir / p.file).string().c_str());
                SDL_SetTextureScaleMode(textures[p.file], SDL_ScaleModeLinear);  // filtered like the tree's
            }
        // The mask's light as alpha.
        SDL_Surface* loaded = IMG_Load((s.dir / "mask.jpg").string().c_str());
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
        SDL_SetTextureBlendMode(layer, over);
        RenderedText line = s.off->text().render(s.band->lines(), s.band->font(), 40, TextAlign::center);
        text = SDL_CreateTextureFromSurface(r, line.surface.get());
        band = {960.f - line.surface->w / 2.f, 1000.f - line.surface->h / 2.f,
                static_cast<float>(line.surface->w), static_cast<float>(line.surface->h)};
    }
    ~BareLoop() {
        for (auto& [file, t] : textures) SDL_DestroyTexture(t);
        for (SDL_Texture* t : {text, mask, layer, target}) SDL_DestroyTexture(t);
    }

    void picture(const Placed& p, float dx = 0, float dy = 0) {
        SDL_FRect dst{p.x - p.w / 2 + dx, p.y - p.h / 2 + dy, p.w, p.h};
        SDL_RenderCopyExF(r, textures[p.file], nullptr, &dst, p.rotation, nullptr, SDL_FLIP_NONE);
    }

    void draw(bool masks) {
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (std::size_t i = 0; i < s.placed.size(); ++i) {
            const Placed& p = s.placed[i];
            if (!masks || p.group < 0) {
                picture(p);
                continue;
            }
            // The whole masked group at once, from its first picture.
            const MaskedGroup& g = s.groups[static_cast<std::size_t>(p.group)];
            const float dx = maskSize / 2 - g.x, dy = maskSize / 2 - g.y;
            SDL_SetRenderTarget(r, layer);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
            SDL_RenderClear(r);
            for (; i < s.placed.size() && s.placed[i].group == p.group; ++i) picture(s.placed[i], dx, dy);
            --i;
            SDL_RenderCopyF(r, mask, nullptr, nullptr);
            SDL_SetRenderTarget(r, target);
            SDL_FRect at{g.x - maskSize / 2, g.y - maskSize / 2, maskSize, maskSize};
            SDL_RenderCopyF(r, layer, nullptr, &at);
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 153);
        SDL_FRect strip{0, 940, 1920, 120};
        SDL_RenderFillRectF(r, &strip);
        SDL_RenderCopyF(r, text, nullptr, &band);
        finish(r, target);
    }
};

// Arg 0: without the masks; 1: with them, like for like.
void bareSdlLoop(benchmark::State& state) {
    Scene& s = scene();
    if (!s.off->ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    BareLoop bare(s);
    for (auto _ : state) bare.draw(state.range(0) != 0);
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
    BareLoop bare(s);
    std::vector<double> tree, like, free;
    double t = 0;
    for (auto _ : state) {
        s.off->renderer().drawWholeNextFrame();  // unchanged, it would draw nothing
        auto start = std::chrono::steady_clock::now();
        finish(s.off->renderer().sdl(), s.off->renderer().renderFrame(*s.root, screen, t += frameMs));
        tree.push_back(msSince(start));
        start = std::chrono::steady_clock::now();
        bare.draw(true);
        like.push_back(msSince(start));
        start = std::chrono::steady_clock::now();
        bare.draw(false);
        free.push_back(msSince(start));
    }
    state.counters["tree_ms"] = median(tree);
    state.counters["like_for_like_ms"] = median(like);
    state.counters["mask_free_ms"] = median(free);
    state.counters["vs_like_for_like"] = median(tree) / median(like);
    state.counters["vs_mask_free"] = median(tree) / median(free);
}
BENCHMARK(treeAgainstBareLoops)->Unit(benchmark::kMillisecond)->Iterations(300);

// A scene change between two scene-like trees after the shown one has stood alone for 400 frames (long
// enough for unused layers to be let go): arg 0 a fade (the new scene's opacity 0 to 1 over 800 ms), arg 1
// a slide (both scenes move across the screen). The counter is the worst frame of a change, median over runs.
void sceneChange(benchmark::State& state) {
    Scene& s = scene();
    if (!s.off->ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    const bool fade = state.range(0) == 0;
    SdlRenderer& renderer = s.off->renderer();
    std::vector<double> worst, steady;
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
        constexpr int frames = 48;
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
    }
    const std::string name = fade ? "worst_fade_frame_ms" : "worst_slide_frame_ms";
    state.counters[name] = median(worst);
    state.counters[name + "_max"] = *std::max_element(worst.begin(), worst.end());
    state.counters["steady_frame_ms"] = median(steady);  // one scene standing, for scale on a busy machine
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
