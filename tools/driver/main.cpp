/*
 * Runs driver commands from a file or standard input and prints one JSON object for each on
 * standard output. Options are parsed before the Driver is built, because it takes them in its
 * constructor. An exception from a command leaves RunScript and Run, so the first failure ends the
 * script with an "ok": false line and exit code 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "engine/base/Strings.h"
#include "tools/driver/Driver.h"

using namespace Tolva;

namespace {

void RunScript(Driver& driver, std::istream& script) {
    for (std::string line; std::getline(script, line);) {
        line = Trim(line);
        // Blank lines and comments get no answer, so answers match commands, not lines.
        if (line.empty() || line.starts_with('#')) continue;
        Json answer = Json::Object({{"ok", true}});
        const Json results = driver.Run(line);
        for (const Json::Member& result : results.Members()) answer.Set(result.key, result.value);
        // The flush lets a program at the other end of a pipe read this answer before it sends its
        // next command.
        std::cout << answer.ToString() << std::endl;
    }
}

int Run(int argc, char** argv) {
    DriverOptions options;
    options.game.edition = EditionOfLocale();
    std::string now;
    std::string scriptFile;
    const auto addOptions = [&](CLI::App& app) {
        app.add_option("--seed", options.seed, "Seed of the random numbers");
        app.add_option("--now", now, "Universal time to start at, such as 2030-01-07T12:00:00");
        app.add_flag("--offline", options.offline, "Run without a server");
        app.add_option("script", scriptFile, "Commands, one a line (default: standard input)")
            ->check(CLI::ExistingFile);
    };
    if (const auto status = ParseCommandLine(argc, argv, "Runs Tolva with no display", options.game, addOptions))
        return *status;

    if (!now.empty()) options.now = DateTime::Parse(now);
    Driver driver(options);
    // With no script named, this stream fails to open and is not read, since std::cin is chosen
    // below.
    std::ifstream file(scriptFile);
    RunScript(driver, scriptFile.empty() ? std::cin : file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::cout << Json::Object({{"ok", false}, {"error", failure.what()}}).ToString() << std::endl;
        return 1;
    }
}
