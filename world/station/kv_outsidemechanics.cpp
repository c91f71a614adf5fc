// The mechanics' garage seen from its yard: the generator that powers the garage, the garage door and a
// wanted poster. Once the generator runs, the yard's lights come on in a short sequence the first time the
// player stands here, and one lamp keeps flickering from then on.
#include <array>

#include "world/kit/scene_kit.h"

namespace creek {

class KvOutsidemechanics : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box generatorSpot{150, 300, {215, 385}};
    static constexpr Box posterSpot{120, 150, {420, 360}};
    // Where the lamps of the yard hang.
    static constexpr std::array<Pos, 7> lampsAt = {
        {{330, 60}, {470, 40}, {610, 35}, {750, 40}, {890, 60}, {150, 140}, {560, 150}}};

    void build(SceneKit& kit) override {
        const bool crank = kit.is(crankOnGenerator), running = kit.is(generatorRunning);
        const bool lit = running && kit.is(garageLightsOn);
        kit.background("images/kv_outsidemechanics_bg.jpg");
        kit.overlay("images/kv_outsidemechanics_crank1.jpg", generatorSpot.centre, crank && !running);
        kit.overlay("images/kv_outsidemechanics_crank2.jpg", generatorSpot.centre, crank && running);
        for (int n = 1; n <= 6; ++n) lights_[n - 1] = kit.overlay(lampImage(n), lampsAt[n - 1], lit);
        flickering_ = kit.overlay(lampImage(7), lampsAt[6], false);

        // The touch that slides onto the generator, or ends there, opens it as well.
        kit.spot(
            "the generator", generatorSpot,
            [&kit] {
                if (kit.is(generatorRunning)) return false;
                kit.zoomInto("kv_closeup_generator", generatorSpot.centre);
                return true;
            },
            Phases::all);
        kit.exit(Box{650, 550, {618, 260}}, "kv_insidemechanics");
        kit.closeUpSpot(posterSpot, "kv_closeup_wantedposter");
        kit.backStrip("kv_woods4");

        if (running) kit.loopSound("kv_sfx_generator", 0.02);
        if (lit) {
            flicker_ = true;
            kit.after(1000, [this] { startFlicker(); });
            kit.loopSound("kv_sfx_bulb_buzz", 0.4);
        }
        // The first visit with the generator running: the lights come on, one after another.
        kit.firstEntry(running, garageLightsOn, 1000, [this](Done done) { lightUp(done); });
        game.saveMapLocation(50);
    }

    static std::string lampImage(int n) {
        return "images/kv_outsidemechanics_light" + std::to_string(n) + ".jpg";
    }

    void lightUp(const Done& done) {
        game.playSFX("kv_sfx_restorepower");
        for (int n = 1; n <= 6; ++n) {
            TweenOptions options{.time = 50, .delay = 100.0 * (n - 1)};
            if (n == 6)
                options.onComplete = [this, done] {
                    done();
                    flicker_ = true;
                    startFlicker();
                    kit.loopSound("kv_sfx_bulb_buzz", 0.4);
                };
            kit.to(lights_[n - 1], {{Prop::alpha, 1}}, options);
        }
    }

    // Every 60 ms the seventh lamp takes a new brightness, never quite off and never above half.
    void startFlicker() {
        if (!flicker_) return;  // the player has left before the timer came due
        kit.idleLoop([this](IdleLoop& loop) {
            const float alpha = float(loop.random(1, 50)) / 100;
            loop.to(flickering_, {{Prop::alpha, alpha}},
                    {.time = 10, .delay = 50, .onComplete = [&loop] { loop.next(); }});
        });
    }

    void cleanUpScene() override { flicker_ = false; }

    std::array<platform::Ptr<platform::Image>, 6> lights_;
    platform::Ptr<platform::Image> flickering_;
    bool flicker_ = false;
};

CREEK_SCENE("kv_outsidemechanics", KvOutsidemechanics);

}  // namespace creek
