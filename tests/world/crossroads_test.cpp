// The crossroads in the woods at tunnel grate 2: the grate opened from below on the first climb up pipe 2,
// the way down once it is open, the locked grate's rattle, and the fire pit's campfire burning in the
// distance.
#include <functional>

#include "world/kit/firepit_fire.h"
#include "world/kit/tunnel_pipe.h"
#include "world_fixture.h"

namespace creek::test {

namespace {
constexpr double margin = 2 * platform::frameMs;
constexpr platform::Point grateSpot{400, 410};
constexpr platform::Point coverTwo{410, 200};  // in the hub
}  // namespace

class CrossroadsTest : public WorldTest {
  protected:
    // Up pipe 2 from the hub, as the player climbs it: the cover swings for 1750 ms, then the slide up.
    // Returns one frame into the change, the crossroads built.
    void climbUpPipeTwo() {
        w().enter("kv_tunnelsystem", "fade");
        w().tap(coverTwo.x, coverTwo.y);
        for (int n = 0; n < 200 && !w().game->director.incomingScene(); ++n) w().wait(platform::frameMs);
        start_ = w().engine->now() - platform::frameMs;
    }
    void until(double ms) { w().wait(start_ + ms - w().engine->now()); }
    double untilFree(double limit) {
        for (double t = 0; t <= limit; t += platform::frameMs) {
            if (w().busy() == 0) return w().engine->now() - start_;
            w().wait(platform::frameMs);
        }
        return -1;
    }

  private:
    double start_ = 0;
};

TEST_F(CrossroadsTest, TheFirstClimbUpPipeTwoOpensTheGrateOnceAndLaterOnesShowItOpen) {
    climbUpPipeTwo();
    EXPECT_FALSE(w().is(arrivingFromTunnel));
    EXPECT_TRUE(w().is(tunnelGrate2Opened));
    auto grate = w().findBuilt("images/kv_woods5_grate.png");
    auto shaft = w().findBuilt("images/kv_woods5_grateopen.jpg");
    until(4800 - margin);
    EXPECT_EQ(grate->alpha, 0);
    EXPECT_EQ(shaft->alpha, 0);
    EXPECT_NEAR(grate->yScale, 0.17f, 1e-6);
    until(4800 + margin);
    EXPECT_EQ(grate->alpha, 1);
    EXPECT_EQ(shaft->alpha, 1);
    EXPECT_NEAR(w().volumeOf("kv_sfx_opentunnelgrate"), 0.1f * 0.7f, 1e-4);
    EXPECT_NEAR(untilFree(3000), 4800 + 1500, margin);
    EXPECT_EQ(w().scene(), "kv_woods5");
    EXPECT_NEAR(grate->yScale, -1, 1e-3);
    EXPECT_EQ(w().game->userSettings[mapTile], 49);

    // Down through the open grate and up again: open from the start, nothing plays, no hold beyond the slide.
    w().wait(3000);
    w().tap(grateSpot.x, grateSpot.y);
    EXPECT_TRUE(w().playing("kv_sfx_metalrungs"));
    EXPECT_EQ(w().scene(), "kv_tunnelsystem");
    w().wait(8000);
    climbUpPipeTwo();
    grate = w().findBuilt("images/kv_woods5_grate.png");
    EXPECT_EQ(grate->alpha, 1);
    EXPECT_EQ(grate->yScale, -1);
    EXPECT_NEAR(untilFree(7000), 5000, margin);
    EXPECT_FALSE(w().playing("kv_sfx_opentunnelgrate"));
}

TEST_F(CrossroadsTest, TheLockedGrateRattlesAndSaysSoAfterwardsOnEveryTap) {
    w().enter("kv_woods5", "fade");
    w().select(hatchet);
    w().tap(grateSpot.x, grateSpot.y);
    ASSERT_EQ(w().scene(), "kv_closeup_tunnelaccess2");
    w().wait(1100);
    for (int n = 0; n < 2; ++n) {
        w().tap(480, 320);
        EXPECT_TRUE(w().playing("kv_sfx_locked_tunnelgrate"));
        w().wait(550);
        EXPECT_EQ(w().text(), std::nullopt);
        w().wait(100);
        EXPECT_TRUE(w().shows(173));
        EXPECT_EQ(w().busy(), 0);
        w().wait(6000);
    }
    EXPECT_FALSE(w().is(tunnelGrate2Opened));
    EXPECT_TRUE(w().holds(hatchet));
}

TEST_F(CrossroadsTest, TheDistantFireBurnsSmallAndFarOffAndLeavesAStillBehind) {
    w().set(fireLit);
    w().enter("kv_woods5", "fade");
    w().wait(2000);
    auto& particles = w().engine->particles;
    EXPECT_TRUE(particles.isUpdating());
    EXPECT_GT(particles.particleCount(), 0u);
    // The emitters' layer, clipped by the fire pit's mask, is scaled down and faded.
    platform::Group* layer = nullptr;
    for (const auto& child : w().view().children()) {
        auto* group = dynamic_cast<platform::Group*>(child.get());
        if (group && group->mask && group->mask->file == "images/kv_firepit_particlegroupmask.jpg")
            layer = group;
    }
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->xScale, 0.45f);
    EXPECT_FLOAT_EQ(layer->alpha, 0.7f);
    EXPECT_EQ(layer->x, 295);
    EXPECT_EQ(layer->y, -63);
    // In it, the room's own emitters where the room has them, rising.
    const auto room = firepitRoomFire();
    ASSERT_EQ(layer->numChildren(), room.emitters.size());
    for (std::size_t i = 0; i < room.emitters.size(); ++i) {
        const auto& emitter = dynamic_cast<const platform::Emitter&>(*layer->child(i));
        EXPECT_EQ(emitter.emitterName, room.emitters[i].name);
        EXPECT_EQ(emitter.x, room.emitters[i].at.x);
        EXPECT_EQ(emitter.y, room.emitters[i].at.y);
        EXPECT_EQ(emitter.direction, -90);
    }
    EXPECT_EQ(w().alphaOf("images/kv_woods5_fire.jpg"), 0);

