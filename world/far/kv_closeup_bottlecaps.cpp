// The bottle caps on the hermit's dish: after each gift his arm swings in and sets the cap down, and the game
// goes back to his place. Each visit places the first cap given but not yet placed, in the order 1, 2, 3.
#include "world/far/hermit.h"
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupBottlecaps : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // Where a cap lies on the dish (its top edge), and where the arm stops to set it there. The art's
    // numbers do not follow the caps'.
    struct CapArt {
        int artNumber;
        Pos cap, shadow, armStop;
    };
    static constexpr CapArt caps[] = {{2, {765, 163}, {769, 178}, {1234, 278}},
                                      {1, {411, 275}, {415, 290}, {880, 390}},
                                      {3, {591, 41}, {595, 56}, {1060, 156}}};

    static std::string art(const std::string& part) { return "images/kv_closeup_bottlecaps_" + part; }
    bool onDish(int cap) const { return kit.is(capGivenToHermit(cap)) && kit.is(capPlacedPlayed(cap)); }

    void build(SceneKit& kit) override {
        kit.background(art("bg.jpg"));
        for (int cap = 1; cap <= 3; ++cap) {
            auto shadow = kit.image(art("capshadow.png"), {});
            SceneKit::anchor(*shadow, 0.5f, 0, caps[cap - 1].shadow);
            shadow->alpha = onDish(cap) ? 0.6f : 0.f;
            shadows_.push_back(shadow);
        }
        for (int cap = 1; cap <= 3; ++cap) {
            auto img =
                kit.overlay(art("cap" + std::to_string(caps[cap - 1].artNumber) + ".png"), {}, onDish(cap));
            SceneKit::anchor(*img, 0.5f, 0, caps[cap - 1].cap);
            caps_.push_back(img);
        }
        arm_ = kit.group();
        arm_->x = 880;
        arm_->y = 390;
        arm_->alpha = 0;
        kit.image(art("arm.png"), {0, 0}, Size{1120, 344}, arm_.get());
        for (int cap = 1; cap <= 3; ++cap)
            armCaps_.push_back(kit.overlay(art("armcap" + std::to_string(caps[cap - 1].artNumber) + ".png"),
                                           {-456, -94}, false, {}, arm_.get()));

        for (int cap = 1; cap <= 3; ++cap) {
            if (kit.is(capGivenToHermit(cap)) && !kit.is(capPlacedPlayed(cap))) {
                kit.set(capPlacedPlayed(cap), true);
                auto done = kit.hold();
                kit.after(1000, [this, cap, done] { place(cap, done); });
                return;
            }
        }
        // Nothing to set down: back to his place rather than stay in a scene without a way out.
        auto done = kit.hold();
        kit.after(1000, [this, done] { backToHisPlace(done); });
    }

    void place(int cap, const Done& done) {
        const auto& row = caps[cap - 1];
        armCaps_[cap - 1]->alpha = 1;
        arm_->x = 1800;
        arm_->y = 0;
        arm_->rotation = -40;
        kit.to(arm_, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(
            arm_, {{Prop::x, row.armStop.x}, {Prop::y, row.armStop.y}, {Prop::rotation, 0}},
            {.time = 1800, .ease = Ease::inOutQuad, .onComplete = [this, cap, done] { setDown(cap, done); }});
    }

    void setDown(int cap, const Done& done) {
        const auto& row = caps[cap - 1];
        const auto& img = caps_[cap - 1];
        const auto& shadow = shadows_[cap - 1];
        game.playSFX("kv_sfx_placebottlecap");
        kit.to(armCaps_[cap - 1], {{Prop::alpha, 0}}, {.time = 100});
        kit.to(arm_, {{Prop::y, row.armStop.y + 10}}, {.time = 100});
        kit.to(arm_, {{Prop::y, row.armStop.y - 90}, {Prop::alpha, 0}}, {.time = 500, .delay = 100});
        kit.to(img, {{Prop::alpha, 1}}, {.time = 100});
        kit.to(shadow, {{Prop::alpha, 0.6f}}, {.time = 100});
        kit.to(img, {{Prop::rotation, 15}}, {.time = 200, .ease = Ease::inOutQuad});
        kit.to(shadow, {{Prop::rotation, 20}}, {.time = 200, .ease = Ease::inOutQuad});
        kit.to(img, {{Prop::rotation, 0}}, {.time = 2000, .delay = 200, .ease = Ease::outElastic});
        kit.to(shadow, {{Prop::rotation, 0}},
               {.time = 2000, .delay = 200, .ease = Ease::outElastic, .onComplete = [this, done] {
                    backToHisPlace(done);
                }});
    }

    void backToHisPlace(const Done& done) {
        done();
        kit.scene.cleanUp();
        game.hud.changeHUDtoGame();
        game.director.changeScene("kv_outsidehermit", "fade");
    }

    std::vector<platform::Ptr<platform::Image>> shadows_, caps_, armCaps_;
    platform::Ptr<platform::Group> arm_;
};

CREEK_SCENE("kv_closeup_bottlecaps", KvCloseupBottlecaps);

}  // namespace creek
