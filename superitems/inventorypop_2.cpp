// The bow and arrow, whose arrow lacks its head until the arrowhead from the golden wing is fitted.
#include "superitems/popup_frame.h"

namespace creek::superitems {

// Lays the broken and the mended bow at the same spot and shows one of them, according to
// arrowheadFitted. A tap passes through answer(), which is given fitArrowhead() to run for the
// arrowhead; that records the change and swaps the pictures in place.
class Inventorypop2 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        const bool mended = is(arrowheadFitted);
        broken_ = overlay(*view, "images/kv_superitem_bowandarrow1.png", {-20, 20}, !mended, narrowArea);
        mended_ = overlay(*view, "images/kv_superitem_bowandarrow2.png", {-20, 20}, mended, narrowArea);
        for (const auto& bow : {broken_, mended_}) bow->xScale = bow->yScale = 0.9f;
        tapArea(*view, wideArea, {}, [this] {
            // Read afresh at each tap, so a bow mended during this opening counts as done without
            // a rebuild.
            answer({.done = is(arrowheadFitted),
                    .own = brokenBowAndArrow,
                    .ownLine = line(87),
                    .accepts = arrowhead,
                    .combine = [this] { fitArrowhead(); }});
        });
    }

  private:
    void fitArrowhead() {
        // The delay equals the 2000 ms of the spring below, so the two need changing together.
        combine({.used = arrowhead,
                 .own = brokenBowAndArrow,
                 .product = bowAndArrow,
                 .delay = 2000,
                 .slots = {{arrowheadFitted, true}}});
        hold([this](Done done) {
            game.playSFX("kv_sfx_fix_bowandarrow");
            broken_->alpha = 0;
            mended_->alpha = 1;
            // Starts small so that the elastic ease makes the mended bow spring outwards.
            mended_->xScale = mended_->yScale = 0.6f;
            to(mended_, {{Prop::xScale, 1}, {Prop::yScale, 1}},
               {.time = 2000, .ease = Ease::outElastic, .onComplete = [this, done] {
                    done();
                    takeItemSound();
                }});
        });
    }

    Ptr<Image> broken_, mended_;
};

CREEK_SCENE("inventorypop_2", Inventorypop2);

}  // namespace creek::superitems
