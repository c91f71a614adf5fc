// The last conversation with Geneva, when the player brings her the love letters: while she talks a truck
// drives up to her house and Moses gets out; she leaves with him, and the sequence ends on her empty porch.
#include "world/kit/story_sequence.h"

namespace creek {

class KvCloseupGeneva3 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos truckStop{256, 511};

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_geneva2_bg3.jpg");  // where the second conversation ended
        outside_ = kit.overlay("images/kv_outsidegenevas_bg.jpg", sceneCentre, false, sceneArtSize);
        porch_ = kit.overlay("images/kv_outsidegenevas_genevagone.jpg", {855, 353}, false);
        moses1_ = kit.overlay("images/kv_closeup_geneva3_moses1.jpg", {709, 403}, false, Size{476, 560});
        moses2_ = kit.overlay("images/kv_closeup_geneva3_moses2.jpg", {709, 403}, false, Size{476, 560});
        // Off the screen until it drives in; its mask travels with it.
        truck_ = kit.overlay("images/kv_closeup_geneva3_truck.jpg", {1800, 2000}, false, Size{876, 344});
        game.engine.display.setMask(*truck_, "images/kv_closeup_geneva3_truckmask.jpg");
        bg3_ = kit.overlay("images/kv_closeup_geneva3_bg3.jpg", sceneCentre, false, sceneArtSize);
        bg4_ = kit.overlay("images/kv_closeup_geneva3_bg4.jpg", sceneCentre, false, sceneArtSize);

        story_.emplace(kit, StorySequence::Options{
                                .captionBase = 193,
                                .lastStep = 9,
                                .onStep = [this](StorySequence& seq, int step) { onStep(seq, step); },
                                .onEnd =
                                    [this](StorySequence& seq) {
                                        seq.end("kv_genevasporch2",
                                                [this] { game.playSFX("kv_sfx_mosestruck2"); });
                                    },
                            });
    }

    void onStep(StorySequence& seq, int step) {
        switch (step) {
            case 3:
                truckArrives(seq);
                break;
            case 4:  // the picture alone, without a caption
                seq.fadeIn(bg3_);
                seq.buttonOut();
                seq.buttonBack(3500);
                break;
            case 5:
                for (const auto& picture : {outside_, porch_, moses1_, truck_})
                    StorySequence::hideNow(picture);
                seq.fadeOut(bg3_);
                seq.standardStep();
                break;
            case 6:
                seq.fadeIn(bg4_);
                seq.standardStep();
                break;
            case 7:
                seq.fadeOut(bg4_);
                seq.standardStep();
                break;
            case 8:  // outside again: Moses by his truck, where it stopped
                for (const auto& picture : {outside_, moses2_, truck_}) seq.fadeIn(picture);
                seq.captionOut();
                seq.buttonOut();
                seq.buttonBack(3500);
                break;
            default:
                seq.standardStep();
        }
    }

    // The outside view comes in, the truck drives up to the house and Moses gets out; the button returns
    // only when he is there, and input is held until then.
    void truckArrives(StorySequence& seq) {
        auto done = kit.hold();
        seq.fadeIn(outside_);
        seq.fadeIn(porch_);
        seq.captionOut();
        seq.buttonOut();
        kit.after(1000, [this] {
            game.playSFX("kv_sfx_mosestruck1");
            truck_->alpha = 1;
            kit.to(truck_, {{Prop::x, truckStop.x}, {Prop::y, truckStop.y}},
                   {.time = 5000, .ease = Ease::outQuad});
            kit.to(moses1_, {{Prop::alpha, 1}}, {.time = 200, .delay = 6000});
        });
        kit.after(1000 + 6500, [&seq, done] {
            done();
            seq.buttonBack(0);
        });
    }

    platform::Ptr<platform::Image> outside_, porch_, moses1_, moses2_, truck_, bg3_, bg4_;
    std::optional<StorySequence> story_;
};

CREEK_SCENE("kv_closeup_geneva3", KvCloseupGeneva3);

}  // namespace creek
