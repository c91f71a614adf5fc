// The photo machine's film slot, in the ranger office. The exposed film goes in and the machine starts.
#include "world/station/station.h"

namespace creek {

// Shows the slot and handles every touch through one full-screen spot. A touch with an empty hand
// or the high-speed film gets a line of text, while undeveloped film sets the slot's flag and runs
// insert(). That plays the film's move under a hold, then releases it and goes on to the next
// scene.
class KvCloseupFotomat1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_fotomat1_bg.jpg");
        film_ = photoMachineFilm(kit, "images/kv_closeup_fotomat1_filmgroupmask.jpg", {275, 185});
        film_->xScale = film_->yScale = 1.2f;
        kit.spot(FullScreen{}, [this, &kit] {
            // With the film already in, the touch is declined, so insert() can't start twice.
            if (kit.is(filmInPhotoMachine)) return false;
            kit.use({.emptyHand = [this] { game.popText(85); },
                     .accepts = {{.item = undevelopedFilm,
                                  .hint = hintPhotographHummingbird,
                                  .slot = filmInPhotoMachine,
                                  .then = [this] { insert(); }}},
                     .refusals = {{.item = highSpeedFilm, .answer = [this] { game.popText(86); }}}});
            return true;
        });
    }

    void insert() {
        auto done = kit.hold();
        game.playSFX("kv_sfx_insertfilm");
        film_->alpha = 1;
        kit.to(film_, {{Prop::y, 165}}, {.time = 200, .delay = 100, .ease = Ease::outQuad});
        // The delay of 300 is the first move's 100 delay plus its 200 run, so the two moves of y
        // never overlap.
        kit.to(film_, {{Prop::y, 800}},
               {.time = 600, .delay = 300, .ease = Ease::inQuad, .onComplete = [this, done] {
                    done();
                    kit.goTo("kv_closeup_fotomat2");
                }});
    }

    platform::Ptr<platform::Image> film_;
};

CREEK_SCENE("kv_closeup_fotomat1", KvCloseupFotomat1);

}  // namespace creek
