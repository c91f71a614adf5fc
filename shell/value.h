// A saved value: a boolean, a number or a text, the three kinds of value the save files hold.
//
// Reading rule: a reader asks for the kind it expects, and a value of another kind reads as that kind's
// neutral value: boolean() is false, number() and integer() are 0, text() is "". `if (gameData[fireLit])`
// is true only for the boolean true; `gameData[castImprint1] == 3` only for the number 3. So a slot that
// holds the wrong kind (a damaged file, a slip in a scene) can never pass for a set flag or a real number.
// The loads also keep every slot's kind (see save_files.h), so in play the wrong kind does not occur.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace creek {

// Plain numbers; bool and characters are not numbers here.
template <typename T>
concept SavedNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                      !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                      !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

class Value {
  public:
    enum class Kind { boolean, number, text };

    Value() = default;  // false
    Value(bool flag) : value_(flag) {}
    template <SavedNumber T>
    Value(T number) : value_(static_cast<double>(number)) {}
    Value(std::string text) : value_(std::move(text)) {}
    Value(std::string_view text) : value_(std::string(text)) {}
    Value(const char* text) : value_(std::string(text)) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isBoolean() const { return kind() == Kind::boolean; }
    bool isNumber() const { return kind() == Kind::number; }
    bool isText() const { return kind() == Kind::text; }

    bool boolean() const { return isBoolean() && std::get<bool>(value_); }
    double number() const { return isNumber() ? std::get<double>(value_) : 0.0; }
    // The number cut to a whole number (slots and indices hold whole numbers); 0 when it is not a number or
    // does not fit an int.
    int integer() const;
    const std::string& text() const;

    explicit operator bool() const { return boolean(); }

    bool operator==(const Value& other) const = default;
    bool operator==(bool flag) const { return isBoolean() && std::get<bool>(value_) == flag; }
    template <SavedNumber T>
    bool operator==(T number) const {
        return isNumber() && std::get<double>(value_) == static_cast<double>(number);
    }
    bool operator==(std::string_view text) const { return isText() && std::get<std::string>(value_) == text; }
    bool operator==(const std::string& text) const { return *this == std::string_view(text); }
    bool operator==(const char* text) const { return *this == std::string_view(text); }

    // The value as a save file writes it: "true"/"false", the number by formatNumber, a text as it is.
    std::string toString() const;

    // A save-file line read as a value of `kind`: "true"/"false" for a boolean, a number by parseNumber, any
    // line for a text. nullopt when the line is not a value of that kind.
    static std::optional<Value> parse(std::string_view line, Kind kind);

  private:
    std::variant<bool, double, std::string> value_{false};
};

// Decimal, at most 14 significant digits, no trailing zeros, whole numbers without a point:
// 0.5, 600000, 0.43103448275862 for 200 / 464.
std::string formatNumber(double number);

// A finite decimal number, blanks around it allowed (the files may have been edited by hand); nullopt for
// anything else, such as "true", "", "1x", "nan" or "inf".
std::optional<double> parseNumber(std::string_view text);

}  // namespace creek
