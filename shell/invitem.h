// Satchel icons: the small group that draws one inventory entry in the satchel bar.
//
// Every icon keeps the same children, whatever its art, because the bar and the selection find them by
// place: 1 the item's art, 2 the highlight, 3 the super-item badge, then any further art of a stateful icon,
// and last the hit area, an invisible hit-testable rectangle whose name is the entry. Every touch on the hit
// area goes to the heads-up display's selectItem and stops there.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "text/text_tables.h"

namespace creek {

class Game;

class ItemIcon {
  public:
    virtual ~ItemIcon();
    ItemIcon(const ItemIcon&) = delete;
    ItemIcon& operator=(const ItemIcon&) = delete;

    platform::Ptr<platform::Group> group;  // origin at the icon's centre

    const std::string& entry() const { return entry_; }
    platform::DisplayObject& art() const { return *group->child(0); }
    platform::DisplayObject& highlight() const { return *group->child(1); }
    platform::DisplayObject& badge() const { return *group->child(2); }
    platform::DisplayObject& hitArea() const { return *group->children().back(); }

    // Icons drawn from gameData (entries coded "$" or "$*").
    virtual bool isStateful() const { return false; }
    // Stops what the icon started (only the geocache canister's glow has anything to stop).
    virtual void cleanUp() {}
    // Redraws a stateful icon from gameData; false for the icons that offer no redraw.
    virtual bool offersUpdateIcon() const { return false; }
    virtual void updateIcon() {}

  protected:
    ItemIcon(Game& game, std::string entry);
    // The highlight and the badge, children 2 and 3, after the art.
    void addHighlightAndBadge();
    // The hit area, the last child.
    void addHitArea();

    Game& game_;
    std::string entry_;
    // Callbacks of the icon's own motions test this, since the icon may be thrown away before they run.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The plain icon: the item's frame of the satchel icon sheet.
class PlainItemIcon : public ItemIcon {
  public:
    PlainItemIcon(Game& game, std::string entry);
};

// The icon sheet frame of an entry: the first item index whose name equals it exactly, code included; 1 when
// none does.
int plainIconFrame(const text::ItemNameTable& invnames, std::string_view entry);

// Builds the icon of an entry: the stateful icon module of its "$" code, else the plain icon.
std::unique_ptr<ItemIcon> newItemIcon(Game& game, const std::string& entry);

}  // namespace creek
