// The last spread of the field guide. The folded paper covered with symbols lies on its right page: a tap
// anywhere on the journal opens it in a close-up, and the next tap puts it into the satchel.
#include "aids/journal_page.h"

namespace creek {

class JournalPage11 : public JournalPage {
  public:
    explicit JournalPage11(Game& game) : JournalPage(game, 11) {}

  private:
    void buildOverlays(SceneKit& kit) override {
        const bool taken = kit.is(journalPaperTaken);
        auto paper = kit.overlay("images/kv_mushroombook_foldedpaper.jpg", {699, 383}, !taken);
        auto closeUp = kit.overlay("images/kv_mushroombook_paperpop.jpg", {480, 260}, false);
        game.engine.display.setMask(*closeUp, "images/kv_mushroombook_paperpopmask.jpg");

        kit.spot(FullScreen{{1136, 726}}, [this, &kit, paper, closeUp] {
            if (kit.is(journalPaperTaken)) return false;
            if (!closeUpOpen_) {
                closeUpOpen_ = true;
                kit.oneShot([&kit, paper, closeUp](Done done) {
                    kit.game.playSFX("kv_sfx_open_foldedpaper");
                    closeUp->xScale = closeUp->yScale = 0.95f;
                    kit.to(paper, {{Prop::alpha, 0}}, {.time = 200});
                    kit.to(closeUp, {{Prop::alpha, 1}}, {.time = 200});
                    kit.to(closeUp, {{Prop::xScale, 1}, {Prop::yScale, 1}},
                           {.time = 800, .ease = Ease::outElastic, .onComplete = done});
                });
                return true;
            }
            closeUpOpen_ = false;
            kit.take({.slot = journalPaperTaken, .item = foldedPaper, .line = 94, .hide = closeUp});
            return true;
        });
    }

    bool closeUpOpen_ = false;
};

CREEK_SCENE("journal_page11", JournalPage11);

}  // namespace creek
