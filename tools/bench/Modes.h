// The measurements of puzzle-bench, one a mode. Each prints its figures and gives the process's exit status.
#pragma once

#include <cstdint>
#include <filesystem>

namespace Tolva::BenchModes {

// The engine's own microbenchmarks: idle objects, one atlas in one call, a popup and a board drawn, and JSON of many
// keys read.
int Frame(int argc, char** argv);

struct LogicOptions {
    int level = 1;  // A 9 x 9 board.
    int seeds = 5;
    int monkeyInputs = 300;  // On the road, for the frames in which windows open.
};
// The game's logic under the driver's player, and the frames in which a window opens.
int Logic(const LogicOptions& options);

struct WindowOptions {
    float seconds = 5;            // Of each scene.
    std::filesystem::path shots;  // Where to save a picture of each scene, when given.
};
// Frames a second and draw calls in a real 540 x 960 window on software GL.
int Window(const WindowOptions& options);

struct LaunchOptions {
    int runs = 3;
};
// From starting the game to the title screen, in a real window at 60 frames a second.
int Launch(const LaunchOptions& options);

struct MemoryOptions {
    int levels = 200;
    int logOuts = 20;
    int drawEvery = 60;  // Frames: once a second uploads every picture shown, at a fraction of the time; 0 never.
};
// Resident memory and live objects over many levels and log-outs.
int Memory(const MemoryOptions& options);

struct BuildOptions {
    std::filesystem::path source;  // The project's folder.
    int jobs = 8;
    std::filesystem::path window;  // A window's source, relative to the project.
};
// A clean build in a scratch folder without the compiler cache, and the build after one window's source changes.
int Build(const BuildOptions& options);

struct ServerOptions {
    int trickling = 32;  // Clients that send their requests a byte a second.
    int idle = 800;      // Sockets held open without a word.
    int keys = 60'000;   // In one costly body.
    int hashes = 28;     // Transfer passwords checked at once.
};
// An ordinary command's time at the local server beside slow and costly clients, and how soon a slow one is cut off.
int Server(const ServerOptions& options);

// Where a real window can open: the display in DISPLAY, or else a virtual one for as long as the process runs.
// Throws when there is neither.
void EnsureDisplay();

}  // namespace Tolva::BenchModes
