// A virtual X display for the modes that open a real window, started only when the process has no display.
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Faults.h"
#include "tools/bench/Modes.h"

extern char** environ;

namespace Tolva::BenchModes {
namespace {

pid_t server = -1;

void StopServer() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = -1;
}

}  // namespace

void EnsureDisplay() {
    // A window on software GL, as on a machine without a graphics card.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (std::getenv("DISPLAY") || server > 0) return;
    int pipe[2];
    Require(::pipe(pipe) == 0, "cannot make a pipe for the virtual display");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
    const int error = posix_spawnp(&server, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (error != 0) {
        ::close(pipe[0]);
        server = -1;
        Fail("no DISPLAY, and Xvfb cannot be started (is it installed?)");
    }
    std::string number;
    char c = 0;
    while (::read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipe[0]);
    if (number.empty()) {
        StopServer();
        Fail("Xvfb did not give its display number");
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    std::atexit(StopServer);
}

}  // namespace Tolva::BenchModes
