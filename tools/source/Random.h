#pragma once

#include <cstdint>

namespace packer {

/// A generator (SplitMix64) that gives the same numbers everywhere, so that assets are reproducible.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    double between(double low, double high) {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return low + (high - low) * static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

private:
    uint64_t state_;
};

}  // namespace packer
