// A command of the driver's scripts. Define one at namespace scope, in the file that it belongs to:
//
//     const DriverCommand wait{"wait", [](Driver& driver, const Arguments& arguments) -> Json { ... }};
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Tolva {

class Driver;

// The words after a command's name. Asking for one that is absent or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    size_t Count() const { return words_.size(); }
    const std::string& Word(size_t index) const;
    int Int(size_t index) const;
    float Number(size_t index) const;
    // Everything from that word on, with its spaces.
    std::string Rest(size_t index) const;

private:
    std::string text_;
    std::vector<std::string> words_;
};

class DriverCommand {
public:
    // Gives an object of results, or {} for none; throws on failure.
    using Handler = std::function<Json(Driver&, const Arguments&)>;

    DriverCommand(std::string name, Handler handler);

    static Json Run(Driver& driver, std::string_view line);
};

}  // namespace Tolva
