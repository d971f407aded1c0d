// Music from ABC notation, through abc2midi, fluidsynth and ffmpeg.
#pragma once

#include <filesystem>
#include <string>

namespace Tolva {

// An Ogg Vorbis file that loops without a seam. `folder` is for the files in between.
std::string RenderTune(const std::string& notation, const std::filesystem::path& folder);

}  // namespace Tolva
