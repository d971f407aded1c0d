/*
 * Steps a 64-bit state and mixes it into the next number, from which the ranges and fractions are
 * made. Game and Cosmetic are separate sources, so drawing from one leaves the other's sequence
 * alone.
 */
#include "engine/base/Random.h"

namespace Tolva {

Random& Random::Game() {
    static Random source;
    return source;
}

Random& Random::Cosmetic() {
    static Random source;
    return source;
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits, since max - min can exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Between(float min, float max) {
    return min + (max - min) * static_cast<float>(Unit());
}

double Random::Unit() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

}  // namespace Tolva
