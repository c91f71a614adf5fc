// The intro that opens a new game: three captions over a slow parallax zoom into the valley, then over a
// second picture; its last tap starts the game's music and goes to the bedroom.
#include "world/kit/story_sequence.h"

namespace creek {

class KvIntro : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    struct Layer {
        const char* image;
        const char* mask;  // moves and scales with its layer
        float x, scale;    // at the end of the zoom
    };
    // Bottom to top; the front layers move and grow more than the rear ones.
    static constexpr Layer layers[] = {
        {"images/kv_intro_bg.jpg", nullptr, 480, 1.2f},
        {"images/kv_intro1_right2.jpg", "images/kv_intro1_right2mask.jpg", 760, 1.2f},
        {"images/kv_intro1_right1.jpg", "images/kv_intro1_right1mask.jpg", 960, 1.4f},
        {"images/kv_intro1_left2.jpg", "images/kv_intro1_left2mask.jpg", 200, 1.2f},
        {"images/kv_intro1_left1.jpg", "images/kv_intro1_left1mask.jpg", -100, 1.4f},
    };

    void build(SceneKit& kit) override {
        std::vector<platform::Ptr<platform::Image>> pictures;
        for (const auto& layer : layers) {
            pictures.push_back(kit.image(layer.image, sceneCentre, sceneArtSize));
            if (layer.mask) game.engine.display.setMask(*pictures.back(), layer.mask);
        }
        auto second = kit.overlay("images/kv_intro_bg2.jpg", sceneCentre, false, sceneArtSize);

        story_.emplace(kit, StorySequence::Options{
                                .captionBase = 177,
                                .lastStep = 3,
                                .onStep =
                                    [second](StorySequence& seq, int step) {
                                        if (step == 1) seq.fadeIn(second);
                                        seq.standardStep();
                                    },
                                .onEnd =
                                    [this](StorySequence& seq) {
                                        game.playMusic({1, 2, 3});
                                        seq.end("kv_bedroom");
                                    },
                            });

        // The zoom runs to its end whatever the taps do; the second picture covers it from the first tap.
        kit.after(500, [this, pictures] {
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                this->kit.to(pictures[i],
                             {{Prop::x, layers[i].x},
                              {Prop::xScale, layers[i].scale},
                              {Prop::yScale, layers[i].scale}},
                             {.time = 8000, .ease = Ease::inOutQuad});
            }
        });
    }

    std::optional<StorySequence> story_;
};

CREEK_SCENE("kv_intro", KvIntro);

}  // namespace creek
