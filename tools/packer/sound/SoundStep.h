// Makes "Audio/Se/" from the recipes, and "Audio/bgm/" from the tunes, in content/sound.
#pragma once

namespace Tolva {

class PackContext;

void PackSound(PackContext& context);

// Prints the peak and loudness of every packed sound and tune beside what it should be, one a line.
void PrintSoundTable(const PackContext& context);

}  // namespace Tolva
