// Flood beacon 1's panel up close. Its knob only rattles until flood beacon 2 at the creek has been hit; then
// the panel slides open and drops away, and the red wagon wheel behind it can be taken. It takes no item.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupFloodbeacon1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr float knobRest = -180;

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_floodbeacon1_bg.jpg", {1136, 726});
        auto frame = kit.maskedGroup("images/kv_closeup_floodbeacon1_panelmask.jpg");
        const bool opened = kit.is(beaconPanelOpened);
        wheel_ = kit.overlay("images/kv_closeup_floodbeacon1_wheel.jpg", {470, 290},
                             opened && !kit.is(wagonWheelTaken), Size{706, 504}, frame.get());
        panelGroup_ = kit.group(frame.get());
        panelGroup_->x = 470;
        panelGroup_->y = 290;
        panel_ = kit.overlay("images/kv_closeup_floodbeacon1_panel.jpg", {0, 0}, !opened, Size{706, 504},
                             panelGroup_.get());
        knob_ = kit.overlay("images/kv_closeup_floodbeacon1_knob.png", {knobRest, 16}, !opened, {},
                            panelGroup_.get());

        // Whatever is selected, the beacon goes on with its next step.
        kit.spot(FullScreen{{1136, 726}}, [this, &kit] {
            if (!kit.is(floodBeaconHit))
                kit.oneShot([this](Done done) { rattle(done); });
            else if (!kit.is(beaconPanelOpened))
                open();
            else if (!kit.is(wagonWheelTaken))
                kit.take({.slot = wagonWheelTaken, .item = wagonWheel, .line = 23, .hide = wheel_});
            else
                return false;
            return true;
        });
    }

    void rattle(const Done& done) {
        game.playSFX("kv_sfx_locked_floodpanel");
        kit.to(knob_, {{Prop::x, -140}}, {.time = 100});
        kit.to(knob_, {{Prop::x, knobRest}},
               {.time = 400, .delay = 100, .ease = Ease::outBounce, .onComplete = [this, done] {
                    game.popText(174);
                    done();
                }});
    }

    // The knob slides across, the panel darkens and shrinks back, then drops out of the frame.
    void open() {
        kit.set(beaconPanelOpened, true);
        wheel_->alpha = 1;  // still behind the panel
        auto done = kit.hold();
        game.playSFX("kv_sfx_open_floodpanel");
        kit.to(knob_, {{Prop::x, 185}},
               {.time = 1000, .ease = Ease::inOutQuad, .onComplete = [this, done] {
                    kit.to(panelGroup_, {{Prop::xScale, 0.95f}, {Prop::yScale, 0.95f}, {Prop::y, 300}},
                           {.time = 400});
                    const PropTargets dark{{Prop::tintR, 0.7f}, {Prop::tintG, 0.7f}, {Prop::tintB, 0.7f}};
                    kit.to(panel_, dark, {.time = 400});
                    kit.to(knob_, dark, {.time = 400});
                    kit.to(panelGroup_, {{Prop::y, 790}},
                           {.time = 1000, .delay = 400, .ease = Ease::inQuad, .onComplete = done});
                }});
    }

    platform::Ptr<platform::Image> wheel_, panel_, knob_;
    platform::Ptr<platform::Group> panelGroup_;
};

CREEK_SCENE("kv_closeup_floodbeacon1", KvCloseupFloodbeacon1);

}  // namespace creek
