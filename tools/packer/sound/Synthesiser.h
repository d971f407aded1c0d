// Turns a recipe into a sound. The same recipe always gives the same samples.
#pragma once

#include <string>

#include "tools/packer/sound/Recipe.h"
#include "tools/packer/sound/Signal.h"

namespace Tolva {

// No sound or music is ever packed with a sample above this.
constexpr float PeakCeiling = 0.89f;

// Mono, brought to the common loudness plus the recipe's level.
Samples Synthesise(const Recipe& recipe);

// A 16-bit WAV file of interleaved samples.
std::string EncodeWav(const Samples& samples, int channels);

}  // namespace Tolva
