#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/sdl/library_leaks.h"
#include "platform/sdl/sdl_backend.h"

namespace platform {
namespace {

TEST(DeviceSize, IsTheLargestThreeByTwoOrWiderSizeThatFits) {
    const std::pair<Size, Size> cases[] = {
        {{1920, 1200}, {1920, 1200}},  // 16:10 is wider than 3:2: all of it
        {{2560, 1080}, {2560, 1080}}, {{1500, 1000}, {1500, 1000}},
        {{1280, 1024}, {1280, 853}},  // 5:4: full width, a 3:2 height
        {{1024, 768}, {1024, 682}},
    };
    for (auto [usable, expected] : cases) {
        Size s = defaultDeviceSize(usable);
        EXPECT_EQ(s.width, expected.width) << usable.width << "x" << usable.height;
        EXPECT_EQ(s.height, expected.height) << usable.width << "x" << usable.height;
    }
}

TEST(FitRect, ScalesThePictureIntoTheWindowWithBars) {
    SDL_FRect tall = fitRect({1000, 1000}, {1500, 1000});  // bars above and below
    EXPECT_FLOAT_EQ(tall.x, 0);
    EXPECT_FLOAT_EQ(tall.w, 1000);
    EXPECT_NEAR(tall.h, 666.67f, 0.01f);
    EXPECT_NEAR(tall.y, 166.67f, 0.01f);
    SDL_FRect wide = fitRect({3000, 1000}, {1500, 1000});  // bars left and right
    EXPECT_FLOAT_EQ(wide.x, 750);
    EXPECT_FLOAT_EQ(wide.w, 1500);
    EXPECT_FLOAT_EQ(wide.h, 1000);
}

// A size larger than the screen still opens the whole window on it (the picture keeps its size, scaled).
TEST(Window, LargerThanTheScreenStaysOnTheScreen) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto owned = ignoringLibraryLeaks([] {
        return std::make_unique<SdlBackend>(
            SdlBackendOptions{.assetsDir = "no-assets", .deviceSize = Size{4000, 1800}, .audio = false});
    });
    SdlBackend& backend = *owned;
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(backend.window(), &x, &y);
    SDL_GetWindowSize(backend.window(), &w, &h);
    EXPECT_GE(x, usable.x);
    EXPECT_GE(y, usable.y);
    EXPECT_LE(x + w, usable.x + usable.w);
    EXPECT_LE(y + h, usable.y + usable.h);
    EXPECT_EQ(backend.deviceSize().width, 4000);
}

// A click in a bar beside the picture reaches nothing, not even a control parked just off the picture's edge;
// a click on the picture does.
TEST(Window, ClicksInTheBarsReachNothing) {
    // The software renderer: the mapping is the same, and no GL driver is loaded for it. The X libraries
    // that SDL loads and unloads keep a few allocations of their own.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto owned = ignoringLibraryLeaks([] {
        return std::make_unique<SdlBackend>(
            SdlBackendOptions{.assetsDir = "no-assets", .deviceSize = Size{900, 600}, .audio = false});
    });
    SdlBackend& backend = *owned;
    SDL_Window* window = SDL_GetWindowFromID(1);
    if (!window) window = SDL_GetKeyboardFocus();
    ASSERT_NE(window, nullptr);
    ignoringLibraryLeaks([window] {
        SDL_SetWindowSize(window, 1200, 600);  // bars of 150 on either side
        for (int i = 0; i < 20; ++i) SDL_PumpEvents();
    });
    const Point inBar = backend.toDevice(60, 300);
    if (inBar.x >= 0) GTEST_SKIP() << "the display did not resize the window";

    System system;
    Engine engine(backend, system, backend.deviceSize());
    std::vector<float> heard;
    auto parked = engine.display.newRect(engine.stage.get(), -100, 300, 300, 600);  // up to x 50 on screen
    parked->setTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::began) heard.push_back(e.x);
        return true;
    });
    const auto click = [&](int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = SDL_GetWindowID(window);
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
        }
        ignoringLibraryLeaks([&engine] { engine.runFrame(); });
    };
    click(60, 300);
    EXPECT_TRUE(heard.empty());
    click(170, 300);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 20, 1);
}

// A 320 x 200 window drawn with OpenGL, so that its see-through group (two overlapping rectangles, red and
// blue) is drawn through a kept layer.
class SeeThroughWindow : public ::testing::Test {
  protected:
    static std::unique_ptr<SdlBackend> open() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        return ignoringLibraryLeaks([] {
            return std::make_unique<SdlBackend>(
                SdlBackendOptions{.assetsDir = "no-assets", .deviceSize = Size{320, 200}, .audio = false});
        });
    }
    SeeThroughWindow() {
        group->x = 160, group->y = 100;
        group->alpha = 0.5f;
        a->tint = {1, 0, 0, 1};
        b->tint = {0, 0, 1, 1};
    }
    ~SeeThroughWindow() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

    std::unique_ptr<SdlBackend> owned = open();
    SdlBackend& backend = *owned;
    Display display{backend.images(), backend.textMetrics()};
    Ptr<Group> root = Group::create();
    Ptr<Group> group = display.newGroup(root.get());
    Ptr<Rect> a = display.newRect(group.get(), -20, 0, 80, 60);
    Ptr<Rect> b = display.newRect(group.get(), 20, 0, 80, 60);
};

