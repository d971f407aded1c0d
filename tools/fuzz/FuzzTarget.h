// One kind of outside input that the fuzzer feeds to the code that reads it. Define one at namespace scope, in the
// file of that kind:
//
//     const FuzzTarget bundles{"bundles", [](std::string_view bytes) { ... }};
//
// A target gives the bytes to the reader and lets through only the error that the reader promises for bad input
// (a Fault); anything else that escapes, and every sanitizer report, is a finding.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva {

class FuzzTarget {
public:
    using Reader = std::function<void(std::string_view bytes)>;

    FuzzTarget(std::string name, Reader reader);

    // Null when there is no target of that name.
    static const Reader* Find(std::string_view name);
    static std::vector<std::string> Names();
    // Runs the reader on the bytes and swallows the Fault that bad input may raise.
    static void Feed(const Reader& reader, std::string_view bytes);
    // A property that must hold whatever the input: breaking it is a finding, reported as a crash.
    static void Expect(bool holds, std::string_view what);
};

}  // namespace Tolva
