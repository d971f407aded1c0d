// The cast's models, each packed as a scrambled bundle of its own that the game loads after login.
#pragma once

namespace Tolva {

class PackContext;

// content/models/<model>.xml becomes Files/Live2D/<model>_android.ab, which holds the model's template.
void PackModels(PackContext& context);

}  // namespace Tolva
