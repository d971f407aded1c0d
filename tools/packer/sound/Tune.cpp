/*
 * Turns ABC notation into a looping Ogg Vorbis file and measures such files. RenderTune works out
 * the loop's length from the notation's own header lines, since the performance rings on past the
 * last bar. The performed samples are folded to that length, then levelled, then encoded. The
 * levelling must follow the fold, because the added tail changes both the peak and the average.
 * Samples are interleaved stereo floats until the WAV is written.
 */
#include "tools/packer/sound/Tune.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "tools/packer/RunProgram.h"
#include "tools/packer/sound/Synthesiser.h"

namespace Tolva {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int Channels = 2;

// Gives what follows the prefix on the first line that begins with it, untrimmed; later lines with
// the same prefix are ignored.
std::string Field(const std::string& notation, std::string_view prefix) {
    for (const std::string& line : Split(notation, '\n')) {
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    }
    Fail("the tune needs a line that begins with '{}'", prefix);
}

// Both parts must be above zero, as callers divide by the result. The cast comes before the
// division, or 3/4 would be 0.
double ParseFraction(std::string_view text) {
    const std::vector<int> parts = ParseInts(text, '/');
    Require(parts.size() == 2 && parts[0] > 0 && parts[1] > 0, "'{}' should be a fraction such as 3/4", text);
    return static_cast<double>(parts[0]) / parts[1];
}

// With 8 bars, M:3/4 and Q:1/4=100, a bar holds 0.75 / 0.25 = 3 beats, so the loop lasts 8 * 3 *
// 60 / 100 = 14.4 seconds.
double LoopSeconds(const std::string& notation) {
    const std::vector<std::string> tempo = Split(Field(notation, "Q:"), '=');
    Require(tempo.size() == 2, "the tempo should read like Q:1/4=100");
    const double beatsInBar = ParseFraction(Field(notation, "M:")) / ParseFraction(tempo[0]);
    return ParseInt(Field(notation, "%%bars")) * beatsInBar * 60 / ParseInt(tempo[1]);
}

Samples Perform(const std::string& notation, const std::filesystem::path& folder) {
    Files::Write(folder / "tune.abc", notation);
    // abc2midi goes on after a mistake such as a short bar, which would put the voices out of step.
    const std::string remarks = RunProgram({"abc2midi", folder / "tune.abc", "-o", folder / "tune.mid"});
    Require(!Contains(remarks, "Error") && !Contains(remarks, "Warning"), "{}", remarks);
    RunProgram({"fluidsynth", "-niq", "-F", folder / "tune.raw", "-T", "raw", "-O", "float", "-r",
                std::to_string(SampleRate), "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.6",
                SoundFont, folder / "tune.mid"});

    const std::string bytes = Files::Read(folder / "tune.raw");
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// What rings on after the last bar is laid over the first, as it would be heard if the band played on.
void FoldIntoLoop(Samples& samples, double seconds) {
    // Counts the floats of both channels. With a length of 10, sample 23 is added to sample 3,
    // still on the right channel, so a tail longer than the loop wraps round more than once.
    const size_t length = SampleCount(seconds) * Channels;
    Require(length > 0 && samples.size() >= length, "the tune is shorter than its %%bars line says");
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// The root mean square, an amplitude and not yet decibels. It is summed in double so that a long
// tune does not lose its small samples.
float Power(const Samples& samples) {
    double power = 0;
    for (float sample : samples) power += sample * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(power / samples.size()));
}

// The floor of 1e-6 makes silence -120 dB instead of minus infinity.
float ToDecibels(float amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-6f));
}

// A tune whose peaks would hold it under the others is an error, since it would sound quieter than they do.
void Normalise(Samples& samples) {
    const float loudness = Power(samples);
    Require(loudness > 0, "the tune is silent; is {} installed?", SoundFont);
    const float gain = FromDecibels(MusicLoudness) / loudness;
    const float ceiling = PeakCeiling / PeakOf(samples);
    // Between the ceiling and the tolerance the tune is let through a little quiet, up to 1.5 dB
    // under its aim. Beyond that it fails.
    Require(gain <= ceiling * FromDecibels(LoudnessTolerance),
            "the tune's peaks stand {:.1f} dB over its average: soften its accents",
            ToDecibels(PeakOf(samples) / loudness));
    Amplify(samples, std::min(gain, ceiling));
}

}  // namespace

TuneLevels MeasureTune(const std::filesystem::path& ogg) {
    const TemporaryFolder folder;
    RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", ogg, "-f", "f32le", "-c:a", "pcm_f32le",
                folder.Path() / "tune.raw"});
    const std::string bytes = Files::Read(folder.Path() / "tune.raw");
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return {ToDecibels(PeakOf(samples)), ToDecibels(Power(samples))};
}

std::string RenderTune(const std::string& notation, const std::filesystem::path& folder) {
    Samples samples = Perform(notation, folder);
    FoldIntoLoop(samples, LoopSeconds(notation));
    Normalise(samples);
    Files::Write(folder / "loop.wav", EncodeWav(samples, Channels));
    // The -bitexact option keeps build-dependent data out of the file. Without -y, ffmpeg does not
    // overwrite a loop.ogg that is already in the folder.
    RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", folder / "loop.wav", "-c:a", "libvorbis", "-q:a", "3",
                "-bitexact", folder / "loop.ogg"});
    return Files::Read(folder / "loop.ogg");
}

}  // namespace Tolva
