// The code stone, close: the folded paper's symbols fit its carving, and laid on it they read as a tune.
#include "world/kit/scene_kit.h"

namespace creek {

// Lets the folded paper be laid on a stone through a full-screen use spot. The slot
// paperOnCodeStone both ends the spot's use and decides whether build shows the paper, so it is
// still there on a later visit.
class KvCloseupCodestone : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_codestone_bg.jpg");
        auto paper = kit.overlay("images/kv_closeup_codestone_paper.jpg", {473, 250},
                                 kit.is(paperOnCodeStone), Size{854, 500});
        kit.useSpot(kit.shape(FullScreen{}), {.done = [&kit] { return kit.is(paperOnCodeStone); },
                                              .emptyHand = [this] { game.popText(95); },
                                              .accepts = {{.item = foldedPaper,
                                                           .hint = hintFindMusicCode,
                                                           .slot = paperOnCodeStone,
                                                           .then = [this, paper] {
                                                               // The picture was built from the slot as it stood on
                                                               // entry, when the paper was not yet laid, so it has
                                                               // to be revealed by hand here.
                                                               paper->alpha = 1;
                                                               game.playSFX("kv_sfx_place_codestonepaper");
                                                           }}}});
    }
};

CREEK_SCENE("kv_closeup_codestone", KvCloseupCodestone);

}  // namespace creek