// A picture that shows nothing new is not drawn again; a change, or a fullscreen switch, draws it.
TEST_F(SeeThroughWindow, DrawsOnlyWhenThePictureChanges) {
    const auto present = [&] { ignoringLibraryLeaks([&] { backend.present(*root); return 0; }); };
    present();
    present();
    EXPECT_EQ(backend.framesDrawn(), 1u);
    b->tint = {0, 1, 0, 1};
    present();
    EXPECT_EQ(backend.framesDrawn(), 2u);

    // Across a fullscreen switch the kept layer still draws what a fresh one does.
    ignoringLibraryLeaks([&] { backend.toggleFullscreen(); return 0; });
    present();
    EXPECT_EQ(backend.framesDrawn(), 3u);
    SurfacePtr kept = ignoringLibraryLeaks([&] { return backend.renderer().readFrame(); });
    backend.renderer().forgetLayers();
    SurfacePtr fresh = ignoringLibraryLeaks([&] {
        backend.renderer().renderFrame(*root, backend.deviceSize(), 0);
        return backend.renderer().readFrame();
    });
    ASSERT_TRUE(kept && fresh);
    ASSERT_EQ(kept->h * kept->pitch, fresh->h * fresh->pitch);
    EXPECT_EQ(std::memcmp(kept->pixels, fresh->pixels, static_cast<std::size_t>(kept->h * kept->pitch)), 0);
    ignoringLibraryLeaks([&] {
        backend.toggleFullscreen();
        return 0;
    });
}

// The window's picture, read back (before it is presented, or after, on the software renderer, whose window
// keeps what it showed).
SurfacePtr readWindow(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_SetRenderTarget(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0)
        return nullptr;
    return out;
}

// The renderer is made for the first frame, whose pictures are decoded meanwhile: they are drawn in it,
// straight into a window of the picture's size.
TEST(Window, TheFirstFrameShowsItsPictures) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const auto dir = std::filesystem::temp_directory_path() / ("creek_first_frame_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const char* file, Uint8 r, Uint8 g, Uint8 b) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 24, SDL_PIXELFORMAT_RGB24));
        SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, r, g, b));
        const auto path = (dir / file).string();
        ASSERT_EQ(std::string(file).ends_with(".png") ? IMG_SavePNG(s.get(), path.c_str())
                                                      : IMG_SaveJPG(s.get(), path.c_str(), 95),
                  0);
    };
    write("red.png", 255, 0, 0);
    write("blue.jpg", 0, 0, 255);
    auto owned = ignoringLibraryLeaks([&] {
        return std::make_unique<SdlBackend>(
            SdlBackendOptions{.assetsDir = dir, .deviceSize = Size{200, 100}, .audio = false});
    });
    SdlBackend& backend = *owned;
    Display display(backend.images(), backend.textMetrics());
    auto root = Group::create();
    auto red = display.newImage(root.get(), "red.png");
    red->x = 50;
    red->y = 50;
    auto blue = display.newImage(root.get(), "blue.jpg");
    blue->x = 150;
    blue->y = 50;
    ASSERT_FALSE(red->missing || blue->missing);
    SurfacePtr frame = ignoringLibraryLeaks([&] {
        backend.present(*root);
        return readWindow(backend.renderer().sdl());
    });
    ASSERT_TRUE(frame);
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + 4 * x;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(50, 50), (std::vector<int>{255, 0, 0}));
    const auto b = pixel(150, 50);
    EXPECT_LE(b[0] + b[1], 10);
    EXPECT_GE(b[2], 245);
    EXPECT_EQ(pixel(100, 50), (std::vector<int>{0, 0, 0}));  // between them, the black beneath
    EXPECT_EQ(backend.framesDrawn(), 1u);
    owned.reset();
    std::filesystem::remove_all(dir);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// The first frame, drawn straight into the window, is the picture later frames keep: see-through groups and
// layers included.
TEST_F(SeeThroughWindow, TheFirstFrameInTheWindowIsTheKeptFramesPicture) {
    b->rotation = 20;
    auto missing = display.newImageRect(root.get(), "no-such-picture.png", 100, 50);  // a labelled stand-in
    missing->x = 70, missing->y = 150;
    auto [window, kept] = ignoringLibraryLeaks([&] {
        SdlRenderer& renderer = backend.renderer();
        SDL_SetRenderTarget(renderer.sdl(), nullptr);
        SDL_SetRenderDrawColor(renderer.sdl(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.sdl());
        renderer.renderIntoWindow(*root, backend.deviceSize(), 0);
        SurfacePtr inWindow = readWindow(renderer.sdl());
        renderer.renderFrame(*root, backend.deviceSize(), 0);
        return std::pair{std::move(inWindow), renderer.readFrame()};
    });
    ASSERT_TRUE(window && kept);
    ASSERT_EQ(window->w, kept->w);
    ASSERT_EQ(window->h, kept->h);
    int worst = 0;
    for (int y = 0; y < kept->h; ++y)
        for (int x = 0; x < kept->w; ++x)
            for (int c = 0; c < 3; ++c) {
                const auto at = [&](const SurfacePtr& s) {
                    return static_cast<const Uint8*>(s->pixels)[y * s->pitch + 4 * x + c];
                };
                worst = std::max(worst, std::abs(at(window) - at(kept)));
            }
    EXPECT_LE(worst, 1);
}

}  // namespace
}  // namespace platform
