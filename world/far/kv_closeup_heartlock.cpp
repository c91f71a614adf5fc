// The heart-shaped lock in the outer cave's wall. The complete heart necklace fits it: the rock shakes harder
// and harder, and back in the cave a panel gives way.
#include "world/kit/shake.h"

namespace creek {

class KvCloseupHeartlock : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_heartlock_bg.jpg");
        necklace_ = kit.overlay("images/kv_closeup_heartlock_necklace.jpg", sceneCentre,
                                kit.is(heartLockOpened), sceneArtSize);
        kit.useSpot(
            kit.shape(FullScreen{}),
            {.done = [&kit] { return kit.is(heartLockOpened); },
             .emptyHand = [this] { game.popText(160); },
             .accepts = {{.item = heartNecklace,
                          .hint = hintOpenHiddenRoom,
                          .slot = heartLockOpened,
                          .then = [this] { this->kit.oneShot([this](Done done) { open(done); }); }}}});
    }

    void open(const Done& done) {
        necklace_->alpha = 1;
        game.playSFX("kv_sfx_place_heartnecklace");
        auto& rumble = kit.shake(kit.scene.view, {.amplitude = 0, .change = 0.03f});
        kit.after(1500, [this, &rumble, done] {
            rumble.stop();
            done();
            kit.goTo("kv_cave1");
        });
    }

    platform::Ptr<platform::Image> necklace_;
};

CREEK_SCENE("kv_closeup_heartlock", KvCloseupHeartlock);

}  // namespace creek
