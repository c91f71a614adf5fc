// The photo machine at work: the film runs in and its seven progress lights come on one by one.
#include "world/station/station.h"

namespace creek {

// Plays by itself, with no touch spots: build() takes a hold, waits a second, then slides the film
// in and fades the lights up in order. The last light's completion releases the hold and moves to
// the next scene.
class KvCloseupFotomat3 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr float lightsX[] = {94, 223, 353, 486, 617, 747, 880};

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_fotomat3_bg.jpg");
        auto film = photoMachineFilm(kit, "images/kv_closeup_fotomat3_filmgroupmask.jpg", {156, -100});
        std::vector<platform::Ptr<platform::Image>> lights;
        for (float x : lightsX)
            lights.push_back(kit.overlay("images/kv_closeup_fotomat3_lighton.jpg", {x, 450}, false));
        auto done = kit.hold();
        // The film, lights and hold are captured by value because they are locals of build(),
        // which has returned by the time this runs.
        kit.after(1000, [this, film, lights, done] {
            game.playSFX("kv_sfx_insertfilm3");
            film->alpha = 1;
            this->kit.to(film, {{Prop::y, 220}}, {.time = 500});
            for (std::size_t n = 0; n < lights.size(); ++n) {
                // The first light starts at 600, after the film stops at 500; the seventh starts
                // at 600 + 200 * 6 = 1800.
                TweenOptions on{.time = 50, .delay = 600 + 200.0 * n};
                if (n + 1 == lights.size())
                    on.onComplete = [this, done] {
                        done();
                        this->kit.goTo("kv_closeup_fotomat4", "slideDown");
                    };
                this->kit.to(lights[n], {{Prop::alpha, 1}}, on);
            }
        });
    }
};

CREEK_SCENE("kv_closeup_fotomat3", KvCloseupFotomat3);

}  // namespace creek
