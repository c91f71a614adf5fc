// The can of cat food (also where the first super-item tutorial leads): the can opener opens it, to lure the
// neighbour's cat down from the tree.
#include "superitems/popup_frame.h"

namespace creek::superitems {

class Inventorypop16 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        // Always the closed can: once opened the can has become a plain item that opens no pop-up.
        image(*view, "images/kv_superitem_catfood.png", {0, -40});
        opened_ = overlay(*view, "images/kv_superitem_catfoodopen.png", {0, -172}, false);
        lid_ = overlay(*view, "images/kv_superitem_catfoodlid.png", {-85, -172}, false);
        lid_->anchorX = 0.42f;
        lid_->anchorY = 0.92f;
        opener_ = group(*view, {0, 300});
        opener_->alpha = 0;
        opener_->rotation = -90;
        image(*opener_, "images/kv_superitem_catfood_opener1.png", {}, Size{524, 78});
        handle_ = image(*opener_, "images/kv_superitem_catfood_opener2.png", {142, 0});
        handle_->anchorX = 0.85f;
        handle_->anchorY = 0.34f;
        handle_->rotation = -40;
        key_ = image(*opener_, "images/kv_superitem_catfood_opener3.png", {210, -20});

        tapArea(*view, wideArea, {}, [this] {
            answer({.done = is(catFoodOpened),
                    .whenDone = line(130),
                    .own = catFood,
                    .ownLine = line(130),
                    .accepts = canOpener,
                    .combine = [this] { openCan(); }});
        });
    }

  private:
    void openCan() {
        combine({.own = catFood, .product = openedCatFood, .delay = 4700, .slots = {{catFoodOpened, true}}});
        hold([this](Done done) {
            game.playSFX("kv_sfx_open_catfood");
            to(opener_, {{Prop::alpha, 1}}, {.time = 200});
            to(opener_, {{Prop::x, -240}, {Prop::y, -140}, {Prop::rotation, 0}},
               {.time = 1000, .ease = Ease::inOutQuad});
            to(handle_, {{Prop::rotation, 0}}, {.time = 300, .delay = 1000, .ease = Ease::inQuad});
            // Three turns of the key, the opener working its way round the rim.
            const float rims[] = {-190, -140, -90};
            for (int turn = 0; turn < 3; ++turn) {
                const double start = turn == 0 ? 1500 : turn == 1 ? 2400 : 3300;
                to(key_, {{Prop::rotation, 180.f * static_cast<float>(turn + 1)}},
                   {.time = 800, .delay = start, .ease = Ease::inOutQuad});
                to(opener_, {{Prop::x, rims[turn]}}, {.time = 800, .delay = start, .ease = Ease::inOutQuad});
            }
            at(4100, [this] {
                opened_->alpha = 1;
                lid_->alpha = 1;
                lid_->rotation = 40;
                to(opener_, {{Prop::alpha, 0}}, {.time = 400});
                to(lid_, {{Prop::rotation, 0}}, {.time = 1200, .ease = Ease::outElastic});
            });
            // The can opener leaves the satchel only once the lid has settled; busy kept the satchel as it
            // was until then.
            at(5300, [this, done] {
                done();
                game.updateInventory(entry(canOpener), 1);
                takeItemSound();
            });
        });
    }

    Ptr<Image> opened_, lid_, handle_, key_;
    Ptr<Group> opener_;
};

CREEK_SCENE("inventorypop_16", Inventorypop16);

}  // namespace creek::superitems
