// What the bundle of a character model holds.
#pragma once

#include <string>

namespace Tolva::ModelBundle {

inline constexpr const char* TemplateAsset = "Live2D.prefab";
inline constexpr const char* AtlasAsset = "Live2D.atlas";

// The name by which the model's template refers to its atlas.
inline std::string AtlasName(const std::string& model) {
    return model + "PuppetAtlas";
}

}  // namespace Tolva::ModelBundle
