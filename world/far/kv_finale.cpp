// The end of the story, told over four pictures once the gang's note has been read: seven captions, one per
// tap on the continue button. The last tap starts a new game and shows our other titles, whose close button
// leads to the credits.
#include "world/kit/story_sequence.h"

namespace creek {

class KvFinale : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr int firstCaption = 202;

    void build(SceneKit& kit) override {
        kit.background("images/kv_finale_bg.jpg");
        second_ = kit.overlay("images/kv_finale_bg2.jpg", sceneCentre, false, sceneArtSize);
        // A tall picture: only its lower part shows until it pans down.
        third_ = kit.overlay("images/kv_finale_bg3.jpg", {480, -37}, false, Size{1440, 1452});
        fourth_ = kit.overlay("images/kv_finale_bg4.jpg", sceneCentre, false, sceneArtSize);

        story_.emplace(kit, StorySequence::Options{
                                .captionBase = firstCaption - 1,
                                .lastStep = 9,
                                .onStep = [this](StorySequence& seq, int step) { onStep(seq, step); },
                                .onEnd = [this](StorySequence&) { end(); },
                            });
    }

    // A caption change: the caption out and the next one in when it has gone, back after `back` ms.
    static void nextCaption(StorySequence& seq, int caption, double back = 2000, double button = 3500) {
        seq.captionOut(caption);
        seq.captionBack(back);
        seq.buttonBack(button);
    }

    void onStep(StorySequence& seq, int step) {
        seq.buttonOut();
        switch (step) {
            case 1:
                nextCaption(seq, 203);
                break;
            case 2:
                nextCaption(seq, 204);
                break;
            case 3:
                // The pictures tell the next part on their own.
                seq.captionOut();
                seq.fadeIn(second_, 1000);
                seq.buttonBack(3500);
                break;
            case 4:
                seq.fadeIn(third_, 5000);
                seq.buttonBack(5500);
                break;
            case 5:
                seq.updateCaption(205);
                kit.to(third_, {{Prop::y, 300}}, {.time = 6000, .ease = Ease::inOutQuad});
                seq.captionBack(6000);
                seq.buttonBack(6500);
                break;
            case 6:
                nextCaption(seq, 206);
                break;
            case 7:
                nextCaption(seq, 207);
                break;
            case 8:
                fourth_->xScale = fourth_->yScale = 3;
                seq.fadeIn(fourth_, 500);
                kit.to(fourth_, {{Prop::xScale, 0.95f}, {Prop::yScale, 0.95f}},
                       {.time = 3000, .onComplete = [this] {
                            kit.to(fourth_, {{Prop::xScale, 1}, {Prop::yScale, 1}},
                                   {.time = 2000, .ease = Ease::outElastic});
                        }});
                nextCaption(seq, 208, 3000, 6500);
                break;
            default:
                break;
        }
    }

    // A new game from here on: Start again on the main menu, the front of the house to resume.
    void end() {
        game.resetGame();
        kit.scene.cleanUp();
        game.isOtherGames2 = true;  // the next close button leads to the credits
        game.hud.changeHUDfromGameToMap();
        game.director.changeScene("othergames2", "fadetocolor", "black");
    }

    platform::Ptr<platform::Image> second_, third_, fourth_;
    std::optional<StorySequence> story_;
};

CREEK_SCENE("kv_finale", KvFinale);

}  // namespace creek
