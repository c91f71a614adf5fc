// The satchel and its bar: the two-frame button at the bottom-left that opens and closes a strip of item
// icons, six to a page, with page arrows and the selected item's name above the icons; and updateInventory,
// the one way scenes and pop-ups add, remove and change items.
//
// The bar is moved as a whole: lowered below the screen, or raised to sit on the bottom inset. Opening it
// rebuilds the icons from `inv` and shows page 0; an add shows the last page and pops the new icon in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "shell/hud_layout.h"
#include "shell/inventory_update.h"
#include "shell/invitem.h"

namespace creek {

class Game;

class Satchel {
  public:
    // Builds the satchel button and then the bar into `parent`, in that order (the bar draws over it). The
    // map and hint buttons rise and tuck with the bar.
    Satchel(Game& game, const HudLayout& layout, platform::Group& parent,
            platform::Ptr<platform::DisplayObject> mapButton,
            platform::Ptr<platform::DisplayObject> hintButton);

    platform::Ptr<platform::Sprite> button;         // frame 1 closed, frame 2 open
    platform::Ptr<platform::Group> inventoryGroup;  // the bar
    platform::Ptr<platform::Image> background, insetFill;
    platform::Ptr<platform::Group> iconsGroup, nameLabel;
    platform::Ptr<platform::Image> nextArrow, prevArrow;

    bool isOpen() const { return button->frame() == 2; }
    const std::vector<std::unique_ptr<ItemIcon>>& icons() const { return icons_; }
    // The icon whose hit area is `hitArea`, or nullptr.
    ItemIcon* iconOfHitArea(const platform::DisplayObject* hitArea) const;

    void raiseInventory();
    void lowerInventory();
    void setInventoryItems();
    void setInventoryName(const std::string& entry);
    // currentInv becomes "", every highlight goes off and the name fades out; an open pop-up stays.
    void deselect();
    // Lights one icon's highlight and no other (nullptr: none).
    void highlightOnly(const ItemIcon* icon);
    // Moves `count` pages towards the next (or previous) page when there is one that way, then deselects.
    void pageStep(int count, bool towardsNext);
    void updateInventory(const InventoryItem& item, const InventoryMode& mode, double delay);
    void updateInventoryItemIcon(const std::string& entry);

    // The map and hint buttons behind the satchel: tucked by closing the bar, by collapseSatchelItems and by
    // the pop-up mode; the hint button takes a tap only while raised since.
    void tuckAidButtons();
    bool hintButtonRaised() const { return hintRaised_; }

  private:
    void buildButton(platform::Group& parent);
    void buildBar(platform::Group& parent);
    void cleanUpStatefulIcons();
    void shiftIcons(float dx);
    // Shows the icons inside the bar's window, hides the others, and sets the page arrows.
    void applyWindow();
    void popIn(ItemIcon& icon);
    void redrawAfterAdd();
    void redrawKeepingPage(int page);
    // The page the bar shows now (0 = the first).
    int shownPage() const;
    void redrawChanged(int slot);

    Game& game_;
    const HudLayout& layout_;
    platform::Ptr<platform::DisplayObject> map_, hint_;
    std::vector<std::unique_ptr<ItemIcon>> icons_;
    platform::TransitionId labelFade_ = 0;
    bool hintRaised_ = false;
};

}  // namespace creek
