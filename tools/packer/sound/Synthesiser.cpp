/*
 * Renders a recipe into samples and converts them to and from WAV. Each note gets a pitch curve, a
 * voice, filters and an envelope, is scaled to a peak of 1 and is mixed in at its own time; echo
 * and reverb then work on the whole mix. The final gain aims at a loudness but yields to a peak
 * ceiling, and LevelProblem tells when that left the sound off its level. One Random runs through
 * the layers in order, so a change to one layer can alter the noise and scatter of those after it.
 */
#include "tools/packer/sound/Synthesiser.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/base/Faults.h"
#include "engine/base/Random.h"
#include "tools/packer/sound/Voices.h"

namespace Tolva {
namespace {

constexpr double LoudnessWindow = 0.15;  // Roughly the time over which the ear adds up.
constexpr float ReleaseShare = 0.15f;
// About -54 dB. Synthesise trims the tail below it after the final gain, so the limit refers to
// the finished level.
constexpr float Inaudible = 0.002f;

void MixInto(Samples& mix, const Samples& part, size_t start, float gain) {
    // Grows the mix but never shortens it; the new samples are 0, so parts may arrive in any
    // order.
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

float Envelope(const SoundLayer& layer, float seconds) {
    // Stays at 1 until the last 15% of the note, then falls in a straight line to 0. With length
    // 0.2 the fall starts at 0.17 seconds and is at half by 0.185.
    const float release = std::min(1.0f, (1 - seconds / layer.length) / ReleaseShare);
    if (seconds < layer.attack) return release * std::pow(seconds / layer.attack, 2.0f);
    // Speech does not decay, or its later syllables would be quieter than the first. For other
    // voices decay is relative to length: 4 leaves e^-4, about 0.018, by the end, before the
    // release.
    const float decay = layer.voice == "say" ? 0 : layer.decay;
    return release * std::exp(-decay * (seconds - layer.attack) / (layer.length - layer.attack));
}

// Scaled to a peak of 1, so that a layer's gain means the same whatever its voice and filters.
Samples PlayNote(const SoundLayer& layer, const Glide& pitch, float ratio, Random& random) {
    Samples frequency(SampleCount(layer.length));
    for (size_t i = 0; i < frequency.size(); ++i) {
        const float seconds = static_cast<float>(i) / SampleRate;
        const float vibrato = layer.vibrato * std::sin(Turn * layer.wobble * seconds);
        frequency[i] = pitch.At(seconds / layer.length) * ratio * FromSemitones(vibrato);
    }

    Samples note = PlayVoice(layer, frequency, random);
    SweepFilter low, high, band;
    float tremoloPhase = 0;
    for (size_t i = 0; i < note.size(); ++i) {
        const float seconds = static_cast<float>(i) / SampleRate;
        const float progress = seconds / layer.length;
        float sample = note[i];
        // Drive comes before the filters, so they also shape the overtones it adds.
        if (layer.drive > 0) sample = std::tanh(sample * (1 + layer.drive));
        if (layer.low) sample = low.Step(sample, layer.low.At(progress), layer.q).low;
        if (layer.high) sample = high.Step(sample, layer.high.At(progress), layer.q).high;
        if (layer.band) sample = band.Step(sample, layer.band.At(progress), layer.q).band;
        // The phase is summed because the rate may glide. Without tremolo it stays 0 and the
        // factor below is 1; with it the factor swings between 1 and 0.1.
        if (layer.tremolo) tremoloPhase += Turn * layer.tremolo.At(progress) / SampleRate;
        note[i] = sample * Envelope(layer, seconds) * (0.55f + 0.45f * std::cos(tremoloPhase));
    }
    if (const float peak = PeakOf(note); peak > 0) Amplify(note, 1 / peak);
    return note;
}

void PlayLayer(const SoundLayer& layer, float transpose, Samples& mix, Random& random) {
    int played = 0;
    // The count is cut to a whole number, so a repeat of 2.7 plays two rounds.
    for (int round = 0; round < static_cast<int>(layer.repeat); ++round) {
        for (const Glide& pitch : layer.pitch) {
            const float semitones = transpose + layer.rise * round + random.Between(-layer.scatter, layer.scatter);
            // The first note is never late, so the layer starts on time, and a delay under one
            // step keeps the notes in order.
            const float lateness = layer.scatter > 0 && played > 0 ? random.Between(0, 0.8f) : 0;
            // `played` runs on across rounds: two notes, repeat 2, step 0.1 and fade 0.5 start at
            // 0, 0.1, 0.2 and 0.3 with gains 1, 0.5, 0.25 and 0.125. Rise counts whole rounds
            // instead.
            MixInto(mix, PlayNote(layer, pitch, FromSemitones(semitones), random),
                    SampleCount(layer.at + layer.step * (played + lateness)),
                    layer.gain * std::pow(layer.fade, static_cast<float>(played)));
            ++played;
        }
    }
}

void AddEcho(Samples& samples, float delay) {
    const size_t gap = SampleCount(delay);
    samples.resize(samples.size() + 4 * gap);
    // Running forward in place feeds each echo into the next: 0.3, 0.09, 0.027, 0.0081. The four
    // added gaps hold these.
    for (size_t i = gap; i < samples.size(); ++i) samples[i] += 0.3f * samples[i - gap];
}

// Damped comb filters side by side, smeared by two all-pass filters.
void AddReverb(Samples& samples, float amount) {
    samples.resize(samples.size() + SampleCount(1.5));
    Samples room(samples.size());
    // The gaps, about 25 to 42 ms, share no common factor, so the repeats of different lines
    // seldom coincide.
    for (size_t gap : {1123, 1277, 1427, 1559, 1693, 1831}) {
        Samples line(gap);
        float damped = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // A ring buffer: the cell holds what was written `gap` samples ago and must be read
            // before it is replaced. The lerp dulls each pass, and 0.8 makes the ringing die away.
            float& cell = line[i % gap];
            room[i] += cell / 6;
            damped = std::lerp(damped, cell, 0.65f);
            cell = samples[i] + 0.8f * damped;
        }
    }
    for (size_t gap : {223, 557}) {
        Samples line(gap);
        for (size_t i = 0; i < room.size(); ++i) {
            const float delayed = line[i % gap];
            // Feeding back 0.5 and subtracting 0.5 of the stored value leaves the strength of each
            // frequency alone and spreads it in time.
            line[i % gap] = room[i] + 0.5f * delayed;
            room[i] = delayed - 0.5f * line[i % gap];
        }
    }
    MixInto(samples, room, 0, amount);
}

// Bass counts for less and treble for more, as they do to the ear.
float Loudness(const Samples& samples) {
    const size_t window = SampleCount(LoudnessWindow);
    Samples power(samples.size());
    SweepFilter bass, treble;
    // Double, because adding and subtracting over a long sound would build up rounding errors in a
    // float.
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float weighted = bass.Step(samples[i], 90, 0.6f).high + 0.7f * treble.Step(samples[i], 1800, 0.6f).high;
        power[i] = weighted * weighted;
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Dividing by the full window makes short sounds count as quieter: a steady tone of 0.075
    // seconds measures 3 dB under a long one.
    return static_cast<float>(std::sqrt(loudest / window));
}

float ToDecibels(float amplitude) {
    // The floor gives silence -120 dB rather than minus infinity.
    return 20 * std::log10(std::max(amplitude, 1e-6f));
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    // Negative samples wrap when converted to size_t, and their low two bytes are the 16-bit
    // pattern: -2 becomes FE FF.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
    Random random;
    Samples mix;
    for (const SoundLayer& layer : recipe.layers) PlayLayer(layer, recipe.transpose, mix, random);
    // Echo comes first, so that the reverb also covers the repeats.
    if (recipe.echo > 0) AddEcho(mix, recipe.echo);
    if (recipe.reverb > 0) AddReverb(mix, recipe.reverb);

    const float loudness = Loudness(mix);
    // Must precede the division below; a recipe without layers ends here too.
    Require(loudness > 0, "the sound '{}' is silent: give it a layer", recipe.name);
    // The smaller gain wins. If that is the peak's, the sound stays under its level.
    Amplify(mix, std::min(FromDecibels(CommonLoudness + recipe.level) / loudness, PeakCeiling / PeakOf(mix)));
    while (!mix.empty() && std::abs(mix.back()) < Inaudible) mix.pop_back();
    return mix;
}

SoundLevels Measure(const Samples& samples) {
    return {ToDecibels(PeakOf(samples)), ToDecibels(Loudness(samples))};
}

// An empty result means that the level is right.
std::string LevelProblem(const Recipe& recipe, const SoundLevels& levels) {
    if (levels.peak >= 0) return fmt::format("the sound '{}' clips: its peak is {:.1f} dB", recipe.name, levels.peak);
    const float off = levels.loudness - (CommonLoudness + recipe.level);
    if (std::abs(off) <= LoudnessTolerance) return {};
    return fmt::format("the sound '{}' is {:.1f} dB {} its level {}{}", recipe.name, std::abs(off),
                       off < 0 ? "under" : "over", recipe.level,
                       off < 0 ? ": a sharp peak holds it down, so soften its attack or lower its level" : "");
}

Samples DecodeWav(std::string_view file) {
    constexpr size_t Header = 44;
    // Accepts the fixed layout of EncodeWav, with "data" at byte 36, and does not look for other
    // chunks. The channel count is not read, so samples come back in stored order.
    Require(file.size() >= Header && file.starts_with("RIFF") && file.substr(36, 4) == "data",
            "not a WAV file that the packer wrote");
    Samples samples((file.size() - Header) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto low = static_cast<uint8_t>(file[Header + 2 * i]);
        const auto high = static_cast<uint8_t>(file[Header + 2 * i + 1]);
        // The cast restores the sign: bytes FE FF make 65534, then -2.
        samples[i] = static_cast<float>(static_cast<int16_t>(low | high << 8)) / 32767;
    }
    return samples;
}

// Samples must lie within -1 to 1, since larger ones would wrap in 16 bits. With several channels
// they must already be interleaved.
std::string EncodeWav(const Samples& samples, int channels) {
    constexpr int SampleBytes = 2;
    constexpr int FormatBytes = 16;
    constexpr int IntegerFormat = 1;
    std::string body = "WAVEfmt ";
    AppendLittleEndian(body, FormatBytes, 4);
    AppendLittleEndian(body, IntegerFormat, 2);
    AppendLittleEndian(body, channels, 2);
    AppendLittleEndian(body, SampleRate, 4);
    AppendLittleEndian(body, static_cast<size_t>(SampleRate) * channels * SampleBytes, 4);
    AppendLittleEndian(body, static_cast<size_t>(channels) * SampleBytes, 2);
    AppendLittleEndian(body, static_cast<size_t>(SampleBytes) * 8, 2);
    body += "data";
    AppendLittleEndian(body, samples.size() * SampleBytes, 4);
    for (float sample : samples) AppendLittleEndian(body, std::lround(sample * 32767), SampleBytes);

    std::string file = "RIFF";
    // The size covers all that follows it, so the body is built first: 100 mono samples make a
    // body of 36 + 200 = 236 bytes and a file of 244.
    AppendLittleEndian(file, body.size(), 4);
    return file + body;
}

}  // namespace Tolva
