/*
 * Throws formatted faults and keeps a tally of the caught ones in file-level variables, which last
 * until Reset.
 */
#include "engine/base/Faults.h"

#include "engine/base/Log.h"

namespace Tolva {
namespace {

int faultCount = 0;
std::string lastFault;
std::set<std::string> missingNames;

}  // namespace

void ThrowFault(fmt::string_view format, fmt::format_args args) {
    throw Fault(fmt::vformat(format, args));
}

void Faults::Report(std::string_view what) {
    // Noted before logging, so that a log receiver that asks for Count or Last already finds this
    // fault there.
    Note(what);
    Log::Write(LogKind::Exception, what);
}

void Faults::Note(std::string_view what) {
    ++faultCount;
    lastFault = what;
}

int Faults::Count() {
    return faultCount;
}
const std::string& Faults::Last() {
    return lastFault;
}

void Faults::ReportMissing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = missingNames.insert(fmt::format("{} {}", kind, name));
    // Each pair of kind and name is warned of once, however often it is asked for, until Reset
    // empties the set.
    if (isNew) Log::Warning("missing " + *entry);
}

const std::set<std::string>& Faults::Missing() {
    return missingNames;
}

void Faults::Reset() {
    faultCount = 0;
    lastFault.clear();
    missingNames.clear();
}

}  // namespace Tolva
