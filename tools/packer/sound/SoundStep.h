// Makes "Audio/Se/" from the recipes, and "Audio/bgm/" from the tunes, in content/sound.
#pragma once

namespace Tolva {

class PackContext;

void PackSound(PackContext& context);

}  // namespace Tolva
