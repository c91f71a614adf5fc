// After the first conversation Geneva holds out the key of the forest gate.
#include "world/home/genevas_hands.h"

namespace creek {

class KvCloseupGenevashands1 : public GenevasHands {
  public:
    explicit KvCloseupGenevashands1(Game& game)
        : GenevasHands(game, {.background = "images/kv_closeup_genevashands1_bg.jpg",
                              .emptied = "images/kv_closeup_genevashands1_key.jpg",
                              .emptiedSize = {460, 236},
                              .caption = 170,
                              .takenCaption = 171,
                              .slot = gateKeyTaken,
                              .item = gateKey}) {}
};

CREEK_SCENE("kv_closeup_genevashands1", KvCloseupGenevashands1);

}  // namespace creek
