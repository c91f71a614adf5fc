// The toolkit's pieces for the far side of the creek, through a cave of the suite's own: two drip channels
// side by side, a particle effect, and a chain of waits that is cancelled at once.
#include "world/kit/drip_channel.h"
#include "world/kit/particle_effect.h"
#include "world_fixture.h"

namespace creek {

namespace {

// The scene's callbacks write here and the tests read it. It outlives every scene, so each test
// resets it before entering the cave.
struct CaveProbe {
    int chosen[2] = {0, 0}, impacts[2] = {0, 0};
    bool twoAtOnce = false, overlapBroken = false;
    int chainSteps = 0;
    std::function<void()> cancel;
};
CaveProbe probe;

class TestDripcave : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_dripcave_bg.jpg");
        for (int c = 0; c < 2; ++c) {
            drops_[c] = kit.image("images/test_drip.png", {480, -100});
            channels_[c].emplace(
                kit, drops_[c],
                [c, &kit] {
                    ++probe.chosen[c];
                    // One drop may be in the air per channel, so the count chosen leads the
                    // impacts by at most one. A second choice after one landing gives 2 - 1 = 1;
                    // before any landing it gives 2 - 0 = 2 and sets the flag for good.
                    if (probe.chosen[c] - probe.impacts[c] > 1) probe.overlapBroken = true;
                    // The channel's index travels as the drop's kind, which is how the impact
                    // callback knows whose count to raise.
                    return Drip{{float(kit.random(100, 800)), 400}, c};
                },
                [](const Drip& d) { ++probe.impacts[d.kind]; });
            channels_[c]->start();
        }
        kit.everyFrame([this](double) {
            // Strict bounds leave out the starting height of -100 and the landing height of 400,
            // so a waiting or landed drop does not count as falling.
            if (drops_[0]->y > -100 && drops_[0]->y < 400 && drops_[1]->y > -100 && drops_[1]->y < 400)
                probe.twoAtOnce = true;
        });
        spray_.emplace(kit);
        spray_->type("TestSpray",
                     platform::ParticleType{.images = {"images/test_spray.png"}, .lifeTime = 500});
        spray_->emitter({.name = "E9", .at = {480, 300}, .direction = -45, .feeds = {{"TestSpray", 20, 0}}});
        chain(kit);
        // Holds a reference to this scene's kit: call it only while the scene is there.
        probe.cancel = [&kit] { kit.cancelTransitions(); };
        kit.backStrip("test_creek");
    }
    // Each wait's end starts the next, so the chain has no end of its own and one wait is pending
    // at any time.
    static void chain(SceneKit& kit) {
        kit.wait(100, [&kit] {
            ++probe.chainSteps;
            chain(kit);
        });
    }
    platform::Ptr<platform::Image> drops_[2];
    std::optional<DripChannel> channels_[2];
    std::optional<ParticleEffect> spray_;
};
CREEK_SCENE("test_dripcave", TestDripcave);

}  // namespace

namespace test {

TEST_F(WorldTest, TwoDripChannelsRunEachOnItsOwnAndStopWithTheScene) {
    probe = {};
    w().enter("test_dripcave");
    w().wait(30000);
    EXPECT_GE(probe.impacts[0], 5);
    EXPECT_GE(probe.impacts[1], 5);
    EXPECT_TRUE(probe.twoAtOnce);
    EXPECT_FALSE(probe.overlapBroken);  // a drop never lands twice
    w().tap(480, 610);
    // Copied after the tap on the back strip, so a drop still in the air on leaving would show up
    // as a further impact.
    const auto after = probe;
    w().wait(5000);
    EXPECT_EQ(probe.chosen[0], after.chosen[0]);
    EXPECT_EQ(probe.impacts[1], after.impacts[1]);
}

TEST_F(WorldTest, AParticleEffectIsGoneWithItsScene) {
    probe = {};
    w().enter("test_dripcave");
    w().wait(500);
    EXPECT_GT(w().engine->particles.particleCount(), 0u);
    EXPECT_TRUE(w().engine->particles.isUpdating());
    w().tap(480, 610);
    // Checked with no wait after the tap: particles merely left to live out their 500 ms would
    // fail here.
    EXPECT_EQ(w().engine->particles.particleCount(), 0u);
    EXPECT_FALSE(w().engine->particles.isUpdating());
}

TEST_F(WorldTest, CancellingTheScenesTransitionsStopsAChainOfWaitsAtOnce) {
    probe = {};
    w().enter("test_dripcave");
    w().wait(1000);
    // 1000 ms hold ten waits of 100 ms; nine leaves room for one step of delay.
    EXPECT_GE(probe.chainSteps, 9);
    probe.cancel();
    const int steps = probe.chainSteps;
    w().wait(1000);
    EXPECT_EQ(probe.chainSteps, steps);
}

}  // namespace test
}  // namespace creek
