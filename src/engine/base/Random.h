// Seedable random numbers that are the same with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Tolva {

class Random {
public:
    explicit Random(uint64_t seed = 0) : state_(seed) {}

    // The one source of everything that affects play.
    static Random& Game();
    // For particles and other looks, so that changing an effect never changes a seeded game.
    static Random& Cosmetic();

    void Seed(uint64_t seed) { state_ = seed; }

    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Between(float min, float max);
    // From 0 up to but not including 1.
    double Unit();

    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t Next();

    uint64_t state_;
};

}  // namespace Tolva
