// puzzle-server: serves until it is interrupted. Its first line of output is its address.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "engine/base/Log.h"
#include "server/LocalServer.h"

namespace {

constexpr int DefaultPort = 8085;

// An unset variable and an empty one look the same to callers. The test is needed because a string
// must not be built from a null pointer.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path DefaultDataFolder() {
    const std::string shared = Environment("XDG_DATA_HOME");
    return std::filesystem::path(shared.empty() ? Environment("HOME") + "/.local/share" : shared) / "tolva/server";
}

}  // namespace

int main(int argc, char** argv) try {
    // The package lies beside the folder of the executable: /opt/tolva/bin/puzzle-server gives
    // /opt/tolva/package. Links are resolved first, so starting through a symlink finds the same
    // place.
    Tolva::ServerSettings settings{
        .dataFolder = DefaultDataFolder(),
        .packageFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "package",
        .port = DefaultPort};
    // A LANG such as ja_JP.UTF-8 gives jp. Set before the option is added, since the value held
    // then is the default that the help shows.
    std::string edition = Environment("LANG").starts_with("ja") ? "jp" : "en";

    CLI::App app("The game server, cloud table and resource host of Tolva.", "puzzle-server");
    // Options inherit this when they are added, so it has to come before them.
    app.option_defaults()->always_capture_default();
    app.add_option("--host", settings.host, "Address to listen on");
    app.add_option("--port", settings.port, "Port to listen on; 0 is any free one")->check(CLI::Range(0, 65535));
    app.add_flag("--any-port", settings.anyPortIfTaken, "Take a free port when that one is in use");
    app.add_option("--data", settings.dataFolder, "Folder of the store");
    app.add_option("--edition", edition, "Language of a new store's sample data")->check(CLI::IsMember({"en", "jp"}));
    app.set_version_flag("--version", TOLVA_VERSION);
    // Returns from main on --help, --version or a bad argument, before any server exists.
    CLI11_PARSE(app, argc, argv);
    settings.japanese = edition == "jp";

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    // New threads inherit the mask. Without it a signal would end the process at once, and the
    // server's destructor would not run.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Every connection waiting for its request holds a descriptor, so the server takes all that it may.
    rlimit descriptors{};
    // Raises the soft limit to the hard one, which needs no privilege. If that fails, the server
    // goes on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur < descriptors.rlim_max) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }

    Tolva::Log::EchoToTerminal(true);
    const Tolva::LocalServer server(settings);
    // Asked of the running server, as port 0 or --any-port settles the port only then. The flush
    // lets a program reading through a pipe get the line at once.
    std::cout << server.Url() << std::endl;
    int received = 0;
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "puzzle-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
