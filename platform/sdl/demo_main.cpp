// A window showing what the desktop backend draws: placeholder pictures, a masked group, text in several
// scripts, a tween; click a picture and it bounces. Until the game runs, this is how to see the backend.
//
//   creek_demo [--size WxH] [--fullscreen] [--frames N] [--screenshot FILE]
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_system.h"

namespace {

using namespace platform;

// Filled by parse and read by main. An empty screenshot path means that no picture is written at
// the end.
struct DemoOptions {
    SdlBackendOptions backend;
    std::uint64_t frames = 0;
    std::string screenshot;
};

// Reads the arguments from left to right, and argv[++i] uses up an option's value so that the loop
// does not meet it again. An option that needs a value counts only when another argument follows:
// a trailing "--frames" drops to the last branch and fails like an unknown word. On false, out may
// already be partly filled.
bool parse(int argc, char** argv, DemoOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--size" && hasValue) {
            int w = 0, h = 0;
            // Both numbers must be read and be at least 16: "800x600" passes, "800" gives one
            // number and fails, and "8x600" is too narrow.
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 16 || h < 16) return false;
            out.backend.deviceSize = Size{static_cast<float>(w), static_cast<float>(h)};
        } else if (arg == "--frames" && hasValue) {
            // A value with no leading digits gives 0, the same as leaving the option out.
            out.frames = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--screenshot" && hasValue) {
            out.screenshot = argv[++i];
        } else if (arg == "--fullscreen") {
            out.backend.fullscreen = true;
        } else {
            return false;
        }
    }
    return true;
}

// The demo's own mask: a soft-edged disc, written next to the other demo assets (which are all missing,
// so they show as placeholders).
std::filesystem::path makeDemoAssets() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "creek_demo_assets";
    std::filesystem::create_directories(dir / "images");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    // Without a surface the mask is not written, but the directory is still returned so that the
    // demo can start.
    if (!s) return dir;
    for (int y = 0; y < 256; ++y) {
        // Rows are pitch bytes apart, which can be more than 256 * 4, so the row start is not
        // computed from the width.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < 256; ++x) {
            // The centre falls between the two middle pixels, which keeps the disc symmetric in an
            // even-sized picture.
            float d = std::hypot(x - 127.5f, y - 127.5f);
            // White up to 98 pixels from the centre and black from 110, with a straight ramp
            // between: at 104 the value is 0.5, stored as 127.
            auto v = static_cast<Uint8>(std::clamp((110.f - d) / 12.f, 0.f, 1.f) * 255);
            row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = v;
            row[4 * x + 3] = 255;
        }
    }
    IMG_SavePNG(s, (dir / "images/demo_mask_disc.png").string().c_str());
    SDL_FreeSurface(s);
    return dir;
}

// The listener is stored on the object itself, so it holds Refs and locks them on each touch; a
// Ptr to obj in there would make the object keep itself alive. The engine is captured by reference
// and must outlive the listener.
void bounceOnClick(Engine& engine, const Ptr<DisplayObject>& obj, const Ptr<Text>& status) {
    Ref<DisplayObject> self = obj;
    Ref<Text> label = status;
    obj->setTouchListener([&engine, self, label](const TouchEvent& e) {
        auto me = self.lock();
        if (!me || e.phase != TouchPhase::began) return true;
        // The shrink happens at once and the tween runs just the way back to 1, so the click is
        // answered without delay.
        me->xScale = me->yScale = 0.8f;
        engine.motion.to(me, {{Prop::xScale, 1}, {Prop::yScale, 1}}, {.time = 600, .ease = Ease::outElastic});
        if (auto l = label.lock()) l->setText("You clicked " + me->name);
        return true;
    });
}

