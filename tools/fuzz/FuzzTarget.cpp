/*
 * Keeps the fuzz targets by name: constructing one registers its reader, and Find hands it out for
 * Feed to run.
 */
#include "tools/fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/base/Faults.h"

namespace Tolva {
namespace {

// A local static is built on first use, so targets defined in other source files can register
// during static initialisation, whatever order those files come in.
std::map<std::string, FuzzTarget::Reader, std::less<>>& Targets() {
    static std::map<std::string, FuzzTarget::Reader, std::less<>> targets;
    return targets;
}

}  // namespace

FuzzTarget::FuzzTarget(std::string name, Reader reader) {
    Targets()[std::move(name)] = std::move(reader);
}

const FuzzTarget::Reader* FuzzTarget::Find(std::string_view name) {
    const auto found = Targets().find(name);
    return found == Targets().end() ? nullptr : &found->second;
}

std::vector<std::string> FuzzTarget::Names() {
    std::vector<std::string> names;
    for (const auto& [name, reader] : Targets()) names.push_back(name);
    return names;
}

void FuzzTarget::Feed(const Reader& reader, std::string_view bytes) {
    try {
        reader(bytes);
    } catch (const Fault&) {  // NOLINT(bugprone-empty-catch): a fault is the promised answer to bad input
    }
}

void FuzzTarget::Expect(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(what.size()), what.data());
    // Aborts instead of throwing, so that no catch, such as the one in Feed, can hide the broken
    // property.
    std::abort();
}

}  // namespace Tolva
