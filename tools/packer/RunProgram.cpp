/*
 * Starts a program with its output sent to a temporary file, waits for it and gives back the text.
 * A file, unlike a pipe, cannot fill up and block the child while nobody is reading.
 */
#include "tools/packer/RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Faults.h"
#include "engine/base/Files.h"

namespace Tolva {

std::string RunProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These pointers lead into `command`, which must stay unchanged until the program has been
    // started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Comes after the open, so that both streams end up in the file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Require(error == 0, "{} cannot be started; is it installed?", command[0]);

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Read before the check, because the message of a failure needs the text as well.
    std::string printed = Files::Read(output);
    Require(succeeded, "{} failed: {}", command[0], printed);
    return printed;
}

}  // namespace Tolva
