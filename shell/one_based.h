// Arrays and lists numbered from 1, as the game numbers its slots, settings, hints and satchel places.
// An index outside the range is a programming error and throws, like the text tables.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace creek {

namespace detail {
inline std::size_t checkedIndex(int index, std::size_t size) {
    if (index < 1 || static_cast<std::size_t>(index) > size) throw std::out_of_range("1-based index");
    return static_cast<std::size_t>(index - 1);
}
}  // namespace detail

template <typename T, std::size_t Count>
class OneBasedArray {
  public:
    T& operator[](int index) { return values_[detail::checkedIndex(index, Count)]; }
    const T& operator[](int index) const { return values_[detail::checkedIndex(index, Count)]; }
    static constexpr int size() { return static_cast<int>(Count); }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    bool operator==(const OneBasedArray&) const = default;

  private:
    std::array<T, Count> values_{};
};

template <typename T>
class OneBasedList {
  public:
    OneBasedList() = default;
    OneBasedList(std::initializer_list<T> values) : values_(values) {}
    explicit OneBasedList(std::vector<T> values) : values_(std::move(values)) {}

    T& operator[](int index) { return values_[detail::checkedIndex(index, values_.size())]; }
    const T& operator[](int index) const { return values_[detail::checkedIndex(index, values_.size())]; }
    int size() const { return static_cast<int>(values_.size()); }
    bool empty() const { return values_.empty(); }

    void push_back(T value) { values_.push_back(std::move(value)); }
    void clear() { values_.clear(); }
    void assign(std::size_t count, const T& value) { values_.assign(count, value); }
    // Removes the entry at `index` (1-based); the entries after it move up.
    void erase(int index) { values_.erase(values_.begin() + detail::checkedIndex(index, values_.size())); }
    // The place (1-based) of the first entry equal to `value`, 0 when there is none.
    template <typename U>
    int find(const U& value) const {
        const auto found = std::find(values_.begin(), values_.end(), value);
        return found == values_.end() ? 0 : static_cast<int>(found - values_.begin()) + 1;
    }
    template <typename U>
    bool contains(const U& value) const {
        return find(value) != 0;
    }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    const std::vector<T>& values() const { return values_; }

    bool operator==(const OneBasedList&) const = default;

  private:
    std::vector<T> values_;
};

}  // namespace creek
