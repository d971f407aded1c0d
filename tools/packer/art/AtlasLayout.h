// Trims rasterised drawings and arranges them on pages.
#pragma once

#include <vector>

#include "engine/render/ArtFile.h"
#include "tools/packer/art/Drawing.h"

namespace Tolva {

ArtFile LayOutAtlas(const std::vector<Drawing>& drawings, const std::vector<Bitmap>& bitmaps);

}  // namespace Tolva
