// Music from ABC notation, through abc2midi, fluidsynth and ffmpeg.
#pragma once

#include <filesystem>
#include <string>

namespace Tolva {

// Decibels below full scale, on average: under the effects.
constexpr float MusicLoudness = -22;

// In decibels of full scale: the highest sample, and the average power over the loop.
struct TuneLevels {
    float peak;
    float loudness;
};

// An Ogg Vorbis file that loops without a seam. `folder` is for the files in between.
std::string RenderTune(const std::string& notation, const std::filesystem::path& folder);

// The levels of a packed tune, as it plays.
TuneLevels MeasureTune(const std::filesystem::path& ogg);

}  // namespace Tolva