void build(Engine& engine) {
    Display& d = engine.display;
    Group* stage = engine.stage.get();
    float w = engine.deviceSize.width, h = engine.deviceSize.height;
    // The height alone sets the scale: a 720 high screen gives 1.125, so a 150 wide picture
    // becomes 168.75. Extra width goes to the sides, as the rows are centred on w / 2.
    float u = h / 640;  // the 960 x 640 design scaled to the screen's height

    auto background = d.newImageRect(stage, "images/demo_background.jpg", w, h);
    background->x = w / 2;
    background->y = h / 2;

    auto status =
        d.newText(stage, "Click a picture", w / 2, h - 60 * u, "Cochin", 30 * u, 0, TextAlign::center);
    const char* names[] = {"images/kv_bedroom_lamp.png", "images/kv_porch_catfood.png",
                           "images/kv_gate_key.png"};
    for (int i = 0; i < 3; ++i) {
        auto picture = d.newImageRect(stage, names[i], 150 * u, 110 * u);
        // The offsets for i = 0, 1, 2 are -200, 0 and 200 design units from the middle.
        picture->x = w / 2 + (static_cast<float>(i) - 1) * 200 * u;
        picture->y = 170 * u;
        picture->name = std::filesystem::path(names[i]).filename().string();
        bounceOnClick(engine, picture, status);
    }

    // A masked group whose disc of light wanders across it.
    auto masked = d.newGroup(stage);
    masked->x = w / 2;
    masked->y = 390 * u;
    auto inside = d.newImageRect(masked.get(), "images/kv_creek_water.jpg", 420 * u, 220 * u);
    auto spot = d.newCircle(masked.get(), 0, 0, 40 * u);
    spot->tint = {1, 0.9f, 0.3f, 1};
    d.setMask(*masked, "images/demo_mask_disc.png");
    // This must follow setMask, because mask is dereferenced here. The factor u makes the disc
    // grow with the rest of the layout.
    masked->mask->xScale = masked->mask->yScale = u;
    // Each pass starts the next from its completion; the pending tween keeps the loop alive.
    auto wander = std::make_shared<std::function<void(float)>>();
    *wander = [&engine, group = Ref<Group>(masked), loop = std::weak_ptr(wander)](float to) {
        // The function holds a weak pointer to itself, since a shared one stored inside it would
        // never be released. Once the group is gone, the pass returns without a new tween and the
        // loop ends.
        auto g = group.lock();
        auto self = loop.lock();
        if (!g || !self) return;
        // Each completion passes on the negated target, so the mask swings between -140 * u and
        // 140 * u.
        engine.motion.to(g, {{Prop::maskX, to}},
                         {.time = 1600, .ease = Ease::inOutQuad, .onComplete = [self, to] { (*self)(-to); }});
    };
    (*wander)(-140 * u);

    auto turning = d.newImageRect(stage, "images/kv_woods_leaf.png", 90 * u, 90 * u);
    turning->x = 140 * u;
    turning->y = 390 * u;
    turning->blendMode = BlendMode::additive;
    auto spin = std::make_shared<std::function<void()>>();
    *spin = [&engine, leaf = Ref<Image>(turning), loop = std::weak_ptr(spin)] {
        auto l = leaf.lock();
        auto self = loop.lock();
        if (!l || !self) return;
        // Without the reset the second turn would run from 360 to 360 and stand still. Both angles
        // look the same, so the jump back does not show.
        l->rotation = 0;
        engine.motion.to(l, {{Prop::rotation, 360}}, {.time = 3000, .onComplete = [self] { (*self)(); }});
    };
    (*spin)();

    d.newText(stage, "Привет · 你好 · こんにちは · Hej", w / 2, h - 120 * u, "default", 26 * u, 0,
              TextAlign::center);

    auto pointer = d.newCircle(stage, w / 2, h / 2, 6 * u);
    pointer->tint = {1, 1, 1, 0.8f};
    engine.input.addMouseListener([dot = Ref<Circle>(pointer)](float x, float y) {
        if (auto p = dot.lock()) {
            p->x = x;
            p->y = y;
        }
    });
}

}  // namespace

// Returns 2 for arguments it cannot read, 1 for a failure while running or saving, and 0
// otherwise.
int main(int argc, char** argv) {
    DemoOptions options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: creek_demo [--size WxH] [--fullscreen] [--frames N] [--screenshot FILE]\n");
        return 2;
    }
    options.backend.assetsDir = makeDemoAssets();
    options.backend.title = "Creekside backend demo";
    try {
        // The engine is given the backend and the system, so both are declared before it and are
        // destroyed after it.
        SdlBackend backend(options.backend);
        SdlSystem system;
        system.hideCursor();
        Engine engine(backend, system, backend.deviceSize());
        build(engine);
        backend.run(engine, options.frames);
        // Taken once the run has ended but inside the try block, while the engine's stage and the
        // backend still exist.
        if (!options.screenshot.empty() && !backend.screenshot(*engine.stage, options.screenshot)) {
            std::fprintf(stderr, "could not write %s\n", options.screenshot.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
