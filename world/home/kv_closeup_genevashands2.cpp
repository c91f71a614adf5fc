// After the second conversation Geneva holds out a cookie.
#include "world/home/genevas_hands.h"

namespace creek {

// This class only feeds data to GenevasHands and adds no behaviour; KvGenevasporch reads the same
// cookieTaken slot to decide whether a tap on Geneva opens this close-up or moves on to the love
// letters.
class KvCloseupGenevashands2 : public GenevasHands {
  public:
    explicit KvCloseupGenevashands2(Game& game)
        : GenevasHands(game, {.background = "images/kv_closeup_genevashands2_bg.jpg",
                              .emptied = "images/kv_closeup_genevashands2_cookie.jpg",
                              .emptiedSize = {460, 336},
                              .caption = 186,
                              .takenCaption = 187,
                              .slot = cookieTaken,
                              .item = cookie}) {}
};

CREEK_SCENE("kv_closeup_genevashands2", KvCloseupGenevashands2);

}  // namespace creek
