// Frame time of the desktop renderer on a scene-like tree at 1920 x 1080 (a full-screen background, 30
// pictures, 3 masked groups, a text band), against the same pictures drawn by a bare SDL loop.
// Both wait for the picture to be finished (one pixel read back), so the GPU's work is counted.
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <memory>

#include "platform/engine.h"
#include "platform/sdl/sdl_renderer.h"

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
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

struct Scene {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("creek_sdl_bench_" + std::to_string(getpid()));
    std::unique_ptr<ImageLibrary> images;
    std::unique_ptr<OffscreenRenderer> off;
    std::unique_ptr<Display> display;
    Ptr<Group> root = Group::create();

    struct Placed {
        std::string file;
        float x, y, w, h, rotation;
    };
    std::vector<Placed> placed;  // what the bare loop draws: the same pictures, in the same order
    Ptr<Text> band;

    Scene() {
        std::filesystem::create_directories(dir);
        writeImage(dir / "background.png", 1920, 1080, 1, false);
        for (int i = 0; i < 6; ++i)
            writeImage(dir / ("picture" + std::to_string(i) + ".png"), 240, 180, i + 2, false);
        writeImage(dir / "mask.png", 512, 512, 0, true);
        images = std::make_unique<ImageLibrary>(dir);
        off = std::make_unique<OffscreenRenderer>(*images, screen);
        display = std::make_unique<Display>(*images, off->text());

        auto add = [&](Group* parent, const std::string& file, float x, float y, float rotation,
                       Point offset) {
            auto img = display->newImage(parent, file);
            img->x = x;
            img->y = y;
            img->rotation = rotation;
            placed.push_back({file, x + offset.x, y + offset.y, img->width, img->height, rotation});
        };
        add(root.get(), "background.png", 960, 540, 0, {});
        for (int i = 0; i < 30; ++i)
            add(root.get(), "picture" + std::to_string(i % 6) + ".png", 120.f + (i % 10) * 180.f,
                150.f + (i / 10) * 260.f, (i % 4) * 7.f, {});
        for (int g = 0; g < 3; ++g) {
            auto group = display->newGroup(root.get());
            group->x = 400.f + g * 560.f;
            group->y = 780;
            for (int k = 0; k < 3; ++k)
                add(group.get(), "picture" + std::to_string(k) + ".png", (k - 1) * 120.f, 0, 0,
                    {group->x, group->y});
            display->setMask(*group, "mask.png");
        }
        auto strip = display->newRect(root.get(), 960, 1000, 1920, 120);
        strip->tint = {0, 0, 0, 0.6f};
        band = display->newText(
            root.get(),
            "The gate is locked. Perhaps the neighbour knows where the key went — ask at the porch.", 960,
            1000, "Cochin", 40, 1700, TextAlign::center);
    }
};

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
        SDL_Texture* frame = s.off->renderer().renderFrame(*s.root, screen, t += frameMs);
        finish(s.off->renderer().sdl(), frame);
    }
}
BENCHMARK(sceneTree)->Unit(benchmark::kMillisecond);

void bareSdlLoop(benchmark::State& state) {
    Scene& s = scene();
    if (!s.off->ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    SDL_Renderer* r = s.off->renderer().sdl();
    SDL_Texture* target =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1920, 1080);
    std::map<std::string, SDL_Texture*> textures;
    for (const auto& p : s.placed)
        if (!textures.count(p.file)) {
            textures[p.file] = IMG_LoadTexture(r, (s.dir / p.file).string().c_str());
            SDL_SetTextureScaleMode(textures[p.file], SDL_ScaleModeLinear);  // filtered like the tree's
        }
    RenderedText line = s.off->text().render(s.band->lines(), s.band->font(), 40, TextAlign::center);
    SDL_Texture* text = SDL_CreateTextureFromSurface(r, line.surface.get());
    for (auto _ : state) {
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const auto& p : s.placed) {
            SDL_FRect dst{p.x - p.w / 2, p.y - p.h / 2, p.w, p.h};
            SDL_RenderCopyExF(r, textures[p.file], nullptr, &dst, p.rotation, nullptr, SDL_FLIP_NONE);
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 153);
        SDL_FRect strip{0, 940, 1920, 120};
        SDL_RenderFillRectF(r, &strip);
        SDL_FRect band{960.f - line.surface->w / 2.f, 1000.f - line.surface->h / 2.f,
                       static_cast<float>(line.surface->w), static_cast<float>(line.surface->h)};
        SDL_RenderCopyF(r, text, nullptr, &band);
        finish(r, target);
    }
    for (auto& [file, t] : textures) SDL_DestroyTexture(t);
    SDL_DestroyTexture(text);
    SDL_DestroyTexture(target);
}
BENCHMARK(bareSdlLoop)->Unit(benchmark::kMillisecond);

}  // namespace
