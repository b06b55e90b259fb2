/*
 * Starts the game as a child process and lets a test wait for it, stop it and collect its end. The
 * constructor forks, the child turns its stdout into a pipe, and WaitUntilRunning reads that pipe
 * in the parent. pid_ and waited_ tell the other methods whether there is still a child to signal,
 * so none is signalled after it was reaped.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/Json.h"
#include "support/TempHome.h"

namespace TestSupport {

GameProcess::GameProcess(const std::vector<std::string>& args, const std::string& scriptFile, bool announce,
                         const std::string& logFile) {
    std::vector<std::string> argv = {"tuvo", "--headless", "--size", "360x640"};
    if (announce) {
        TempHome::WriteFile(scriptFile, "at 20 dump /dev/stdout\n");
        argv.insert(argv.end(), {"--script", scriptFile});
    }
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // execv takes a list ended by null; the pointers lead into argv's strings, so argv must not
    // change from here on.
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (!logFile.empty()) {
            const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0) dup2(log, STDERR_FILENO);
        }
        execv("bin/tuvo", raw.data());
        // Reached only when execv failed; leaves without running the test program's exit handlers.
        _exit(127);
    }
    // While the parent held this end open, read would never report the end of the pipe.
    close(fds[1]);
    fromGame_ = fds[0];
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !waited_) {
        kill(pid_, SIGKILL);
        Wait();
    }
    if (fromGame_ >= 0) close(fromGame_);
}

bool GameProcess::WaitUntilRunning() {
    std::string text;
    char buffer[4096];
    while (text.size() < 2 || text.compare(text.size() - 2, 2, "}\n") != 0) {
        const ssize_t n = read(fromGame_, buffer, sizeof buffer);
        if (n <= 0) return false;
        text.append(buffer, static_cast<size_t>(n));
    }
    return Engine::Json::Parse(text).ok;
}

bool GameProcess::Stop() {
    if (pid_ <= 0 || waited_ || kill(pid_, SIGSTOP) != 0) return false;
    int status = 0;
    // The stop is reported once the whole process has stopped; an end is reported as it is.
    if (waitpid(pid_, &status, WUNTRACED) != pid_) return false;
    if (WIFSTOPPED(status)) return true;
    waited_ = true;
    return false;
}

int GameProcess::Wait() {
    int status = 0;
    if (pid_ > 0 && !waited_) waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
}

}  // namespace TestSupport
