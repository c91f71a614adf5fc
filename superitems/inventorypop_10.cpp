// The broken heart necklace from the cave desk; the other half, from Geneva's table, makes it whole.
#include "superitems/popup_frame.h"

namespace creek::superitems {

class Inventorypop10 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        auto art = artGroup();
        const bool joined = is(necklaceJoined);
        necklace_ = group(*art, {joined ? -140.f : 0.f, -60});
        image(*necklace_, "images/kv_superitem_brokenheart_left.png", {}, Size{512, 446});
        right_ = overlay(*necklace_, "images/kv_superitem_brokenheart_right.png", {338, -8}, joined,
                         Size{364, 422});
        // The two halves read alike; only the uncoded one, from the table, is the other half.
        tapArea(*view, wideArea, {}, [this] {
            answer({.done = is(necklaceJoined),
                    .own = caveNecklaceHalf,
                    .ownLine = line(65),
                    .accepts = tableNecklaceHalf,
                    .combine = [this] { join(); }});
        });
    }

  private:
    void join() {
        combine({.used = tableNecklaceHalf,
                 .own = caveNecklaceHalf,
                 .product = heartNecklace,
                 .slots = {{necklaceJoined, true}}});
        hold([this](Done done) {
            game.playSFX("kv_sfx_joinheart");
            right_->alpha = 1;
            necklace_->xScale = necklace_->yScale = 0.95f;
            to(necklace_, {{Prop::x, -140}}, {.time = 1500, .ease = Ease::outElastic});
            to(necklace_, {{Prop::xScale, 1}, {Prop::yScale, 1}},
               {.time = 2000, .ease = Ease::outElastic, .onComplete = done});
        });
    }

    Ptr<Group> necklace_;
    Ptr<Image> right_;
};

CREEK_SCENE("inventorypop_10", Inventorypop10);

}  // namespace creek::superitems
