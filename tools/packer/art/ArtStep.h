// Rasterises content/art into pictures and atlases, and does the same for steps that put art into bundles.
#pragma once

#include <string>
#include <vector>

#include "tools/packer/art/Drawing.h"

namespace Tolva {

class PackContext;

void PackArt(PackContext& context);

// Each gives the bytes of an ArtFile, from the cache when it can. The drawings come from ReadDrawings.
std::string BakeAtlas(const PackContext& context, const std::vector<Drawing>& drawings);
std::string BakePicture(const PackContext& context, const Drawing& drawing);

// Rasterise, through the cache and on all cores.
std::vector<Bitmap> RasteriseAll(const PackContext& context, const std::vector<Drawing>& drawings);

}  // namespace Tolva
