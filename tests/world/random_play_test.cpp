// A random player: touches of every phase at random places (outside the picture too), double taps, taps
// during transitions and random satchel selections, over every scene of the game, at the start of a game and
// with a satchel of every item. Nothing may crash (the sanitizer build runs this too) and input may never be
// held longer than the longest animation of the game.
//
// CI runs a short fixed-seed round. A long round, and the way to replay a failure, is
//     CREEK_RANDOM_SEED=7 CREEK_RANDOM_TOUCHES=5000 build/tests/world/world_test --gtest_filter='RandomPlay*'
// (scripts/random_play.sh SEED TOUCHES does the same).
#include <cstdlib>
#include <random>

#include "shell/scene.h"
#include "world_fixture.h"

namespace creek::test {

namespace {

std::uint64_t setting(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

// The longest hold a scene may keep without a break (the climb out of a tunnel is 11 s, the bridge 10 s).
constexpr double longestHoldMs = 20000;

}  // namespace

class RandomPlay : public WorldTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        launchWith({.platformName = "Mac OS X"});
        if (GetParam())
            for (int item = 1; item <= itemCount; ++item) w().game->updateInventory(item);
        w().wait(3000);
    }

    // Advances `ms` in frames, failing when input stays held longer than a scene's longest animation.
    void advance(double ms, const std::string& where) {
        for (double t = 0; t < ms; t += platform::frameMs) {
            w().wait(platform::frameMs);
            heldMs_ = w().busy() > 0 ? heldMs_ + platform::frameMs : 0;
            ASSERT_LT(heldMs_, longestHoldMs) << "input held in " << w().scene() << " (visiting " << where << ")";
        }
    }

    double heldMs_ = 0;
};

TEST_P(RandomPlay, NoTouchCrashesOrHoldsInputForGood) {
    const auto seed = setting("CREEK_RANDOM_SEED", 1);
    const auto touches = setting("CREEK_RANDOM_TOUCHES", 24);
    std::mt19937_64 random(seed + (GetParam() ? 1000 : 0));
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const char* const phases[] = {"began", "moved", "ended", "cancelled"};

    auto names = SceneRegistry::instance().names();
    std::sort(names.begin(), names.end());
    for (const auto& scene : names) {
        // The suite's own scenes, and the pop-ups, which open over a scene rather than in its place.
        if (scene.starts_with("test_") || scene.starts_with("inventorypop")) continue;
        SCOPED_TRACE("scene " + scene + ", seed " + std::to_string(seed));
        w().enter(scene, uniform(0, 1) < 0.5 ? "fade" : "");
        for (std::uint64_t n = 0; n < touches; ++n) {
            const float x = float(uniform(-120, 1080)), y = float(uniform(-120, 760));
            const double roll = uniform(0, 1);
            if (roll < 0.15 && !w().game->inv.empty()) {
                const auto& inv = w().game->inv;
                w().game->currentInv = inv[1 + int(uniform(0, double(inv.size())))];  // counted from 1
            } else if (roll < 0.25) {
                w().game->currentInv.clear();
            } else if (roll < 0.4) {  // a double tap
                w().tap(x, y);
                w().tap(x, y);
            } else if (roll < 0.75) {
                w().tap(x, y);
            } else {
                w().touch(phases[std::size_t(uniform(0, 4))], x, y);
            }
            advance(uniform(0, 400), scene);
            if (HasFatalFailure()) return;
        }
        // Whatever is still running ends, and the next scene comes in on a free game.
        for (double waited = 0; w().busy() > 0 && waited < longestHoldMs; waited += 100) advance(100, scene);
        if (HasFatalFailure()) return;
        if (auto* shown = w().game->director.currentScene()) shown->cleanUp();
        w().game->hud.changeHUDtoGame();
    }
    EXPECT_FALSE(w().system.logged("no scene module"));  // every way it took led to a scene
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndWithEveryItem, RandomPlay, ::testing::Bool());

}  // namespace creek::test
