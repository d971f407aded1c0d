/*
 * Starts the server with fork and execv and reads the first line it prints, its address, through a
 * pipe. The constructor returns only once that line is in, so callers can connect at once. The
 * other methods send signals to pid_, which Kill sets to -1.
 */
#include "tests/server/ServerProcess.h"

#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameOptions.h"

namespace Tolva {

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options) {
    const std::string program = (PackageFolder().parent_path() / "bin/puzzle-server").string();
    options.insert(options.begin(), {program, "--data", dataFolder.string(), "--edition", "en"});
    std::vector<char*> arguments;
    // These point into the strings of options, so they are taken after the insert, which may move
    // them.
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);
    int output[2];
    if (::pipe(output) != 0) throw std::runtime_error("no pipe for the server");
    pid_ = ::fork();
    if (pid_ == 0) {
        // Only the first line is read: later output must neither block nor kill the server.
        ::signal(SIGPIPE, SIG_IGN);
        ::dup2(output[1], STDOUT_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        ::execv(program.c_str(), arguments.data());
        ::_exit(127);
    }
    ::close(output[1]);
    // The first line is the address; the rest of the output is the log, which is let go.
    FILE* lines = ::fdopen(output[0], "r");
    for (int letter = std::fgetc(lines); letter != EOF && letter != '\n'; letter = std::fgetc(lines)) {
        url_ += static_cast<char>(letter);
    }
    std::fclose(lines);
    // A server that exits without printing leaves url_ empty. A throwing constructor runs no
    // destructor, hence the Kill.
    if (url_.empty()) {
        Kill();
        throw std::runtime_error(program + " did not start");
    }
}

ServerProcess::~ServerProcess() {
    Kill();
}

void ServerProcess::Kill() {
    // kill with -1 would signal every process it may, so a second call must end here.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void ServerProcess::Pause() {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void ServerProcess::Resume() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
}

}  // namespace Tolva
