// What the bundle of a character model holds.
#pragma once

namespace Tolva::ModelBundle {

inline constexpr const char* TemplateAsset = "Live2D.prefab";

}  // namespace Tolva::ModelBundle
