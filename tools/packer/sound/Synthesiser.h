// Turns a recipe into a sound. The same recipe always gives the same samples.
#pragma once

#include <string>
#include <string_view>

#include "tools/packer/sound/Recipe.h"
#include "tools/packer/sound/Signal.h"

namespace Tolva {

// No sound or music is ever packed with a sample above this.
constexpr float PeakCeiling = 0.89f;

// Decibels below full scale of the loudness that every sound is brought to, before its recipe's level.
constexpr float CommonLoudness = -15;
// How far a sound may come out from its aim, in decibels, before it counts as too quiet or too loud.
constexpr float LoudnessTolerance = 1.5f;

// Mono, brought to the common loudness plus the recipe's level.
Samples Synthesise(const Recipe& recipe);

// What a listener would judge a sound by: its highest sample and its loudest moment, both in decibels of full scale.
struct SoundLevels {
    float peak;
    float loudness;
};
SoundLevels Measure(const Samples& samples);

// Why the sound of this recipe is no fit for the game, or empty: a peak at full scale, or a loudness away from its aim.
std::string LevelProblem(const Recipe& recipe, const SoundLevels& levels);

// The samples of a 16-bit WAV file, its channels interleaved.
Samples DecodeWav(std::string_view file);

// A 16-bit WAV file of interleaved samples.
std::string EncodeWav(const Samples& samples, int channels);

}  // namespace Tolva
