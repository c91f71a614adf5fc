// The arguments of updateInventory: what to change in the satchel and how.
//   updateInventory(catFood)                      append invnames[catFood]
//   updateInventory(entry, 0)                     remove the first equal entry, then close the bar
//   updateInventory(entry, 1)                     remove it, keeping the bar open on its page
//   updateInventory(entry, invnames[openedCan])   replace it in place by another entry
#pragma once

#include <string>
#include <string_view>

namespace creek {

// An item index (append) or an inventory entry (the other modes).
struct InventoryItem {
    InventoryItem(int itemIndex) : byIndex(true), index(itemIndex) {}
    InventoryItem(std::string_view inventoryEntry) : entry(inventoryEntry) {}
    InventoryItem(const std::string& inventoryEntry) : entry(inventoryEntry) {}
    InventoryItem(const char* inventoryEntry) : entry(inventoryEntry) {}

    bool isIndex() const { return byIndex; }
    bool byIndex = false;
    int index = 0;  // the item index when byIndex
    std::string entry;
};

struct InventoryMode {
    enum class Kind { append, remove, removeKeepPage, replace };

    InventoryMode() = default;
    // 0 removes, 1 removes and keeps the page; any other number appends, as no mode does.
    InventoryMode(int mode)
        : kind(mode == 0   ? Kind::remove
               : mode == 1 ? Kind::removeKeepPage
                           : Kind::append) {}
    InventoryMode(std::string_view replacementEntry) : kind(Kind::replace), replacement(replacementEntry) {}
    InventoryMode(const std::string& replacementEntry) : kind(Kind::replace), replacement(replacementEntry) {}
    InventoryMode(const char* replacementEntry) : kind(Kind::replace), replacement(replacementEntry) {}

    Kind kind = Kind::append;
    std::string replacement;  // the new entry of Kind::replace
};

}  // namespace creek
