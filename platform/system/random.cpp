/*
 * Steps a 64-bit xorshift state, seeded through a mixing function, and scales each output to a
 * whole number or a fraction.
 */
#include "platform/system/random.h"

#include <utility>

namespace platform {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    state_ = splitmix(seed);
    if (state_ == 0) state_ = 0x9E3779B97F4A7C15ull;  // xorshift never leaves 0
}

// xorshift64*
std::uint64_t Random::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

int Random::uniform(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    // Widened before subtracting, since hi - lo can overflow an int.
    auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // The high half of the 128-bit product lies in 0 to range - 1: for range 6, an output of 2^63
    // picks 3.
    auto pick = static_cast<std::uint64_t>((static_cast<unsigned __int128>(next()) * range) >> 64);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(pick));
}

double Random::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace platform
