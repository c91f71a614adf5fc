// The forest gate at the edge of the home area. Locked, it leads into its close-up; unlocked, it swings open
// once on the next visit and from then on leads to the stairs.
#include "world/kit/scene_kit.h"

namespace creek {

// Two saved flags drive the scene: forestGateUnlocked decides where a tap on the gate leads, and
// gateOpenPlayed whether the wings start out drawn open. While the swing is still to be played,
// build leaves them closed and hands swingOpen to firstEntry. The swing ends on the same corner
// offsets that build sets directly on later visits, so both looks match.
class KvOutsidegate : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // The wings drawn open, swung away from the viewer inside the gateway.
    static constexpr platform::CornerOffsets leftOpen{.x3 = -80, .y3 = -35, .x4 = -80, .y4 = 20};
    // Only corners 1 and 2 move here, and only 3 and 4 on the left wing, so each wing's other edge
    // stays put like a hinge.
    static constexpr platform::CornerOffsets rightOpen{.x1 = 120, .y1 = 20, .x2 = 120, .y2 = -35};

    void build(SceneKit& kit) override {
        kit.background("images/kv_outsidegate_bg.jpg");
        const bool open = kit.is(forestGateUnlocked) && kit.is(gateOpenPlayed);
        auto gateway = kit.maskedGroup("images/kv_outsidegate_gatemask.jpg");
        left_ = kit.image("images/kv_outsidegate_leftgate.png", {566, 346}, {}, gateway.get());
        right_ = kit.image("images/kv_outsidegate_rightgate.png", {715, 346}, {}, gateway.get());
        if (open) {
            left_->path = leftOpen;
            right_->path = rightOpen;
        }

        kit.exit(Box{600, 480, {0, 300}}, "kv_outsidegenevas");
        kit.spot("the gate", Box{400, 500, {630, 290}}, [&kit] {
            if (kit.is(forestGateUnlocked))
                kit.goTo("kv_stairs");
            else
                kit.zoomInto("kv_closeup_forestgate", {630, 290});
        });
        kit.backStrip("kv_frontofhouse");

        kit.firstEntry(kit.is(forestGateUnlocked), gateOpenPlayed, 500,
                       [this](Done done) { swingOpen(done); });
        game.saveMapLocation(5);
    }

    void swingOpen(const Done& done) {
        game.playSFX("kv_sfx_opengate");
        // Covers about half the way, -40 of -80, gathering speed; the next tween's 500 delay makes
        // it take over where this one ends.
        kit.to(left_, {{Prop::x3, -40}, {Prop::y3, -17}, {Prop::x4, -40}, {Prop::y4, 10}},
               {.time = 500, .ease = Ease::inQuad});
        kit.to(left_,
               {{Prop::x3, leftOpen.x3},
                {Prop::y3, leftOpen.y3},
                {Prop::x4, leftOpen.x4},
                {Prop::y4, leftOpen.y4}},
               {.time = 3000, .delay = 500, .ease = Ease::outElastic});
        kit.to(right_, {{Prop::x1, 60}, {Prop::y1, 10}, {Prop::x2, 60}, {Prop::y2, -17}},
               {.time = 500, .ease = Ease::inQuad});
        // Both wings finish at 500 + 3000 = 3500, so done hangs on this last tween alone.
        kit.to(right_,
               {{Prop::x1, rightOpen.x1},
                {Prop::y1, rightOpen.y1},
                {Prop::x2, rightOpen.x2},
                {Prop::y2, rightOpen.y2}},
               {.time = 3000, .delay = 500, .ease = Ease::outElastic, .onComplete = done});
    }

    platform::Ptr<platform::Image> left_, right_;
};

CREEK_SCENE("kv_outsidegate", KvOutsidegate);

}  // namespace creek
