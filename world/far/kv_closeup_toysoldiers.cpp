// The stump up close, where the hermit's toy soldiers are set up in three groups; once they stand, the view
// slides down to the box beneath.
#include "world/kit/scene_kit.h"

namespace creek {

// Sets up the three groups in answer to one use of the toy soldiers, then moves on to the bugle's
// close-up. build() shows or hides the groups by toySoldiersOnStump, and the use spot runs setUp()
// as a one-shot, which ends when done is called, just before the scene is left.
class KvCloseupToysoldiers : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        const bool standing = kit.is(toySoldiersOnStump);
        kit.background("images/kv_closeup_toysoldiers_bg.jpg");
        groups_ = {kit.overlay("images/kv_closeup_toysoldiers_s1.jpg", {665, 140}, standing),
                   kit.overlay("images/kv_closeup_toysoldiers_s2.jpg", {397, 279}, standing),
                   kit.overlay("images/kv_closeup_toysoldiers_s3.jpg", {485, 379}, standing)};
        kit.useSpot(
            kit.shape(FullScreen{}),
            {.done = [&kit] { return kit.is(toySoldiersOnStump); },
             .emptyHand = [this] { game.popText(29); },
             .accepts = {{.item = toySoldiers,
                          .hint = hintPlaceToySoldiers,
                          .slot = toySoldiersOnStump,
                          .then = [this] { this->kit.oneShot([this](Done done) { setUp(done); }); }}}});
    }

    void setUp(const Done& done) {
        game.playSFX("kv_sfx_place_toysoldiers");
        // The groups fade in one after another with delays of 0, 500 and 1000 ms. The last is full
        // at 1000 + 200 = 1200 ms, when the timer below moves on.
        for (int i = 0; i < 3; ++i) kit.to(groups_[i], {{Prop::alpha, 1}}, {.time = 200, .delay = 500.0 * i});
        kit.after(1200, [this, done] {
            done();
            kit.goTo("kv_closeup_bugle", "slideDown");
        });
    }

    std::vector<platform::Ptr<platform::Image>> groups_;
};

CREEK_SCENE("kv_closeup_toysoldiers", KvCloseupToysoldiers);

}  // namespace creek
