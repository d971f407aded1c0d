/*
 * Makes the raw sound of a note by looking its voice's name up in a table of functions. Each
 * function defined here gives one sample for each entry of `frequency`, so the caller sets the
 * note's length through that vector. Tonal voices are built from lists of numbers, while the noisy
 * ones draw from the caller's Random, so the order of draws shapes the result.
 */
#include "tools/packer/sound/Voices.h"

#include <array>
#include <functional>
#include <map>

#include "engine/base/Random.h"

namespace Tolva {
namespace {

using Voice = std::function<Samples(const SoundLayer&, const Samples& frequency, Random&)>;

// One sine wave of a tone, at `ratio` times the note's pitch.
struct Partial {
    float ratio;
    float gain;
    float damping;  // Extra decay over the note, on top of the layer's envelope.
};

Voice Partials(std::vector<Partial> partials) {
    return [partials](const SoundLayer&, const Samples& frequency, Random&) {
        Samples out(frequency.size());
        for (const Partial& partial : partials) {
            // A factor for each sample that adds up to exp(-damping) over the whole note, however
            // long it is: damping 2 ends at about 0.14 of the starting gain.
            const float falloff = std::exp(-partial.damping / static_cast<float>(out.size()));
            float gain = partial.gain;
            float phase = 0;
            for (size_t i = 0; i < out.size(); ++i, gain *= falloff) {
                const float increment = frequency[i] * partial.ratio / SampleRate;
                // A partial near or above half the sample rate would fold back as a false lower
                // tone, so it is muted. Its phase still advances, so it returns in step if the
                // pitch falls.
                if (increment < 0.4f) out[i] += gain * std::sin(Turn * phase);
                phase = std::fmod(phase + increment, 1.0f);
            }
        }
        return out;
    };
}

// Sawtooth waves at these (detuning ratio, starting phase, gain) summed.
Voice Sawteeth(std::vector<std::array<float, 3>> teeth) {
    return [teeth](const SoundLayer&, const Samples& frequency, Random&) {
        Samples out(frequency.size());
        // Each tooth is copied, because its phase advances while the captured list must start the
        // next note unchanged.
        for (auto [ratio, phase, gain] : teeth) {
            for (size_t i = 0; i < out.size(); ++i) {
                const float increment = frequency[i] * ratio / SampleRate;
                out[i] += gain * Sawtooth(phase, increment);
                phase = std::fmod(phase + increment, 1.0f);
            }
        }
        return out;
    };
}

Samples Noise(const SoundLayer&, const Samples& frequency, Random& random) {
    Samples out(frequency.size());
    for (float& sample : out) sample = random.Between(-1, 1);
    return out;
}

// Tiny bursts of noise; the pitch is how many come in a second.
Samples Crackle(const SoundLayer&, const Samples& frequency, Random& random) {
    Samples out(frequency.size());
    float burst = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        // The chance at each sample is pitch over sample rate, which averages to the pitch in
        // bursts a second.
        if (random.Unit() < frequency[i] / SampleRate) burst = random.Between(0.3f, 1);
        out[i] = burst * random.Between(-1, 1);
        // A full burst fades to 1e-4 in about 610 samples and is then cut to zero.
        burst = burst > 1e-4f ? burst * 0.985f : 0;
    }
    return out;
}

// The square is two sawteeth half a turn apart, one subtracted from the other. The triangle takes
// odd partials at about 1/n² with alternating signs. The transparent comparison lets a string_view
// be looked up directly.
const std::map<std::string, Voice, std::less<>> Voices{
    {"sine", Partials({{1, 1, 0}})},
    {"triangle", Partials({{1, 1, 0}, {3, -0.111f, 0}, {5, 0.04f, 0}, {7, -0.02f, 0}})},
    {"flute", Partials({{1, 1, 0}, {2, 0.3f, 0}, {3, 0.12f, 0}, {4, 0.03f, 0}})},
    {"pluck", Partials({{1, 1, 0}, {2, 0.55f, 2}, {3, 0.35f, 5}, {4, 0.2f, 8}, {5, 0.12f, 12}, {6, 0.08f, 18}})},
    {"marimba", Partials({{1, 1, 0}, {4, 0.35f, 12}, {9.9f, 0.1f, 40}})},
    {"bell", Partials({{1, 1, 0}, {1.003f, 0.3f, 0}, {2, 0.35f, 2}, {3.01f, 0.16f, 5}, {5.4f, 0.1f, 14}})},
    {"glass", Partials({{1, 1, 0}, {2.32f, 0.5f, 3}, {4.25f, 0.25f, 7}, {6.63f, 0.1f, 12}})},
    {"wood", Partials({{1, 1, 2}, {1.58f, 0.55f, 6}, {2.57f, 0.5f, 9}, {4.2f, 0.3f, 16}})},
    {"metal", Partials({{1, 1, 0}, {1.48f, 0.7f, 1}, {2.09f, 0.6f, 2}, {2.83f, 0.5f, 3}, {4.37f, 0.35f, 5}})},
    {"saw", Sawteeth({{1, 0.5f, 1}})},
    {"square", Sawteeth({{1, 0, 1}, {1, 0.5f, -1}})},
    {"brass", Sawteeth({{1, 0.5f, 1}, {1.004f, 0.2f, 0.6f}, {0.995f, 0.7f, 0.6f}})},
    {"noise", Noise},
    {"crackle", Crackle},
    {"say", Babble},
};

}  // namespace

bool IsVoice(std::string_view name) {
    return Voices.contains(name);
}

// Throws std::out_of_range for an unknown name, so ask IsVoice first.
Samples PlayVoice(const SoundLayer& layer, const Samples& frequency, Random& random) {
    return Voices.at(layer.voice)(layer, frequency, random);
}

}  // namespace Tolva
