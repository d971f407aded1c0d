/*
 * Keeps a table from command names to handlers and runs script lines against it. Constructing a
 * DriverCommand fills the table; Run looks up a line's first word and hands the remaining text to
 * its handler.
 */
#include "tools/driver/DriverCommand.h"

#include <map>

#include "engine/base/Faults.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

// Built on first use, so commands in other files can register whatever the order of static
// initialisation.
std::map<std::string, DriverCommand::Handler>& Commands() {
    static std::map<std::string, DriverCommand::Handler> commands;
    return commands;
}

}  // namespace

Arguments::Arguments(std::string_view text) : text_(Trim(text)), words_(SplitWords(text)) {}

const std::string& Arguments::Word(size_t index) const {
    Require(index < words_.size(), "the command needs at least {} arguments", index + 1);
    return words_[index];
}

int Arguments::Int(size_t index) const {
    return ParseInt(Word(index));
}
float Arguments::Number(size_t index) const {
    return ParseFloat(Word(index));
}

std::string Arguments::Rest(size_t index) const {
    std::string rest = text_;
    // Cuts words off the front instead of joining the split ones, which keeps inner spacing.
    for (size_t i = 0; i < index; ++i) rest = Trim(rest.substr(Word(i).size()));
    return rest;
}

DriverCommand::DriverCommand(std::string name, Handler handler) {
    Commands()[std::move(name)] = std::move(handler);
}

Json DriverCommand::Run(Driver& driver, std::string_view line) {
    const Arguments words(line);
    const auto command = Commands().find(words.Word(0));
    Require(command != Commands().end(), "there is no command \"{}\"", words.Word(0));
    const Json results = command->second(driver, Arguments(words.Rest(1)));
    // A handler without results returns null, which callers receive as an empty object.
    return results.IsNull() ? Json::Object() : results;
}

}  // namespace Tolva
