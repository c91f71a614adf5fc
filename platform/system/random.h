// A seedable random source: the same seed gives the same game.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    // A uniform whole number from lo to hi, both included.
    int uniform(int lo, int hi);
    // A uniform number in [0, 1).
    double unit();

private:
    std::uint64_t state_ = 0;
    std::uint64_t next();
};

}  // namespace platform
