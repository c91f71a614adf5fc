/*
 * Turns saved values into save-file text and back, and reads them as whole numbers or text without
 * failing on a wrong kind. toString() and parse() rely on formatNumber() and parseNumber() for
 * numbers; since 14 digits are written, a number with more comes back rounded.
 */
#include "shell/value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace creek {

int Value::integer() const {
    const double whole = std::trunc(number());
    // Written as a negated range test so that NaN, which fails every comparison, also gives 0.
    // Cutting comes first: 3.9 gives 3 and -3.9 gives -3.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(whole);
}

const std::string& Value::text() const {
    // The result is a reference, so the empty text must outlive the call.
    static const std::string none;
    return isText() ? std::get<std::string>(value_) : none;
}

std::string Value::toString() const {
    switch (kind()) {
        case Kind::boolean:
            return std::get<bool>(value_) ? "true" : "false";
        case Kind::number:
            return formatNumber(std::get<double>(value_));
        case Kind::text:
            break;
    }
    return std::get<std::string>(value_);
}

std::optional<Value> Value::parse(std::string_view line, Kind kind) {
    switch (kind) {
        // Booleans must match exactly: "true " with a blank is refused, though " 5 " passes as a
        // number.
        case Kind::boolean:
            if (line == "true") return Value(true);
            if (line == "false") return Value(false);
            return std::nullopt;
        case Kind::number:
            if (auto number = parseNumber(line)) return Value(*number);
            return std::nullopt;
        case Kind::text:
            break;
    }
    return Value(line);
}

std::string formatNumber(double number) {
    if (number == 0) number = 0;  // no "-0"
    char buffer[64];
    // The longest result, with sign, 14 digits, point and exponent, stays far below 64 characters,
    // so the error code needs no check. From 1e14 up the form has an exponent, "1e+14", which
    // parseNumber() reads back.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 14);
    return std::string(buffer, result.ptr);
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.front() == '+') {  // "+5" is a number, "+-5" is not
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    double number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so "1x" fails the end test; it
    // accepts "inf" and "nan", which isfinite refuses. A lone "+" arrives here empty and fails
    // too.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace creek
