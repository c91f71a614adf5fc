/*
 * Takes inventory entries apart by their last bytes and their first "*". The code reader and the
 * name cutter work independently on the full entry, while itemIndexOf compares it whole, so a name
 * already stripped of its code will not find the coded entry.
 */
#include "shell/inventory_entry.h"

#include <charconv>

namespace creek {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The entry up to the blank before its code, which starts at the first "*".
std::string_view cutAtCode(std::string_view entry) {
    const auto star = entry.find('*');
    if (star == std::string_view::npos) return entry;
    // An entry starting with "*" gives an empty name; without this test star - 1 would wrap round
    // and keep the whole entry.
    return entry.substr(0, star == 0 ? 0 : star - 1);
}

}  // namespace

std::optional<ItemCode> readItemCode(std::string_view entry) {
    ItemCode::Kind kind;
    char numberEnd;
    // Must be tested before the plain "*": with "*" as the end mark, "*3$*" would yield "3$",
    // which fails the number check below.
    if (entry.ends_with("$*")) {
        kind = ItemCode::Kind::statefulSuperItem;
        numberEnd = '$';
    } else if (entry.ends_with('$')) {
        kind = ItemCode::Kind::statefulIcon;
        numberEnd = '$';
    } else if (entry.ends_with('*')) {
        kind = ItemCode::Kind::superItem;
        numberEnd = '*';
    } else {
        return std::nullopt;
    }
    const auto star = entry.find('*');
    if (star == std::string_view::npos) return std::nullopt;
    const auto end = entry.find(numberEnd, star + 1);
    if (end == std::string_view::npos) return std::nullopt;
    const auto digits = entry.substr(star + 1, end - star - 1);
    int number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars accepts a minus sign and stops quietly at a stray character, hence the tests on
    // the first byte and on the end pointer. A number too large for int also gives nullopt.
    if (digits.empty() || !isDigit(digits.front()) || result.ec != std::errc() ||
        result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return ItemCode{kind, number};
}

std::optional<int> readCopyDigit(std::string_view entry) {
    if (entry.size() < 2 || !isDigit(entry.back()) || entry[entry.size() - 2] != ' ') return std::nullopt;
    return entry.back() - '0';
}

std::string_view displayName(std::string_view entry) {
    std::string_view name = entry;
    if (name.ends_with('*')) name = cutAtCode(name);  // " *N*" or " *N$*"
    if (name.ends_with('$')) name = cutAtCode(name);  // " *N$"
    if (!name.empty() && isDigit(name.back())) name.remove_suffix(name.size() < 2 ? name.size() : 2);
    return name;
}

std::optional<int> itemIndexOf(std::string_view entry, const text::ItemNameTable& invnames) {
    for (std::size_t i = 1; i <= invnames.size(); ++i)
        if (invnames[i] == entry) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace creek
