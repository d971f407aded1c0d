// Sample buffers and the small building blocks that the synthesiser's parts share.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Tolva {

using Samples = std::vector<float>;

constexpr int SampleRate = 44100;
constexpr float Turn = 2 * std::numbers::pi_v<float>;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

inline float PeakOf(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

// A state-variable filter, which stays stable while its frequency sweeps.
class SweepFilter {
public:
    struct Output {
        float low, band, high;
    };

    Output Step(float input, float frequency, float q) {
        const float g = std::tan(Turn / 2 * std::min(frequency / SampleRate, 0.45f));
        const float high = (input - (1 / q + g) * first_ - second_) / (1 + g * (g + 1 / q));
        const float band = g * high + first_;
        const float low = g * band + second_;
        first_ = g * high + band;
        second_ = g * band + low;
        return {low, band / q, high};
    }

private:
    float first_ = 0;
    float second_ = 0;
};

// A sawtooth at `phase` (0 to 1) with its jump rounded off, so that high notes do not alias.
inline float Sawtooth(float phase, float increment) {
    float value = 2 * phase - 1;
    if (phase < increment) value += std::pow(1 - phase / increment, 2.0f);
    if (phase > 1 - increment) value -= std::pow(1 + (phase - 1) / increment, 2.0f);
    return value;
}

}  // namespace Tolva
