/*
 * Starts programs through Spawn, which looks them up on PATH and gives them an empty standard
 * input. Capture reads the child's output through a pipe until it closes and then waits for the
 * exit code. Launch returns at once and notes the child in a shared list, which the next Capture
 * or Launch sweeps for ended ones. The list has no lock, so callers on several threads must take
 * turns.
 */
#include "engine/os/ProcessRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace Engine {
namespace {

std::vector<pid_t>& Launched() {
    static std::vector<pid_t> pids;
    return pids;
}

// Launched programs may run long after us; collect the ones that ended so none stays a zombie.
void ReapFinished() {
    auto& pids = Launched();
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](pid_t pid) {
                                  int status = 0;
                                  // Zero means the child still runs and stays listed. Its own pid
                                  // (just collected) or -1 (no longer ours to wait for) removes
                                  // it.
                                  return waitpid(pid, &status, WNOHANG) != 0;
                              }),
               pids.end());
}

std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    // The pointers borrow the strings of argv, which must outlive the array; the null after them
    // marks the end for the spawn call.
    for (const auto& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Spawns with stdin from /dev/null and stdout to `outFd` (or /dev/null when < 0).
int Spawn(const std::vector<std::string>& argv, int outFd, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The duplicate made on descriptor 1 does not inherit close-on-exec, so the child keeps its
    // output while the original pipe ends close in it.
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args = ArgvPointers(argv);
    int status = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The spawn call returns the error number itself, so callers pass this to strerror rather than
    // errno.
    return status;
}

}  // namespace

ProcessOutput ProcessRunner::Capture(const std::vector<std::string>& argv, size_t maxOutput) {
    ProcessOutput result;
    ReapFinished();
    int fds[2] = {-1, -1};
    if (argv.empty() || pipe2(fds, O_CLOEXEC) != 0) {
        result.error = argv.empty() ? "no program" : std::strerror(errno);
        return result;
    }
    pid_t pid = 0;
    int status = Spawn(argv, fds[1], pid);
    // Our copy of the write end has to go before reading, or the loop below would never see the
    // end of the output.
    close(fds[1]);
    if (status != 0) {
        close(fds[0]);
        result.error = "cannot run " + argv[0] + ": " + std::strerror(status);
        return result;
    }
    result.started = true;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Output past the limit is read and dropped, so the child does not block on a full pipe.
        // With a limit of 65536 and 65000 bytes held, a read of 4096 adds 536.
        result.output.append(buffer, std::min(size_t(n), maxOutput - std::min(maxOutput, result.output.size())));
    }
    close(fds[0]);
    int wait = 0;
    // Waiting comes after reading: a child stuck on a full pipe would never exit.
    while (waitpid(pid, &wait, 0) < 0 && errno == EINTR) {}
    // A child ended by a signal has no exit code and reports -1.
    result.exitCode = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return result;
}

bool ProcessRunner::Launch(const std::vector<std::string>& argv, std::string* error) {
    ReapFinished();
    if (argv.empty()) {
        if (error) *error = "no program";
        return false;
    }
    pid_t pid = 0;
    int status = Spawn(argv, -1, pid);
    if (status != 0) {
        if (error) *error = "cannot run " + argv[0] + ": " + std::strerror(status);
        return false;
    }
    Launched().push_back(pid);
    return true;
}

bool ProcessRunner::IsOnPath(const std::string& program) {
    if (program.empty()) return false;
    // A name with a slash is a path already, so PATH is not searched.
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace Engine
