// Measures the game's speed and memory, one mode a figure; each exits with 1 when a figure is over its budget.
//   puzzle-bench [frame] [--benchmark_filter=...]   the engine's microbenchmarks
//   puzzle-bench logic | window | launch | memory | build | server [options]   see --help of each
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/bench/Modes.h"

using namespace Tolva;

namespace {

// Up from build/<preset>/bin.
std::filesystem::path ProjectFolder() {
    // /proc/self/exe leads to the program wherever it was started from:
    // /p/build/release/bin/puzzle-bench loses its name, bin, release and build, which leaves /p.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path().parent_path();
}

// Gives 2 when a mode throws, apart from the 1 of a figure over budget, and passes on the mode's
// own status otherwise. Google Benchmark's options are handled before CLI11 sees the line, since
// CLI11 would refuse options it does not know.
int Run(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "frame") == 0 || std::strncmp(argv[1], "--benchmark", 11) == 0) {
        // Drops the word frame but keeps the program's name first: "puzzle-bench frame
        // --benchmark_filter=x" is passed on as "puzzle-bench --benchmark_filter=x", with argc
        // down from 3 to 2.
        if (argc >= 2 && std::strcmp(argv[1], "frame") == 0) argv[1] = argv[0], ++argv, --argc;
        // The last 0 leaves a driver that the caller has set.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return BenchModes::Frame(argc, argv);
    }
    CLI::App app("Measures Tolva's speed and memory; each mode exits with 1 when a figure is over its budget");
    // Exactly one mode; none or two is a parse error.
    app.require_subcommand(1);
    // Here for the help text, as a first word of frame has returned above.
    app.add_subcommand("frame", "The engine's microbenchmarks (the default; takes Google Benchmark's options)");

    // The options write straight into this struct, so its defaults hold for whatever is not given.
    BenchModes::LogicOptions logic;
    CLI::App* logicMode = app.add_subcommand("logic", "Game logic under autoplay, and frames of windows opening");
    logicMode->add_option("--level", logic.level, "Story level to play");
    logicMode->add_option("--seeds", logic.seeds, "Seeds to play it with");
    logicMode->add_option("--monkey", logic.monkeyInputs, "Random inputs on the road");

    BenchModes::WindowOptions window;
    CLI::App* windowMode = app.add_subcommand("window", "Frames a second and draw calls in a real window");
    windowMode->add_option("--seconds", window.seconds, "Seconds of each scene");
    windowMode->add_option("--shots", window.shots, "Folder for a picture of each scene");

    BenchModes::LaunchOptions launch;
    CLI::App* launchMode = app.add_subcommand("launch", "Seconds from start to the title screen");
    launchMode->add_option("--runs", launch.runs, "Launches to time");

    BenchModes::MemoryOptions memory;
    CLI::App* memoryMode = app.add_subcommand("memory", "Resident memory and live objects over a long session");
    memoryMode->add_option("--levels", memory.levels, "Levels to play");
    memoryMode->add_option("--logouts", memory.logOuts, "Log-outs among them");
    memoryMode->add_option("--draw-every", memory.drawEvery, "Draw one frame in so many (0: never)");

    // jobs is not named and keeps its default of 8.
    BenchModes::BuildOptions build{.source = ProjectFolder(), .window = "src/windows/mail/MailUIWindow.cpp"};
    CLI::App* buildMode = app.add_subcommand("build", "Clean build, and the build after one window changes");
    buildMode->add_option("--source", build.source, "The project's folder");
    buildMode->add_option("--jobs", build.jobs, "Compile jobs");
    buildMode->add_option("--window", build.window, "The window's source, in the project");

    BenchModes::ServerOptions server;
    CLI::App* serverMode = app.add_subcommand("server", "The local server beside slow, idle and costly clients");
    // With --trickling and --idle at their upper ends, Server needs 2 * (4096 + 8192) + 256 =
    // 24,832 descriptors.
    serverMode->add_option("--trickling", server.trickling, "Clients sending a byte a second")
        ->check(CLI::Range(1, 4096));
    serverMode->add_option("--idle", server.idle, "Idle sockets")->check(CLI::Range(1, 8192));
    serverMode->add_option("--keys", server.keys, "Keys of the costly body")->check(CLI::Range(1, 80'000));
    serverMode->add_option("--hashes", server.hashes, "Transfer passwords checked at once")->check(CLI::Range(1, 64));

    // Returns from Run by itself after --help or a parse error.
    CLI11_PARSE(app, argc, argv);
    // The modes without a window draw, when they draw, off the screen.
    if (!windowMode->parsed() && !launchMode->parsed()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Set before a mode starts, so that no sound device is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        if (logicMode->parsed()) return BenchModes::Logic(logic);
        if (windowMode->parsed()) return BenchModes::Window(window);
        if (launchMode->parsed()) return BenchModes::Launch(launch);
        if (memoryMode->parsed()) return BenchModes::Memory(memory);
        if (buildMode->parsed()) return BenchModes::Build(build);
        if (serverMode->parsed()) return BenchModes::Server(server);
    } catch (const std::exception& failure) {
        std::cerr << "puzzle-bench: " << failure.what() << std::endl;
        return 2;
    }
    // Left for the frame subcommand, the one mode not tested above.
    return BenchModes::Frame(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    // Catches what Run throws outside its own try, such as from ProjectFolder or the frame mode.
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "puzzle-bench: " << failure.what() << std::endl;
        return 2;
    }
}
