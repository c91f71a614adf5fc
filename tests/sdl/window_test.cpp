#include <gtest/gtest.h>

#include <cstring>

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
    SdlBackend backend({.deviceSize = Size{4000, 1800}});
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

// A picture that shows nothing new is not drawn again; a change, or a fullscreen switch, draws it.
TEST(Window, DrawsOnlyWhenThePictureChanges) {
    SdlBackend backend({.deviceSize = Size{320, 200}, .audio = false});
    Display display(backend.images(), backend.textMetrics());
    auto root = Group::create();
    auto group = display.newGroup(root.get());
    group->x = 160, group->y = 100;
    group->alpha = 0.5f;
    auto a = display.newRect(group.get(), -20, 0, 80, 60);
    a->tint = {1, 0, 0, 1};
    auto b = display.newRect(group.get(), 20, 0, 80, 60);
    b->tint = {0, 0, 1, 1};
    backend.present(*root);
    backend.present(*root);
    EXPECT_EQ(backend.framesDrawn(), 1u);
    b->tint = {0, 1, 0, 1};
    backend.present(*root);
    EXPECT_EQ(backend.framesDrawn(), 2u);

    // Across a fullscreen switch the kept layer still draws what a fresh one does.
    backend.toggleFullscreen();
    backend.present(*root);
    EXPECT_EQ(backend.framesDrawn(), 3u);
    SurfacePtr kept = backend.renderer().readFrame();
    backend.renderer().forgetLayers();
    ASSERT_TRUE(backend.renderer().renderFrame(*root, backend.deviceSize(), 0));
    SurfacePtr fresh = backend.renderer().readFrame();
    ASSERT_TRUE(kept && fresh);
    ASSERT_EQ(kept->h * kept->pitch, fresh->h * fresh->pitch);
    EXPECT_EQ(std::memcmp(kept->pixels, fresh->pixels, static_cast<std::size_t>(kept->h * kept->pitch)), 0);
    backend.toggleFullscreen();
}

}  // namespace
}  // namespace platform