    w().tap(120, 200);  // the path to the stump, whose woods show no fire
    EXPECT_FALSE(particles.isUpdating());
    EXPECT_EQ(particles.particleCount(), 0u);
    EXPECT_FLOAT_EQ(w().alphaOf("images/kv_woods5_fire.jpg"), 0.8f);
}

// The distant flames are the room's: their tint changes at the room's pace, once over their life, not by
// the whole change every second (which ended them black).
TEST_F(CrossroadsTest, TheDistantFlamesChangeColourAsTheRoomsDo) {
    const platform::ParticleType flame = firepitRoomFire().types.front().second;
    const float greenPerMs = (flame.colorStart.g - flame.colorEnd.g) / static_cast<float>(flame.lifeTime);
    w().set(fireLit);
    for (const char* scene : {"kv_firepit", "kv_woods5"}) {
        SCOPED_TRACE(scene);
        w().enter(scene, "fade");
        w().wait(1500);
        // The newest flame, followed for 300 ms of its life.
        platform::Ptr<platform::DisplayObject> newest;
        std::function<void(const platform::Group&)> find = [&](const platform::Group& group) {
            for (const auto& child : group.children()) {
                if (auto* image = dynamic_cast<const platform::Image*>(child.get());
                    image && image->file.starts_with("images/flame"))
                    newest = child;
                if (auto* inner = dynamic_cast<const platform::Group*>(child.get())) find(*inner);
            }
        };
        find(w().view());
        ASSERT_NE(newest, nullptr);
        const float before = newest->tint.g;
        w().wait(300);
        ASSERT_FALSE(newest->isRemoved());
        EXPECT_NEAR((before - newest->tint.g) / 300, greenPerMs, greenPerMs * 0.1f);
        w().game->director.currentScene()->cleanUp();
        w().enter("test_creek");
    }
}

TEST_F(CrossroadsTest, WithTheFireOutNothingBurnsAndNoStillIsLeft) {
    w().enter("kv_woods5", "fade");
    w().wait(1000);
    EXPECT_FALSE(w().engine->particles.isUpdating());
    EXPECT_EQ(w().engine->particles.particleCount(), 0u);
    w().tap(120, 200);  // the path to the stump
    EXPECT_EQ(w().alphaOf("images/kv_woods5_fire.jpg"), 0);
}

}  // namespace creek::test
