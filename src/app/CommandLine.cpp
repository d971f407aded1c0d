/*
 * Turns the command line into GameOptions and tells the caller whether to go on. ParseCommandLine
 * ties each option to a field, sending edition and mode names through the maps and the window size
 * through ParseWindowSize, and lets the caller add options of its own before parsing. An empty
 * result means carry on; a number is the exit code to end with.
 */
#include "app/CommandLine.h"

#include <map>

#include <CLI/CLI.hpp>

#include "engine/base/Strings.h"
#include "engine/device/Device.h"

namespace Tolva {
namespace {

// Each map serves both as the list of accepted names and as the translation, so a name that passes
// the check is sure to be found by at().
const std::map<std::string, AppLanguages> Editions{{"en", AppLanguages::EN}, {"jp", AppLanguages::JP}};
const std::map<std::string, GameMode> Modes{{"local", GameMode::Local},
                                            {"test", GameMode::Test},
                                            {"formal-test", GameMode::FormalTest},
                                            {"formal", GameMode::FormalPack}};

Vec2i ParseWindowSize(const std::string& text) {
    constexpr int Smallest = 100;
    constexpr int Largest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    const Vec2i size{TryParseInt(sides.front()).value_or(0), TryParseInt(sides.back()).value_or(0)};
    // The count needs its own test: "540" has one side, which is both front and back and would
    // pass as 540x540. A side that is no number becomes 0 and fails the range, and 50x960 fails
    // because clamping changes it to 100x960.
    if (sides.size() != 2 || size != glm::clamp(size, Smallest, Largest)) {
        throw CLI::ValidationError("--size", "give a width and a height from 100 to 8192, such as 540x960");
    }
    return size;
}

}  // namespace

// The callbacks run only for options that were given, so what the caller set in options beforehand
// stays as the default.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                                    GameOptions& options, const std::function<void(CLI::App&)>& addOptions) {
    CLI::App app(description);
    app.set_version_flag("--version", "Tolva " + Device::AppVersion());
    app.add_option_function<std::string>(
           "--edition", [&](const std::string& name) { options.edition = Editions.at(name); },
           "Language (default: by locale)")
        ->check(CLI::IsMember(Editions));
    app.add_option_function<std::string>(
           "--mode", [&](const std::string& name) { options.mode = Modes.at(name); }, "Game mode (default: formal)")
        ->check(CLI::IsMember(Modes));
    app.add_option("--data", options.dataFolder, "Folder for the save and the log")->type_name("DIR");
    app.add_option("--server", options.serverUrl, "Address of the game server")->type_name("URL");
    app.add_option("--resources", options.resourcesUrl, "Address of the resource folder")->type_name("URL");
    app.add_option("--bundle-key", options.bundleKey, "Key that the bundles were packed with")->type_name("KEY");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.windowSize = ParseWindowSize(text); },
           "Window size in pixels")
        ->type_name("WxH");
    app.add_flag("--verbose", options.verbose, "Write the log to the terminal too");
    // Must come before parsing, or the caller's options would be rejected as unknown. An empty
    // function is skipped.
    if (addOptions) addOptions(app);

    try {
        app.parse(argc, argv);
        return {};
    } catch (const CLI::ParseError& ending) {
        // Requests for help or the version arrive here too, as does the error thrown by
        // ParseWindowSize. The call prints the fitting text and gives 0 for the first two and
        // another code for errors.
        return app.exit(ending);
    }
}

}  // namespace Tolva
