// Class names at run time, for template paths and messages.
#pragma once

#include <string>
#include <typeinfo>

namespace Tolva {

// The name as written in the source, without namespace or pointer mark.
std::string TypeName(const std::type_info& type);

}  // namespace Tolva
