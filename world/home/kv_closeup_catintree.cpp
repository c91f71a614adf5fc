// The neighbour's tabby cat up the tree: it breathes, blinks and meows until the opened can of cat food lures
// it down, when it leaps at the viewer and the player holds it.
#include "world/kit/scene_kit.h"

namespace creek {

// Three independent idle loops keep the cat alive until the use spot accepts the food; its last
// step, leap(), stops them and plays the jump as one timeline.
class KvCloseupCatintree : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_catintree_bg.jpg");
        blink_ = kit.overlay("images/kv_closeup_catintree_blink.jpg", {450, 231}, false);
        meow_ = kit.overlay("images/kv_closeup_catintree_meow.jpg", {447, 273}, false);
        breathe_ = kit.image("images/kv_closeup_catintree_breathe.png", {316, 286});
        breathe_->filter = {.kind = platform::FilterKind::bulge, .intensity = 1};
        // Shown from the start once the cat has been lured down, the same state that leap() fades
        // it into.
        block_ = kit.overlay("images/kv_closeup_catintree_block.jpg", {342, 306}, kit.is(catLuredDown));
        jump_ = kit.overlay("images/kv_closeup_catintree_jump.png", {380, 180}, false);

        kit.useSpot(kit.shape(FullScreen{}), {.done = [&kit] { return kit.is(catLuredDown); },
                                              .emptyHand = [this] { game.popText(131); },
                                              .accepts = {{.item = openedCatFood,
                                                           .becomes = tabbyCat,
                                                           .delay = 1000,
                                                           .hint = hintLureCatFromTree,
                                                           .slot = catLuredDown,
                                                           .then = [this] { leap(); }}}});

        // With the cat already down no loop is started, and the three loop pointers stay null.
        if (!kit.is(catLuredDown)) startIdleLoops();
    }

    void startIdleLoops() {
        breathing_ = &kit.idleLoop(
            [this](IdleLoop& loop) {
                // A draw of 3 gives 0.03, so the bulge swells from its resting intensity of 1 to
                // 1.03 and back.
                const float swell = loop.random(2, 4) / 100.f;
                const double wait = loop.random(500, 1000);
                loop.to(breathe_, {{Prop::filterIntensity, 1 + swell}}, {.time = 500, .delay = wait});
                loop.to(breathe_, {{Prop::filterIntensity, 1}},
                        {.time = 300, .delay = wait + 500, .onComplete = [&loop] { loop.next(); }});
            },
            IdleLoop::StopBy::pause);
        blinking_ = &kit.idleLoop(blinking(blink_));
        meowing_ = &kit.idleLoop([this](IdleLoop& loop) {
            const int wait = loop.random(2000, 3000);
            const int pause = loop.random(300, 800);
            loop.to(meow_, {{Prop::alpha, 1}}, {.time = 50, .delay = double(wait)});
            // Shares its delay with the tween above, so the sound starts as the meowing picture
            // appears; that picture then stays until wait + pause.
            loop.after(wait,
                       [this, &loop] { game.playSFX("kv_sfx_meow" + std::to_string(loop.random(1, 5))); });
            loop.to(meow_, {{Prop::alpha, 0}},
                    {.time = 100, .delay = double(wait + pause), .onComplete = [&loop] { loop.next(); }});
        });
    }

    // The lure's last step: the cat leaps down at the viewer and the close-up shakes with its landing.
    void leap() {
        kit.after(1000, [this] { game.playSFX("sfx_takeitem"); });  // as the cat's icon pops in
        kit.oneShot([this](Done done) {
            game.playSFX("kv_sfx_catjumpdown");
            // Stopped before the jump's tweens start, so that no blink or meow plays on over the
            // leap. The null check covers loops that were never started.
            for (auto* loop : {breathing_, blinking_, meowing_})
                if (loop) loop->stop();
            kit.to(block_, {{Prop::alpha, 1}}, {.time = 200});
            kit.to(jump_, {{Prop::alpha, 1}}, {.time = 200});
            // The jump is timed by delays: up from 250 to 450 ms, then down and growing until 850,
            // with the fade-out already running from 750 so that the cat vanishes as it reaches
            // the viewer.
            kit.to(jump_, {{Prop::x, 400}, {Prop::y, 50}},
                   {.time = 200, .delay = 250, .ease = Ease::outQuad});
            kit.to(jump_, {{Prop::x, 440}, {Prop::y, 650}, {Prop::xScale, 3}, {Prop::yScale, 3.5f}},
                   {.time = 400, .delay = 450, .ease = Ease::inQuad});
            kit.to(jump_, {{Prop::alpha, 0}}, {.time = 200, .delay = 750});
            // The view is knocked down by 50 at 850 ms, just as the fall ends, then springs back.
            kit.to(view, {{Prop::y, 50}}, {.time = 100, .delay = 850});
            // The longest tween carries `done`, so the one-shot ends at 950 + 2000 = 2950 ms,
            // after all the others.
            kit.to(view, {{Prop::y, 0}},
                   {.time = 2000, .delay = 950, .ease = Ease::outElastic, .onComplete = done});
        });
    }

    platform::Ptr<platform::Image> blink_, meow_, breathe_, block_, jump_;
    // Point to loops that kit.idleLoop() returns by reference; this class doesn't delete them.
    IdleLoop* breathing_ = nullptr;
    IdleLoop* blinking_ = nullptr;
    IdleLoop* meowing_ = nullptr;
};

CREEK_SCENE("kv_closeup_catintree", KvCloseupCatintree);

}  // namespace creek
