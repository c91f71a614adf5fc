#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/library_leaks.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_system.h"

namespace platform {
namespace {

// A window of that picture size (none: the default) with its art from `assets`, silent; SDL's own lifetime
// allocations made on the way are not counted as leaks.
std::unique_ptr<SdlBackend> openWindow(std::optional<Size> size,
                                       const std::filesystem::path& assets = "no-assets") {
    return ignoringLibraryLeaks([&] {
        return std::make_unique<SdlBackend>(
            SdlBackendOptions{.assetsDir = assets, .deviceSize = size, .audio = false});
    });
}

// A frame presented, SDL's lifetime allocations on the way not counted as leaks.
void presentFrame(SdlBackend& backend, Group& root) {
    ignoringLibraryLeaks([&] {
        backend.present(root);
        return 0;
    });
}

// What the window's back buffer holds, as RGBA.
SurfacePtr windowPicture(SdlBackend& backend, int width, int height) {
    SurfacePtr shown(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* r = backend.renderer().sdl();
    SDL_SetRenderTarget(r, nullptr);
    EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shown->pixels, shown->pitch), 0);
    return shown;
}

// A pixel's colour, its alpha left out.
std::vector<Uint8> colourAt(const SurfacePtr& s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
    return std::vector<Uint8>(p, p + 3);
}

// How many pixels of two pictures of one size differ in colour, but for one left out where given.
int differingPixels(const SurfacePtr& a, const SurfacePtr& b, std::optional<SDL_Point> except = {}) {
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            differing +=
                !(except && except->x == x && except->y == y) && colourAt(a, x, y) != colourAt(b, x, y);
    return differing;
}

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
    auto owned = openWindow(Size{4000, 1800});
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
    auto owned = openWindow(Size{900, 600});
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

// A picture that shows nothing new is not drawn again; a change, or a fullscreen switch, draws it.
TEST(Window, DrawsOnlyWhenThePictureChanges) {
    // OpenGL, so that the see-through group is drawn through a kept layer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    auto owned = openWindow(Size{320, 200});
    SdlBackend& backend = *owned;
    Display display(backend.images(), backend.textMetrics());
    auto root = Group::create();
    auto group = display.newGroup(root.get());
    group->x = 160, group->y = 100;
    group->alpha = 0.5f;
    auto a = display.newRect(group.get(), -20, 0, 80, 60);
    a->tint = {1, 0, 0, 1};
    auto b = display.newRect(group.get(), 20, 0, 80, 60);
    b->tint = {0, 0, 1, 1};
    const auto present = [&] { presentFrame(backend, *root); };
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
    ignoringLibraryLeaks([&] { backend.toggleFullscreen(); return 0; });
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// Where frames are drawn straight into the window (a software rasteriser showing part of its back buffer),
// the window shows after each change what a frame drawn whole shows.
TEST(Window, FramesDrawnIntoTheWindowShowWhatAWholeFrameShows) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    auto owned = openWindow(Size{240, 160});
    SdlBackend& backend = *owned;
    Display display(backend.images(), backend.textMetrics());
    auto root = Group::create();
    presentFrame(backend, *root);  // the renderer is made with the first frame
    if (!backend.drawsStraightIntoWindow()) GTEST_SKIP() << "frames go through a texture here";
    auto group = display.newGroup(root.get());
    group->x = 120, group->y = 80;
    group->alpha = 0.6f;
    auto a = display.newRect(group.get(), -30, 0, 80, 60);
    a->tint = {1, 0, 0, 1};
    auto b = display.newRect(group.get(), 30, 0, 80, 60);
    b->tint = {0, 0, 1, 1};
    auto small = display.newCircle(root.get(), 30, 30, 12);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"pictures added", [] {}},
        {"a small circle moved", [&] { small->x = 200; }},
        {"a rect tinted inside a see-through group",
         [&] {
             b->tint = {0, 1, 0, 1};
         }},
        {"the group moved", [&] { group->y = 90; }},
        {"a rect removed", [&] { a->removeSelf(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        presentFrame(backend, *root);
        const SurfacePtr shown = windowPicture(backend, 240, 160);
        SurfacePtr whole = ignoringLibraryLeaks([&] {
            OffscreenRenderer fresh(backend.images(), backend.deviceSize(), &backend.text());
            return fresh.render(*root);
        });
        ASSERT_TRUE(whole);
        EXPECT_EQ(differingPixels(shown, whole), 0);
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// In a window smaller than the picture, only the part of the window that shows what changed is copied from
// the frame again: the window then holds what a whole copy of the frame gives, and the rest is left as it
// was (a mark put into the window's picture far from the change stays).
TEST(Window, ASmallerWindowIsCopiedAgainOnlyWhereThePictureChanged) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    auto owned = openWindow(Size{240, 160});
    SdlBackend& backend = *owned;
    Display display(backend.images(), backend.textMetrics());
    auto root = Group::create();
    presentFrame(backend, *root);
    if (!backend.drawsStraightIntoWindow()) GTEST_SKIP() << "the back buffer is not kept here";
    ignoringLibraryLeaks([&] {
        SDL_SetWindowSize(backend.window(), 180, 120);
        for (int i = 0; i < 20; ++i) SDL_PumpEvents();
        return 0;
    });
    SDL_Renderer* r = backend.renderer().sdl();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    ASSERT_EQ(ow, 180);
    ASSERT_EQ(oh, 120);
    // The first frame at the new size is swapped in; from the next on the window keeps the frame.
    auto a = display.newRect(root.get(), 80, 60, 60, 40);
    a->tint = {1, 0, 0, 1};
    presentFrame(backend, *root);
    auto dot = display.newCircle(root.get(), 40, 40, 10);
    presentFrame(backend, *root);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a circle moved", [&] { dot->x = 60; }},
        {"a rect tinted",
         [&] {
             a->tint = {0, 1, 0, 1};
         }},
        {"a rect moved by part of a window pixel", [&] { a->x = 81; }},
    };
    const int markX = ow - 2, markY = oh - 2;  // far from every change
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
        SDL_RenderDrawPoint(r, markX, markY);
        SDL_RenderFlush(r);
        change();
        presentFrame(backend, *root);
        const SurfacePtr partly = windowPicture(backend, ow, oh);
        EXPECT_EQ(colourAt(partly, markX, markY), (std::vector<Uint8>{255, 0, 255}));
        // The whole frame copied into the window as a frame of its own would be.
        SDL_Texture* frame = backend.renderer().renderFrame(*root, backend.deviceSize(), backend.now());
        SDL_SetRenderTarget(r, nullptr);
        const SDL_FRect fit = fitRect({static_cast<float>(ow), static_cast<float>(oh)}, backend.deviceSize());
        SDL_RenderCopyF(r, frame, nullptr, &fit);
        const SurfacePtr wholly = windowPicture(backend, ow, oh);
        EXPECT_EQ(differingPixels(partly, wholly, SDL_Point{markX, markY}), 0);
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// The renderer is made for the first frame, whose pictures are decoded meanwhile: they are drawn in it.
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
    auto owned = openWindow(Size{200, 100}, dir);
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
        return backend.renderer().readFrame();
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

namespace {

// A display of its own, 1920 x 1080, with a window manager on it; skipped where Xvfb or openbox is missing.
class ManagedDisplay {
  public:
    ManagedDisplay() {
        if (!commandOnPath("Xvfb") || !commandOnPath("openbox")) return;
        int ready[2];
        if (pipe(ready) != 0) return;
        xvfb_ = fork();
        if (xvfb_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (number.empty()) return;
        if (const char* old = std::getenv("DISPLAY")) oldDisplay_ = old;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        // openbox runs its start-up command once it manages the screen: that command answers through a fifo.
        fifo_ = std::filesystem::temp_directory_path() / ("creek_wm_" + std::to_string(getpid()));
        mkfifo(fifo_.c_str(), 0600);
        const std::string startup = "sh -c 'echo up > " + fifo_.string() + "'";
        wm_ = fork();
        if (wm_ == 0) {
            execlp("openbox", "openbox", "--startup", startup.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const int in = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
        pollfd waiting{in, POLLIN, 0};
        managed_ = poll(&waiting, 1, 20000) == 1;  // no clock of the game's: a process outside it
        close(in);
    }
    ~ManagedDisplay() {
        for (pid_t pid : {wm_, xvfb_})
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        if (!fifo_.empty()) std::filesystem::remove(fifo_);
        if (oldDisplay_) setenv("DISPLAY", oldDisplay_->c_str(), 1);
    }
    bool managed() const { return managed_; }

  private:
    pid_t xvfb_ = -1, wm_ = -1;
    std::filesystem::path fifo_;
    std::optional<std::string> oldDisplay_;
    bool managed_ = false;
};

}  // namespace

// Under a window manager, the whole window and its frame lie inside the desktop's usable area: at the
// default size, and at sizes larger than the screen (the picture keeps its size, scaled).
TEST(Window, UnderAWindowManagerTheFrameStaysOnTheScreen) {
    ManagedDisplay display;
    if (!display.managed()) GTEST_SKIP() << "no Xvfb with openbox here";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    for (std::optional<Size> asked :
         {std::optional<Size>{}, std::optional<Size>{{1920, 1080}}, std::optional<Size>{{3840, 2160}}}) {
        SCOPED_TRACE(asked ? std::to_string(int(asked->width)) + "x" + std::to_string(int(asked->height))
                           : std::string("the default size"));
        auto owned = openWindow(asked);
        SdlBackend& backend = *owned;
        System system;
        Engine engine(backend, system, backend.deviceSize());
        SDL_Rect usable{};
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
        int top = 0, left = 0, bottom = 0, right = 0, x = 0, y = 0, w = 0, h = 0;
        // The window manager frames and places the window in its own time: its answers are waited for.
        for (int round = 0; round < 400; ++round) {
            ignoringLibraryLeaks([&] {
                SDL_WaitEventTimeout(nullptr, 10);
                backend.pollEvents(engine);
                return 0;
            });
            SDL_GetWindowBordersSize(backend.window(), &top, &left, &bottom, &right);
            SDL_GetWindowPosition(backend.window(), &x, &y);
            SDL_GetWindowSize(backend.window(), &w, &h);
            if (top > 0 && round > 50 && y - top >= usable.y && y + h + bottom <= usable.y + usable.h) break;
        }
        EXPECT_GT(top, 0) << "the window manager framed the window";
        EXPECT_GE(x - left, usable.x);
        EXPECT_GE(y - top, usable.y);
        EXPECT_LE(x + w + right, usable.x + usable.w);
        EXPECT_LE(y + h + bottom, usable.y + usable.h);
        if (asked) {
            EXPECT_EQ(backend.deviceSize().width, asked->width);
        }
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// A picture beyond the renderer's largest texture is refused as the renderer is made, naming the largest.
TEST(Window, APictureLargerThanTheRendererCanDrawIsRefused) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    auto owned = openWindow(Size{100000, 60000});
    try {
        ignoringLibraryLeaks([&] {
            owned->renderer();
            return 0;
        });
        GTEST_SKIP() << "this renderer tells no largest texture";
    } catch (const PictureTooLarge& refused) {
        EXPECT_GT(refused.largest.width, 0);
        EXPECT_LT(refused.largest.width, 100000);
        const std::string largest =
            std::to_string(int(refused.largest.width)) + "x" + std::to_string(int(refused.largest.height));
        EXPECT_NE(std::string(refused.what()).find("at most " + largest), std::string::npos)
            << refused.what();
    }
    owned.reset();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// Where no browser can be started, a link says so on the console, naming the address, and is not counted
// as opened.
TEST(Links, WithoutABrowserTheConsoleNamesTheAddress) {
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const auto empty =
        std::filesystem::temp_directory_path() / ("creek_no_browser_" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    setenv("PATH", empty.c_str(), 1);
    SdlSystem system({.documentsDir = empty, .supportedLanguages = {"en"}});
    testing::internal::CaptureStderr();
    const bool opened = system.openURL("https://example.com/creekside");
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(empty);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(system.openedURLs.empty());
    EXPECT_NE(said.find("https://example.com/creekside"), std::string::npos) << said;
}

}  // namespace
}  // namespace platform
