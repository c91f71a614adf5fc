// The freezer at the bottom of the soda machine: behind a panel that slides away, a roll of high speed film
// lies by the fan and a small brass key hangs on a string; the key swings once the panel is gone.
#include "world/kit/scene_kit.h"
#include "world/kit/spinning.h"

namespace creek {

class KvCloseupFreezer : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        const bool keyThere = !kit.is(brassKeyTaken), panelShut = !kit.is(freezerPanelOpened);
        // The middle of the machine, one screen above, seen while the view slides down from the bottle slot.
        kit.image("images/kv_closeup_sodamachine_bg2.jpg", {480, 320 - sceneArtSize.height}, sceneArtSize);
        kit.background("images/kv_closeup_freezer_bg.jpg");
        auto fanFrame = kit.maskedGroup("images/kv_closeup_freezer_fangroupmask.jpg");
        auto fan = kit.image("images/kv_closeup_freezer_fan.png", {742, 334}, Size{394, 394}, fanFrame.get());
        fan->alpha = 0.7f;
        auto film = kit.overlay("images/kv_closeup_freezer_film.png", {750, 358}, !kit.is(freezerFilmTaken));
        string_ = kit.overlay("images/kv_closeup_freezer_string.jpg", {244, 70}, keyThere);
        shadow_ = kit.image("images/kv_closeup_freezer_keyshadow.png", {});
        SceneKit::anchor(*shadow_, 0.5f, 0, {320, 110});
        shadow_->alpha = keyThere ? 0.5f : 0;
        key_ = kit.overlay("images/kv_closeup_freezer_key.png", {}, keyThere);
        SceneKit::anchor(*key_, 0.5f, 0, {283, 103});

        // Taken wherever the half is not under the shut panel.
        kit.takeSpot(kit.shape("brass key", Box{568, 726, {196, 320}}),
                     {.slot = brassKeyTaken, .item = brassKey, .line = 83, .hide = key_, .then = [this] {
                          for (const auto& part : {key_, shadow_}) game.engine.motion.cancel(part.get());
                          shadow_->alpha = string_->alpha = 0;
                      }});
        kit.takeSpot(kit.shape("high-speed film", Box{568, 726, {764, 320}}),
                     {.slot = freezerFilmTaken, .item = highSpeedFilm, .line = 80, .hide = film});
        auto panelFrame = kit.maskedGroup("images/kv_closeup_freezer_panelgroupmask.jpg");
        panel_ = kit.overlay("images/kv_closeup_freezer_panel.jpg", {480, 365}, panelShut, Size{992, 510},
                             panelFrame.get());
        // The shut panel takes every touch on it, in every phase; it takes none once it has gone before the
        // visit.
        if (panelShut) {
            kit.spot(
                "the shut panel", panel_,
                [this, &kit] {
                    if (!kit.is(freezerPanelOpened)) {
                        kit.set(freezerPanelOpened);
                        kit.oneShot([this](Done done) { slidePanel(done); });
                    }
                    return true;
                },
                Phases::all);
        }

        kit.idleLoop(spinning(fan, 500));
        kit.loopSound("kv_sfx_freezerfan", panelShut ? 0.1 : 0.7);
        kit.onCleanUp([this] {
            for (const auto& part : {key_, shadow_}) game.engine.motion.cancel(part.get());
        });
    }

    // The fan is heard fully with the panel gone; the key, knocked aside, swings back on its string.
    void slidePanel(const Done& done) {
        kit.loopSound("kv_sfx_freezerfan", 0.7);
        game.playSFX("kv_sfx_open_freezerpanel");
        key_->rotation = shadow_->rotation = -40;
        kit.to(panel_, {{Prop::y, 900}}, {.time = 1500, .ease = Ease::inQuad, .onComplete = done});
        for (const auto& part : {key_, shadow_})
            kit.to(part, {{Prop::rotation, 0}}, {.time = 6000, .delay = 200, .ease = Ease::outElastic});
    }

    platform::Ptr<platform::Image> string_, shadow_, key_, panel_;
};

CREEK_SCENE("kv_closeup_freezer", KvCloseupFreezer);

}  // namespace creek
