// The toolkit's particle effects: a look in the effect tables' terms as the library takes it, and an effect
// of a small room of the suite's own, which rises, is put out by a tap and is gone after cleanUp(), and a
// burst that waits for each start.
#include "world/kit/particle_effect.h"

#include "world_fixture.h"

namespace creek {

namespace {

ParticleLook spark() {
    return {.images = {"images/test_spark.png"},
            .size = {10, 10},
            .startVelocity = 100,
            .lifeTime = 3000,
            .colourChange = platform::Color{-0.1f, -0.2f, -0.5f, 0}};
}

class TestParticleroom : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_particleroom_bg.jpg");
        effect_.emplace(kit, kit.group());
        effect_->type("Spark", spark());
        effect_->emitter({.name = "E1", .at = {480, 320}, .feeds = {{"Spark", 10, 500}}});
        kit.spot(FullScreen{}, [this] { effect_->stop(); });
    }
    std::optional<ParticleEffect> effect_;
};
CREEK_SCENE("test_particleroom", TestParticleroom);

// A burst to the right that waits for its taps, in the scene's view.
platform::Ref<platform::Emitter> burst;
std::function<void()> startBurst;
class TestBurstroom : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_particleroom_bg.jpg");
        effect_.emplace(kit);
        effect_->type("Spark", spark());
        burst = effect_->standby(
            {.name = "B1", .at = {100, 300}, .direction = 90, .loop = false, .feeds = {{"Spark", 20, 200}}});
        startBurst = [this] { effect_->start("B1"); };
    }
    std::optional<ParticleEffect> effect_;
};
CREEK_SCENE("test_burstroom", TestBurstroom);

}  // namespace

namespace test {

TEST(ParticleLookTest, TheLibraryTakesTheShapeAndAColourChangePerSecond) {
    auto point = spark();
    point.emissionRadius = 140;  // a point has none
    auto disc = point;
    disc.emissionShape = ParticleLook::Shape::disc;
    EXPECT_FALSE(particleType(point).emitFromDisc);
    EXPECT_EQ(particleType(point).emissionRadius, 0);
    EXPECT_TRUE(particleType(disc).emitFromDisc);
    EXPECT_EQ(particleType(disc).emissionRadius, 140);

    // One second into a three-second life, as the library mixes the tint from start to end.
    const auto type = particleType(spark());
    ASSERT_TRUE(type.colorChange);
    auto at = [&type](float start, float end) { return start + (end - start) * 1000 / float(type.lifeTime); };
    EXPECT_NEAR(at(type.colorStart.r, type.colorEnd.r), 0.9f, 1e-5);
    EXPECT_NEAR(at(type.colorStart.g, type.colorEnd.g), 0.8f, 1e-5);
    EXPECT_NEAR(at(type.colorStart.b, type.colorEnd.b), 0.5f, 1e-5);
    EXPECT_FALSE(particleType(ParticleLook{}).colorChange);
}

class ParticleEffectTest : public WorldTest {};

TEST_F(ParticleEffectTest, AnEffectRisesUntilItIsPutOutOrItsSceneCleanedUp) {
    auto& particles = w().engine->particles;
    w().enter("test_particleroom");
    w().wait(300);
    ASSERT_GT(particles.particleCount(), 0u);
    // Direction 0 is up.
    const auto& layer = dynamic_cast<platform::Group&>(*w().view().child(1));
    const auto& emitter = dynamic_cast<platform::Group&>(*layer.child(0));
    const auto& first = *emitter.child(0);
    EXPECT_LT(first.y, -10);
    EXPECT_NEAR(first.x, 0, 1e-3);

    w().tap(480, 320);
    EXPECT_EQ(particles.particleCount(), 0u);
    EXPECT_FALSE(particles.isUpdating());
    w().game->director.currentScene()->cleanUp();  // nothing more to stop

    w().enter("test_creek");
    w().enter("test_particleroom");
    w().wait(300);
    EXPECT_TRUE(particles.isUpdating());
    w().game->director.currentScene()->cleanUp();
    EXPECT_EQ(particles.particleCount(), 0u);
    EXPECT_FALSE(particles.isUpdating());
}

TEST_F(ParticleEffectTest, AWaitingEmitterBurstsAtEachStartAndNeverAfterItsSceneEnds) {
    auto& particles = w().engine->particles;
    w().enter("test_burstroom");
    auto emitter = burst.lock();
    ASSERT_TRUE(emitter);
    EXPECT_EQ(emitter->parent(), &w().view());
    w().wait(300);
    EXPECT_EQ(particles.particleCount(), 0u);  // fed, but not started

    startBurst();
    w().wait(100);
    ASSERT_GT(particles.particleCount(), 0u);
    EXPECT_GT(emitter->child(0)->x, 5);  // heading 90 is to the right
    EXPECT_NEAR(emitter->child(0)->y, 0, 1e-3);
    w().wait(3500);
    EXPECT_EQ(particles.particleCount(), 0u);  // one burst, not looped
    startBurst();
    w().wait(100);
    EXPECT_GT(particles.particleCount(), 0u);  // and again

    w().game->director.currentScene()->cleanUp();
    startBurst();
    w().wait(100);
    EXPECT_EQ(particles.particleCount(), 0u);
    EXPECT_FALSE(particles.isUpdating());
}

}  // namespace test
}  // namespace creek
