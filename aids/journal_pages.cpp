// Spreads 1 to 10 of the field guide (journal_page1 to journal_page10). Their content is art only; beside
// the right page shows a fragment of the folded paper that lies in spread 11, until the player takes it.
#include <string>

#include "aids/journal_page.h"

namespace creek {

namespace {

class FragmentPage : public JournalPage {
  public:
    FragmentPage(Game& game, int number) : JournalPage(game, number), number_(number) {}

  private:
    void buildOverlays(SceneKit& kit) override {
        kit.overlay("images/kv_mushroombook_paperfragment.jpg", {898, 433}, !kit.is(journalPaperTaken));
    }

    // Turning from spread 10 onto spread 11 uncovers the right page with the paper still on it.
    std::string revealedRightArt(const std::string& pageId) const override {
        if (number_ == 10 && !game.gameData[journalPaperTaken].boolean())
            return "images/kv_mushroombook_" + pageId + "_right_b.jpg";
        return JournalPage::revealedRightArt(pageId);
    }

    const int number_;
};

[[maybe_unused]] const bool fragmentPagesRegistered = [] {
    for (int number = 1; number <= 10; ++number) {
        SceneRegistry::instance().add("journal_page" + std::to_string(number), [number](Game& game) {
            return std::make_unique<FragmentPage>(game, number);
        });
    }
    return true;
}();

}  // namespace

}  // namespace creek
