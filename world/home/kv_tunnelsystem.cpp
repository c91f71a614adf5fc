// The tunnel hub under the valley: four pipes lead up from it, each under a cover that swings open when the
// player climbs up and falls shut behind a player who comes down. A piece of wood lies on the floor.
#include <array>

#include "world/kit/tunnel_pipe.h"

namespace creek {

class KvTunnelsystem : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // One step of a cover's swing; all of a cover's steps start together and run by their own delays.
    struct Step {
        PropTargets targets;
        double time, delay;
        Ease ease;
    };
    struct Cover {
        const char* image;
        Pos hinge;
        const char* sound;
        std::vector<Step> steps;  // the last one ends the swing
        Box spot;
        const char* upperEnd;
    };

    // Pipe 1 first. Cover 2 flips up over its hinge and falls back, spreading its lower corners as it comes
    // toward the viewer.
    inline static const std::array<Cover, 4> covers = {{
        {"images/kv_tunnelsystem_cover1.png",
         {191, 140},
         "kv_sfx_opentunnelgrate1",
         {{{{Prop::rotation, -120}}, 800, 0, Ease::inOutQuad},
          {{{Prop::rotation, 0}}, 1500, 1000, Ease::outBounce}},
         {240, 300, {170, 220}},
         "kv_woods1"},
        {"images/kv_tunnelsystem_cover2.png",
         {407, 130},
         "kv_sfx_opentunnelgrate2",
         {{{{Prop::y, 134}, {Prop::yScale, -0.5f}, {Prop::x2, -20}, {Prop::x3, 20}}, 800, 0, Ease::inOutQuad},
          {{{Prop::y, 131}, {Prop::yScale, 0.99f}, {Prop::x2, -10}, {Prop::x3, 10}}, 500, 1000, Ease::inQuad},
          {{{Prop::y, 130}, {Prop::yScale, 1}, {Prop::x2, 0}, {Prop::x3, 0}}, 250, 1500, Ease::outBounce}},
         {200, 260, {410, 200}},
         "kv_woods5"},
        {"images/kv_tunnelsystem_cover3.png",
         {643, 117},
         "kv_sfx_opentunnelgrate2",
         {{{{Prop::rotation, 120}}, 800, 0, Ease::inOutQuad},
          {{{Prop::rotation, 10}}, 600, 1000, Ease::inQuad},
          {{{Prop::rotation, 0}}, 1000, 1600, Ease::outElastic}},
         {240, 240, {640, 180}},
         "kv_secretisland"},
        {"images/kv_tunnelsystem_cover4.png",
         {846, 209},
         "kv_sfx_opentunnelgrate1",
         {{{{Prop::rotation, 120}}, 800, 0, Ease::inOutQuad},
          {{{Prop::rotation, 0}}, 1500, 1000, Ease::outBounce}},
         {300, 300, {920, 300}},
         "kv_highpath4"},
    }};

    void build(SceneKit& kit) override {
        kit.background("images/kv_tunnelsystem_bg.jpg", {1440, 1024}, {480, 171});
        // Drawn in the order 2, 1, 3, 4; cover 3 alone is clipped by the mouth of its pipe.
        for (int pipe : {2, 1, 3, 4}) {
            const auto& cover = covers[pipe - 1];
            auto mouth =
                pipe == 3 ? kit.maskedGroup("images/kv_tunnelsystem_covermask.jpg", {480, 171}) : nullptr;
            auto art = kit.image(cover.image, {}, {}, mouth.get());
            SceneKit::anchor(*art, 0.5f, 0, cover.hinge);
            art_[pipe - 1] = art;
        }
        kit.overlay("images/kv_tunnelsystem_wood.jpg", {314, 479}, !kit.is(pieceOfWoodTaken));

        for (int pipe = 1; pipe <= 4; ++pipe)
            kit.spot("up tunnel pipe " + std::to_string(pipe), covers[pipe - 1].spot,
                     [this, pipe] { climbUp(pipe); });
        kit.spot("the piece of wood", Box{170, 100, {314, 479}}, [&kit] {
            if (kit.is(pieceOfWoodTaken)) return false;
            kit.goTo("kv_closeup_pieceofwood");
            return true;
        });
        kit.spot("the daylight above", Box{150, 150, {510, 60}}, [this] { game.popText(193); })->rotation =
            45;

        arrive(kit);
        if (!kit.is(tunnelSystemVisited)) kit.set(tunnelSystemVisited, true);
        game.saveMapLocation(17);
    }

    // Down a pipe: the hub clears the pipe's number at once, and the cover falls shut behind the player just
    // before the slide down settles.
    void arrive(SceneKit& kit) {
        const int pipe = game.gameData[tunnelEntryPipe].integer();
        if (pipe < 1 || pipe > 4) return;
        auto done = kit.hold();
        kit.set(tunnelEntryPipe, 0);
        kit.after(4800, [this, pipe, done] { swing(pipe, done); });
    }

    // Up a pipe, whatever is selected: the cover swings open, then the slide up to the pipe's upper end.
    void climbUp(int pipe) {
        kit.oneShot([this, pipe](Done done) {
            swing(pipe, [this, pipe, done] {
                done();
                kit.set(arrivingFromTunnel, true);
                kit.goTo(covers[pipe - 1].upperEnd, fromPipeEffect(pipe));
            });
        });
    }

    void swing(int pipe, const std::function<void()>& then) {
        const auto& cover = covers[pipe - 1];
        game.playSFX(cover.sound);
        for (std::size_t i = 0; i < cover.steps.size(); ++i) {
            const auto& step = cover.steps[i];
            TweenOptions options{.time = step.time, .delay = step.delay, .ease = step.ease};
            if (i + 1 == cover.steps.size()) options.onComplete = then;
            kit.to(art_[pipe - 1], step.targets, options);
        }
    }

    std::array<platform::Ptr<platform::Image>, 4> art_;
};

CREEK_SCENE("kv_tunnelsystem", KvTunnelsystem);

}  // namespace creek
