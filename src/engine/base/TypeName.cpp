/*
 * Demangles a type's name and strips it to the bare class name, keeping the mangled one if that
 * fails.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Tolva {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    // Looks only before the first '<', so "A::B<C::D>" becomes "B<C::D>".
    const size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace Tolva
