// Named shader parameters: "_Clip" dissolves a widget (0 whole, 1 gone) and "_Area" clips it to a world rectangle.
#pragma once

#include <map>
#include <string>

#include "engine/base/Math.h"

namespace Tolva {

struct Material {
    std::string shader;  // Empty is the widget shader.
    std::map<std::string, Vec4, std::less<>> values;

    void SetFloat(const std::string& name, float value) { values[name] = Vec4(value); }
    void SetVector(const std::string& name, Vec4 value) { values[name] = value; }
};

}  // namespace Tolva
