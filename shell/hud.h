// The heads-up display: drawn over every scene in device pixels, measured from the screen edges and the safe
// area and scaled by retinaMultiplier. It holds the satchel with its bar, the menu, map, hint, back and close
// buttons, the two page arrows, the text band and the first super-item tutorial's layer.
//
// Seven mode operations slide the controls in and out for what the player is doing: game (play), menu
// (nothing shown: the front end and story sequences), journal (page arrows and close button), map (close
// button: the map, hint and tracker screens), pop-up (a super item's close-up is open), tutorial, and
// collapseSatchelItems (entering a close-up with an item selected).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "shell/hint_timer.h"
#include "shell/hud_layout.h"
#include "shell/inventory_update.h"
#include "shell/satchel.h"
#include "shell/text_band.h"
#include "shell/tutorial.h"

namespace creek {

class Game;

class Hud {
  public:
    // Builds every control into localGroup, out of sight; start-up inserts localGroup above the scenes.
    explicit Hud(Game& game);
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    platform::Ptr<platform::Group> localGroup;

    // Modes.
    void changeHUDtoGame();
    void changeHUDfromGameToMenu();
    void changeHUDfromGameToJournal();
    void changeHUDfromGameToMap();
    void changeHUDfromGameToInventoryPopUp();
    void changeHUDtoSuperItemTutorial();
    void collapseSatchelItems();
    void showBackButton();
    void hideBackButton();

    // The satchel and its bar.
    void raiseInventory();
    void lowerInventory();
    void setInventoryItems();
    void setInventoryName(const std::string& entry);
    void updateInventory(const InventoryItem& item, const InventoryMode& mode = {}, double delay = 0);
    void updateInventoryItemIcon(const std::string& entry);
    // What a tap on a satchel icon does; the first super-item tutorial calls it with its own flag.
    void selectItem(const platform::TouchEvent& event, bool fromTutorial = false);

    // The text band.
    void popText(int n);
    void clearText();
    std::optional<std::string> shownText() const;

    // The hint timer's tick.
    void decrementHint();
    // The first super-item tutorial.
    void doSuperItemTutuorial1();

    // Closes the open super-item pop-up: its cleanUp(), then the scene manager's fade. A two-sided pop-up
    // that goes while its flip tutorial shows releases the satchel (the tutorial shows again next time).
    void closeInventoryPop();
    // After a pop-up closes: the journal's mode over a journal page, else the game's.
    void changeHUDAfterInventoryPop();

    // The parts, for the scripted play and the tests.
    const HudLayout& layout() const { return layout_; }
    Satchel& satchel() { return *satchel_; }
    const Satchel& satchel() const { return *satchel_; }
    const TextBand& textBand() const { return *textBand_; }
    const HintTimer& hintTimer() const { return *hintTimer_; }
    const SuperItemTutorial& tutorial() const { return *tutorial_; }
    platform::Ptr<platform::Image> backButton, menuButton, mapButton, prevPageButton, nextPageButton,
        closeButton;

  private:
    void buildButtons();
    void cleanUpScene();
    void refreshPageArrows();
    // The journal page index, userSettings[6], read as a number (0 when it is none).
    int journalPage() const;
    void turnPage(bool towardsNext);
    void move(const platform::Ptr<platform::DisplayObject>& object, platform::Prop prop, float to,
              double time, double delay, platform::Ease ease);
    void slideIn(const platform::Ptr<platform::DisplayObject>& object, platform::Prop prop, float to);
    void slideOut(const platform::Ptr<platform::DisplayObject>& object, platform::Prop prop, float to,
                  double time, double delay = 0);
    void tuckPlayControls(double menuTime, double mapAndHintTime);
    void tuckPageControls(double time, double delay = 0);

    Game& game_;
    const HudLayout layout_;
    std::unique_ptr<SuperItemTutorial> tutorial_;
    std::unique_ptr<HintTimer> hintTimer_;
    std::unique_ptr<Satchel> satchel_;
    std::unique_ptr<TextBand> textBand_;
};

}  // namespace creek
