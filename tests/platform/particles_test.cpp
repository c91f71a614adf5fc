/*
 * Checks the life of particles: how many an emitter makes, how long they last, how they fade and
 * grow, and that clearing leaves nothing behind. A test registers a particle type and an emitter
 * by name, attaches one to the other with a rate and a duration, then starts both the emitter and
 * the updates, in either order. Particles become children of their emitter, so they can be counted
 * and inspected there.
 */
#include "engine_fixture.h"

namespace platform::testing {
namespace {

class ParticlesTest : public EngineTest {
  protected:
    Particles& particles = engine.particles;
    // Returned by value, so a test can change its copy before registering it.
    ParticleType smoke() {
        ParticleType t;
        t.images = {"images/smoke4.png", "images/smoke5.png"};
        t.imageWidth = t.imageHeight = 64;
        t.velocityStart = 30;
        t.alphaStart = 0;
        t.fadeInSpeed = 0.6f;
        t.fadeOutSpeed = -1.5f;
        t.fadeOutDelay = 1400;
        t.scaleStart = 0.2f;
        t.scaleVariation = 0.5f;
        t.scaleChange = 1;
        t.rotationVariation = 360;
        t.rotationChange = 15;
        t.weight = -0.1f;
        t.lifeTime = 4000;
        t.blendMode = BlendMode::screen;
        return t;
    }
};

TEST_F(ParticlesTest, ALoopingEmitterKeepsABoundedNumberOfParticles) {
    auto layer = display.newGroup(stage);
    particles.createType("Smoke", smoke());
    auto emitter = particles.createEmitter("E2", layer.get(), 400, 250, -90, true);
    particles.attach("E2", "Smoke", 6, 9999, 0);
    particles.start("E2");
    particles.startUpdates();
    std::size_t most = 0;
    // Two minutes are about 12 loops of 9999 ms, enough for a leak from loop to loop to show.
    for (int second = 0; second < 120; ++second) {
        engine.advance(1000);
        most = std::max(most, particles.particleCount());
        EXPECT_EQ(emitter->numChildren(), particles.particleCount());
    }
    EXPECT_GT(particles.particleCount(), 0u);  // still emitting after many loops
    // 6 a second for 4 seconds gives 24; the one extra allows for a birth and a death falling
    // around the same step.
    EXPECT_LE(most, 6u * 4 + 1);               // rate times life
}

TEST_F(ParticlesTest, AShortBurstEmitsItsCountThenDiesOut) {
    ParticleType splash;
    splash.images = {"images/drip.png"};
    splash.velocityStart = 150;
    splash.velocityVariation = 150;
    splash.weight = 1.1f;
    splash.faceMotion = true;
    splash.lifeTime = 1000;
    particles.createType("Splash", splash);
    auto emitter = particles.createEmitter("E1", stage, 960, 640, 45, false);
    particles.attach("E1", "Splash", 20, 200, 0);
    particles.startUpdates();
    particles.start("E1");
    advanceTo(300);
    // 20 a second for 200 ms makes 4, and none has reached its life of 1000 ms yet.
    EXPECT_EQ(particles.particleCount(), 4u);
    advanceTo(1500);
    // The last was born by about 200 ms, so it is gone well before 1500.
    EXPECT_EQ(particles.particleCount(), 0u);
    particles.start("E1");  // each start repeats the burst
    advanceTo(1800);
    EXPECT_EQ(particles.particleCount(), 4u);
}

TEST_F(ParticlesTest, ParticlesMoveWithTheirEmitterAndFade) {
    ParticleType still = smoke();
    // Without speed, weight and scale variation the particle stays at the emitter's origin and its
    // size can be foretold.
    still.velocityStart = 0;
    still.weight = 0;
    still.scaleVariation = 0;
    particles.createType("Still", still);
    auto emitter = particles.createEmitter("E1", stage, 100, 100, 0, true);
    particles.attach("E1", "Still", 1, 0, 0);
    particles.start("E1");
    particles.startUpdates();
    advanceTo(500);
    ASSERT_EQ(emitter->numChildren(), 1u);
    auto puff = emitter->child(0);
    EXPECT_NEAR(puff->alpha, 0.3, 0.02);  // fading in at 0.6 a second
    // 0.2 at birth plus 1 a second for half a second. The tolerance leaves room for the frame
    // steps.
    EXPECT_NEAR(puff->xScale, 0.7, 0.02);
    emitter->x = 300;
    Bounds b = puff->contentBounds();
    // The middle of the bounds is compared because the random rotation changes their extent but
    // not their centre.
    EXPECT_NEAR((b.xMin + b.xMax) / 2, 300, 1e-3);

    particles.stopUpdates();
    float alpha = puff->alpha;
    advanceTo(1500);
    EXPECT_FLOAT_EQ(puff->alpha, alpha);  // stands still while updates are stopped
}

TEST_F(ParticlesTest, ClearAllRemovesEmittersTypesAndParticles) {
    auto layer = display.newGroup(stage);
    particles.createType("Smoke", smoke());
    auto emitter = particles.createEmitter("E1", layer.get(), 0, 0, 0, true);
    particles.attach("E1", "Smoke", 6, 9999, 0);
    particles.start("E1");
    particles.startUpdates();
    advanceTo(1000);
    EXPECT_GT(particles.particleCount(), 0u);
    particles.stopUpdates();
    particles.clearAll();
    EXPECT_EQ(particles.particleCount(), 0u);
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_TRUE(emitter->isRemoved());
    // Updates run again, so the count of 0 below cannot be put down to a stopped system.
    particles.startUpdates();
    particles.start("E1");  // the name is gone
    advanceTo(2000);
    EXPECT_EQ(particles.particleCount(), 0u);
}

}  // namespace
}  // namespace platform::testing
