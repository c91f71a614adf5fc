// Inventory entries: an item's name as `invnames` holds it, possibly ending in a code or a copy digit.
//   "hatchet"                  plain item
//   "bow and arrow *2*"        super item 2: badge, selecting it opens inventorypop_2
//   "geocache canister *3$*"   super item 3 with the stateful icon invitem_special_3
//   "plaster cast *14$"        stateful icon invitem_special_14 only: no badge, plain selection
//   "bottle cap 2"             copy digit: only the shown name changes
// Everything here works on bytes: codes and copy digits are single bytes after one blank, so a name in a
// script of multi-byte characters is never cut inside a character.
#pragma once

#include <optional>
#include <string_view>

#include "text/text_tables.h"

namespace creek {

struct ItemCode {
    enum class Kind {
        superItem,          // " *N*"
        statefulSuperItem,  // " *N$*"
        statefulIcon,       // " *N$"
    };
    Kind kind;
    int number;  // N

    bool opensPopUp() const { return kind != Kind::statefulIcon; }
    bool hasStatefulIcon() const { return kind != Kind::superItem; }
    bool operator==(const ItemCode&) const = default;
};

// The code at the end of an entry; nullopt for a plain entry (or one whose code has no number).
std::optional<ItemCode> readItemCode(std::string_view entry);

// The super-item badge is shown exactly when the entry ends with "*".
inline bool showsSuperItemBadge(std::string_view entry) { return entry.ends_with('*'); }

// The copy digit of an entry that ends in a blank and one digit ("bottle cap 2" gives 2); nullopt otherwise.
std::optional<int> readCopyDigit(std::string_view entry);

// The name shown to the player: the entry without its code or copy digit and the blank before it.
std::string_view displayName(std::string_view entry);

// The item index of an entry: the first i whose invnames[i] equals it exactly, code included.
std::optional<int> itemIndexOf(std::string_view entry, const text::ItemNameTable& invnames);

}  // namespace creek
