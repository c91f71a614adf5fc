// The splash and the title: their timelines with and without a tap.
#include <gtest/gtest.h>

#include <algorithm>

#include "front_fixture.h"

namespace creek::test {
namespace {

constexpr double frame = platform::frameMs;

TEST(Splash, ReachesTheTitleOnItsOwnOrSoonerAfterATap) {
    struct Case {
        const char* what;
        double tapAt;  // ms after the start; negative: no tap
        double titleAt;
    };
    for (const Case& c : {Case{"no tap", -1, 5700}, Case{"tap early", 100, 600},
                          Case{"tap while fading to black", 5000, 5500}}) {
        SCOPED_TRACE(c.what);
        FrontGame t;
        ASSERT_EQ(t.scene(), "hqg");
        if (c.tapAt >= 0) {
            t.advance(c.tapAt);
            t.tap({480, 320});
            t.tap({480, 320});  // a second tap during the fade changes nothing
        }
        EXPECT_TRUE(t.game->sound.currentSongList().empty());  // silent until the splash ends
        t.timeUntilScene("title");
        EXPECT_EQ(t.scene(), "title");
        EXPECT_NEAR(t.now(), c.titleAt, 3 * frame);
        EXPECT_EQ(t.game->sound.currentSongList(), std::vector<int>{2});
        EXPECT_EQ(t.game->busy, 1);  // the fade to the title holds the input
    }
}

TEST(Title, WaitsForItsBackgroundThenScrollsIntoTheMenu) {
    FrontGame t;
    const double built = t.goTo("title");
    t.tap({480, 320});  // the background is not shown yet: nothing happens
    t.advance(1100 - (t.now() - built));
    EXPECT_EQ(t.scene(), "title");
    auto* lower = t.image("images/kv_title_bg2.jpg");
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->alpha, 0);

    t.tap({480, 320});
    const double tapped = t.now();
    EXPECT_EQ(lower->alpha, 1);
    EXPECT_TRUE(t.soundPlaying("sfx_click"));
    t.tap({480, 320});  // the one tap has been taken
    EXPECT_NEAR(t.timeUntilScene("mainmenu"), 5400 - (t.now() - tapped), 3 * frame);
    EXPECT_NEAR(lower->parent()->y, -2560, 0.01);
}

TEST(Title, PromptSaysClickOnDesktopBuildsAndPulses) {
    for (const auto& [platformName, prompt] :
         {std::pair{"Android", "images/tapanywhere.jpg"}, std::pair{"Mac OS X", "images/clickanywhere.jpg"}}) {
        SCOPED_TRACE(platformName);
        FrontGame t({.platformName = platformName});
        const double built = t.goTo("title");
        auto* image = t.image(prompt);
        ASSERT_NE(image, nullptr);
        t.advance(1900 - (t.now() - built));
        EXPECT_EQ(image->alpha, 0);
        t.advance(1600 + 2 * frame);
        EXPECT_FLOAT_EQ(image->alpha, 1);
        // Two cycles of 2400 ms: bright, dimmed to 0.2, bright again.
        float least = 1, brightest = 0;
        double dimmest = 0;
        for (const double end = t.now() + 4800; t.now() < end;) {
            t.advance(frame);
            if (image->alpha < least) {
                least = image->alpha;
                dimmest = t.now();
            }
            if (dimmest > 0) brightest = std::max(brightest, image->alpha);
        }
        EXPECT_NEAR(least, 0.2f, 0.01f);
        EXPECT_NEAR(dimmest - (built + 3500), 2400, 6 * frame);
        EXPECT_NEAR(brightest, 1, 0.01f);
        EXPECT_LT(image->alpha, 0.3f);
    }
}

}  // namespace
}  // namespace creek::test
