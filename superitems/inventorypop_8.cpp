// The camping lantern from the ranger office: the battery from behind the waterfall, put into its
// compartment, lights it for the cave.
#include "superitems/flip_view.h"

namespace creek::superitems {

class Inventorypop8 : public TwoSidedPopUp {
  public:
    using TwoSidedPopUp::TwoSidedPopUp;

    void build() override {
        flip = std::make_unique<FlipView>(*this);
        auto& front = flip->side(Side::front);
        front_ = image(front, "images/kv_superitem_lantern_front.jpg", {}, narrowArea,
                       "images/kv_superitem_lantern_frontmask.jpg");
        light_ = overlay(front, "images/kv_superitem_lantern_light.png", {}, false);
        auto& back = flip->side(Side::back);
        const bool open = is(lanternCompartmentOpen);
        shut_ = overlay(back, "images/kv_superitem_lantern_back1.jpg", {}, !open, narrowArea,
                        "images/kv_superitem_lantern_back1mask.jpg");
        open_ = overlay(back, "images/kv_superitem_lantern_back2.jpg", {}, open, narrowArea,
                        "images/kv_superitem_lantern_back2mask.jpg");
        battery_ = overlay(back, "images/kv_superitem_lantern_battery.jpg", {}, open && is(lanternLit), {},
                           "images/kv_superitem_lantern_batterymask.jpg");
        tapArea(*view, narrowArea, {0, -40}, [this] { tapped(); });
        flip->finish();
    }

  private:
    void tapped() {
        if (flip->isLive(Side::front)) return game.popText(49);
        if (!is(lanternCompartmentOpen)) return openCompartment();  // whatever is selected
        if (is(lanternLit)) return;
        answer({.own = campingLantern, .ownLine = line(50), .accepts = lanternBattery, .combine = [this] {
                    light();
                }});
    }

    void openCompartment() {
        set(lanternCompartmentOpen);
        game.playSFX("kv_sfx_open_lantern");
        shut_->alpha = 0;
        open_->alpha = 1;
        flip->refresh(Side::back);
    }

    // The battery goes in, the compartment shuts, the lantern turns round by itself and flickers on.
    // The lantern turns lit in the satchel, and is saved so, with the battery and the slot: a quit while it
    // flickers on must not leave a lit lantern that the satchel still holds unlit. Its icon changes at the end.
    void light() {
        combine({.used = lanternBattery, .own = campingLantern, .product = litLantern, .delay = lightUpMs,
                 .slots = {{lanternLit, true}}});
        battery_->alpha = 1;
        hold([this](Done done) {
            game.playSFX("kv_sfx_place_lanternbattery");
            flip->drawLive(Side::back);
            flip->drawLive(Side::front);
            front_->alpha = light_->alpha = shut_->alpha = 0;
            open_->alpha = battery_->alpha = 1;
            flip->retireButton(400);
            for (const auto& part : {open_, battery_})
                to(part, {{Prop::alpha, 0}}, {.time = 400, .delay = 1000});
            to(shut_, {{Prop::alpha, 1}}, {.time = 400, .delay = 1000});
            to(shut_, {{Prop::alpha, 0}}, {.time = 400, .delay = 2400});
            to(front_, {{Prop::alpha, 1}}, {.time = 400, .delay = 2400});
            constexpr double frontIn = 2800;
            to(light_, {{Prop::alpha, 1}}, {.time = 50, .delay = frontIn + 300});
            to(light_, {{Prop::alpha, 0}}, {.time = 50, .delay = frontIn + 350});
            to(light_, {{Prop::alpha, 1}}, {.time = 50, .delay = frontIn + 450});
            at(lightUpMs, [this, done] {
                done();
                game.playSFX("kv_sfx_turnon_lantern");
            });
        });
    }

    static constexpr double lightUpMs = 3300;
    Ptr<Image> front_, light_, shut_, open_, battery_;
};

CREEK_SCENE("inventorypop_8", Inventorypop8);

}  // namespace creek::superitems
