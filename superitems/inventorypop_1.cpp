// The field guide's cover. Tapping it opens the guide as the journal; from then on the satchel opens the
// journal directly when the guide is selected.
#include "superitems/popup_frame.h"

namespace creek::superitems {

class Inventorypop1 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        auto cover = image(*view, "images/kv_superitem_guidebook.jpg", {0, -100}, Size{640, 608},
                           "images/kv_superitem_guidebook_mask.jpg");
        cover->xScale = cover->yScale = 0.9f;
        // Whatever is selected, a tap opens the guide.
        tapArea(*view, wideArea, {}, [this] { openJournal(); });
    }

  private:
    void openJournal() {
        // The page the journal last showed; a settings file damaged by hand may name none.
        const auto& setting = game.userSettings[journalPageIndex];
        const auto number =
            setting.isNumber() ? std::optional<double>(setting.number()) : parseNumber(setting.text());
        const int page = number ? static_cast<int>(*number) : 0;
        if (page < 1 || page > game.unlockedJournalPages.size()) return;

        set(fieldGuideOpened);
        game.hud.lowerInventory();
        game.playSFX("sfx_singlepageturn");
        if (auto* scene = game.director.currentScene(); scene && scene->hasCleanUp()) scene->cleanUp();
        game.director.changeScene("journal_" + game.unlockedJournalPages[page], "fade");
        game.hud.changeHUDfromGameToJournal();
        cleanUp();
        game.director.hideInventoryPop();
    }
};

CREEK_SCENE("inventorypop_1", Inventorypop1);

}  // namespace creek::superitems
