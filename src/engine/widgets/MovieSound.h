// The sound track of a movie file, decoded whole into a clip that the mixer plays beside the pictures.
#pragma once

#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace Tolva {

// Null when the file has no sound track or it cannot be read.
AudioClipPtr DecodeMovieSound(const std::filesystem::path& file);

}  // namespace Tolva
