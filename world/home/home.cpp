/*
 * Works out from the game's slots whether the cat is up the tree, and repeats a random meow in an
 * idle loop.
 */
#include "world/home/home.h"

namespace creek {

bool catInTree(const Game& game) {
    const auto& slots = game.gameData;
    return !slots[loveLettersGiven].boolean() &&
           (!slots[catLuredDown].boolean() || slots[swanChasedOff].boolean());
}

void meowFromTheTree(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& clock) {
    kit.idleLoop([&kit, clock](IdleLoop& loop) {
        const int wait = loop.random(2000, 3000);
        const int pause = loop.random(300, 800);
        loop.after(wait, [&kit, &loop] {
            kit.game.playSFX("kv_sfx_meow" + std::to_string(loop.random(1, 5)), 0.2);
        });
        // Serves as a timer through its onComplete: a wait of 2000 and a pause of 300 start the
        // next cycle at 2400 ms.
        loop.to(clock, {{Prop::alpha, clock->alpha}},
                {.time = 100, .delay = double(wait + pause), .onComplete = [&loop] { loop.next(); }});
    });
}

}  // namespace creek
