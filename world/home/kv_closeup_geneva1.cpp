// The first conversation with Geneva, when the player brings her tabby cat back: nine captions over her
// pictures; it ends at her hands holding out the gate key.
#include "world/kit/story_sequence.h"

namespace creek {

class KvCloseupGeneva1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_geneva1_bg1.jpg");
        for (int n = 2; n <= 7; ++n) {
            pictures_[n] = kit.overlay("images/kv_closeup_geneva1_bg" + std::to_string(n) + ".jpg",
                                       sceneCentre, false, sceneArtSize);
        }
        story_.emplace(kit, StorySequence::Options{
                                .captionBase = 160,
                                .lastStep = 9,
                                .onStep = [this](StorySequence& seq, int step) { pictureChange(seq, step); },
                                .onEnd = [](StorySequence& seq) { seq.end("kv_closeup_genevashands1"); },
                            });
    }

    void pictureChange(StorySequence& seq, int step) {
        if (step <= 5) {
            seq.fadeIn(pictures_[step + 1]);  // bg2 to bg6, each over the one before
        } else if (step == 6) {
            for (int n = 2; n <= 5; ++n) StorySequence::hideNow(pictures_[n]);
            seq.fadeOut(pictures_[6]);
        } else if (step == 7) {
            seq.fadeIn(pictures_[7]);
        } else {
            seq.fadeOut(pictures_[7]);
        }
        seq.standardStep();
    }

    platform::Ptr<platform::Image> pictures_[8];  // by picture number, 2 to 7
    std::optional<StorySequence> story_;
};

CREEK_SCENE("kv_closeup_geneva1", KvCloseupGeneva1);

}  // namespace creek
