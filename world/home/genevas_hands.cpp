#include "world/home/genevas_hands.h"

namespace creek {

void GenevasHands::build(SceneKit& kit) {
    kit.background(offer_.background);
    auto emptied = kit.overlay(offer_.emptied, {524, 287}, kit.is(offer_.slot), offer_.emptiedSize);
    band_.emplace(kit, offer_.caption);
    band_->fadeIn(2000, 200);
    // Taken before the caption is in, the second caption fades in in place of the first.
    kit.takeSpot(kit.shape(FullScreen{}),
                 {.slot = offer_.slot, .item = offer_.item, .show = emptied, .then = [this] {
                      band_->update(offer_.takenCaption);
                  }});
}

}  // namespace creek
