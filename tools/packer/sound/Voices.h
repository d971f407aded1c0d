// The raw material of a layer: oscillators, noise, struck objects and speech, before envelope and filters.
#pragma once

#include <string_view>

#include "tools/packer/sound/Recipe.h"
#include "tools/packer/sound/Signal.h"

namespace Tolva {

class Random;

bool IsVoice(std::string_view name);

// One note of the layer's voice; `frequency` holds the pitch of every sample.
Samples PlayVoice(const SoundLayer& layer, const Samples& frequency, Random& random);

// The layer's syllables, spread evenly over the note.
Samples Babble(const SoundLayer& layer, const Samples& frequency, Random& random);

}  // namespace Tolva
