// Makes the loose movie files, "Files/<name>.mp4", from the storyboards in content/movie: each edition its own,
// with that edition's texts and art.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/packer/movie/Storyboard.h"

namespace Tolva {

class PackContext;
struct Bitmap;

void PackMovies(PackContext& context);

// One frame of a storyboard whose layers have been rasterised, in the same order: RGB bytes, top row first.
std::vector<uint8_t> ComposeFrame(const Storyboard& board, const std::vector<Bitmap>& layers, float time);

}  // namespace Tolva
