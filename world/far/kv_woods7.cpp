// A fork of the woods path beside the creek: one way to the hermit's place, one to the maple tree, and the
// creek itself, where the vase and the soda bottle are filled.
#include "world/kit/water_source.h"

namespace creek {

// build lays down two still pictures of the creek, and startStreams later fades moving clips in
// over them. The positions and the stretch are shared by both, so the change does not shift the
// picture.
class KvWoods7 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos stream1At{559, 254};
    static constexpr Pos stream2At{-70, 414};

    void build(SceneKit& kit) override {
        kit.background("images/kv_woods7_bg.jpg");
        kit.image("images/kv_woods7water1_01.jpg", stream1At);
        stream2_ = kit.maskedGroup("images/kv_woods7_water2mask.jpg");
        stretch(*kit.image("images/kv_woods7water2_01.jpg", stream2At, {}, stream2_.get()));
        water_.emplace(kit);

        kit.exit(Box{600, 600, {200, 240}}, "kv_outsidehermit");
        kit.exit(Box{450, 600, {825, 240}}, "kv_mapletree");
        // The touch area is a masked picture, so it can follow the creek's outline where a Box
        // could not.
        water_->spot(MaskedImage{"images/kv_woods7_creektrigger.png",
                                 "images/kv_woods7_creektriggermask.jpg",
                                 {238, 340},
                                 Size{956, 320}});
        kit.backStrip("kv_woods6");

        kit.holdFor(1500, [this] { startStreams(); });
        kit.loopSound("kv_sfx_creek", 0.2);
        game.saveMapLocation(56);
    }

    // Applied to the second stream's still and to its clip alike; the clip's 160 by 200 becomes
    // 312 by 240.
    static void stretch(platform::DisplayObject& obj) {
        obj.xScale = 1.95f;
        obj.yScale = 1.2f;
    }

    void startStreams() {
        auto one =
            kit.clip(numberedFiles("images/kv_woods7water1_", 1, 15, ".jpg", 2), {320, 160}, stream1At);
        // Goes into the same masked group as its still, otherwise the stretched frames would spill
        // past the creek's edge.
        auto two = kit.clip(numberedFiles("images/kv_woods7water2_", 1, 15, ".jpg", 2), {160, 200}, stream2At,
                            stream2_.get());
        stretch(*two);
        one->play({.time = 1000, .loop = 0});
        two->play({.time = 800, .loop = 0});
        for (const auto& clip : {one, two}) {
            clip->alpha = 0;
            kit.to(clip, {{Prop::alpha, 1}}, {.time = 1000});
        }
    }

    // Kept as a field because startStreams needs the group after build has returned.
    platform::Ptr<platform::Group> stream2_;
    std::optional<WaterSource> water_;
};

CREEK_SCENE("kv_woods7", KvWoods7);

}  // namespace creek
