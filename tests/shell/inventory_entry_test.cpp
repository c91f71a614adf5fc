/*
 * Checks how the text of an item entry is read: a trailing code, a trailing copy digit, and the
 * name left to show once these are cut. One table puts the same strings through four readers, so a
 * row shows where they agree and where they differ. A second test runs over the English item names
 * and checks lookup by full text.
 */
#include "shell/inventory_entry.h"

#include <gtest/gtest.h>

#include "shell/items.h"

namespace creek {
namespace {

using Kind = ItemCode::Kind;

TEST(InventoryEntry, CodesCopyDigitsAndShownNames) {
    // The ending decides the kind: *n* is a superItem, *n$* a statefulSuperItem, and *n$ with no
    // closing star a statefulIcon. The badge follows the closing star rather than a valid code, so
    // "odd *x*" has a badge but no code, while "plaster cast *14$" has a code but no badge.
    const struct {
        std::string_view entry;
        std::optional<ItemCode> code;
        bool badge;
        std::optional<int> copy;
        std::string_view shown;
    } cases[] = {
        {"hatchet", std::nullopt, false, std::nullopt, "hatchet"},
        {"bow and arrow *2*", ItemCode{Kind::superItem, 2}, true, std::nullopt, "bow and arrow"},
        {"bow and arrow", std::nullopt, false, std::nullopt, "bow and arrow"},
        {"field guide to poisonous mushrooms *1*", ItemCode{Kind::superItem, 1}, true, std::nullopt,
         "field guide to poisonous mushrooms"},
        {"geocache canister *3$*", ItemCode{Kind::statefulSuperItem, 3}, true, std::nullopt,
         "geocache canister"},
        {"golden wing *11$*", ItemCode{Kind::statefulSuperItem, 11}, true, std::nullopt, "golden wing"},
        {"old photograph *18$*", ItemCode{Kind::statefulSuperItem, 18}, true, std::nullopt, "old photograph"},
        {"plaster cast *14$", ItemCode{Kind::statefulIcon, 14}, false, std::nullopt, "plaster cast"},
        {"geocache tracker *15*", ItemCode{Kind::superItem, 15}, true, std::nullopt, "geocache tracker"},
        {"bottle cap 2", std::nullopt, false, 2, "bottle cap"},
        {"vase shard 4", std::nullopt, false, 4, "vase shard"},
        {"35mm camera", std::nullopt, false, std::nullopt, "35mm camera"},
        // Multi-byte names lose exactly the code or digit and the blank before it.
        {"折りたたまれた紙 *13*", ItemCode{Kind::superItem, 13}, true, std::nullopt, "折りたたまれた紙"},
        {"осколок вазы 3", std::nullopt, false, 3, "осколок вазы"},
        {"taxidermist’s key", std::nullopt, false, std::nullopt, "taxidermist’s key"},
        // Damaged entries read as plain and never throw.
        {"odd *x*", std::nullopt, true, std::nullopt, "odd"},
        {"odd $", std::nullopt, false, std::nullopt, "odd $"},
        {"*", std::nullopt, true, std::nullopt, ""},
        {"7", std::nullopt, false, std::nullopt, ""},
        {"", std::nullopt, false, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(readItemCode(c.entry), c.code);
        EXPECT_EQ(showsSuperItemBadge(c.entry), c.badge);
        // A digit counts as a copy number only at the end and after a name: "bottle cap 2" gives
        // 2, "35mm camera" gives none, and a lone "7" gives none although displayName still cuts
        // it away.
        EXPECT_EQ(readCopyDigit(c.entry), c.copy);
        EXPECT_EQ(displayName(c.entry), c.shown);
    }
}

TEST(InventoryEntry, EveryEnglishItemIsFoundAtItsOwnIndexAndShowsCleanly) {
    const auto* english = text::findLanguage("en");
    // Stops the test on null, because the next line dereferences the pointer.
    ASSERT_NE(english, nullptr);
    const auto& names = english->invnames;
    for (int item = 1; item <= itemCount; ++item) {
        const auto entry = names[static_cast<std::size_t>(item)];
        SCOPED_TRACE(entry);
        // Two items with identical text would fail here, since one lookup cannot return both
        // indices.
        EXPECT_EQ(itemIndexOf(entry, names), item);
        const auto shown = displayName(entry);
        EXPECT_FALSE(shown.empty());
        EXPECT_NE(shown.back(), ' ');
        EXPECT_EQ(shown.find('*'), std::string_view::npos);
    }
    // A code is part of the identity: the two bows are different items.
    EXPECT_EQ(itemIndexOf("bow and arrow *2*", names), brokenBowAndArrow);
    EXPECT_EQ(itemIndexOf("bow and arrow", names), bowAndArrow);
    // The match is exact, so one trailing blank is enough to miss.
    EXPECT_EQ(itemIndexOf("bow and arrow ", names), std::nullopt);
    EXPECT_EQ(itemIndexOf("", names), std::nullopt);
    EXPECT_EQ(readItemCode(names[catFood]), (ItemCode{Kind::superItem, 16}));
}

}  // namespace
}  // namespace creek
