// The second conversation with Geneva, when the player brings her the lunchbox: four captions over three
// pictures; she picks up her necklace, and it ends at her hands holding out a cookie.
#include "world/kit/story_sequence.h"

namespace creek {

class KvCloseupGeneva2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_geneva2_bg.jpg");
        auto second = kit.overlay("images/kv_closeup_geneva2_bg2.jpg", sceneCentre, false, sceneArtSize);
        auto third = kit.overlay("images/kv_closeup_geneva2_bg3.jpg", sceneCentre, false, sceneArtSize);
        story_.emplace(kit, StorySequence::Options{
                                .captionBase = 181,
                                .lastStep = 4,
                                .onStep =
                                    [this, second, third](StorySequence& seq, int step) {
                                        if (step == 2) {
                                            game.playSFX("kv_sfx_pickupnecklace");
                                            seq.fadeIn(second);
                                        } else if (step == 3) {
                                            seq.fadeIn(third);
                                        }
                                        seq.standardStep();
                                    },
                                .onEnd = [](StorySequence& seq) { seq.end("kv_closeup_genevashands2"); },
                            });
    }

    std::optional<StorySequence> story_;
};

CREEK_SCENE("kv_closeup_geneva2", KvCloseupGeneva2);

}  // namespace creek
