#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace TestSupport {

// The real bin/tuvo as a child process, started headless at 360x640 in the test's home (the
// environment is inherited), so a test can signal it, start a second copy beside it and read
// what it kept.
class GameProcess {
public:
    // Starts the game with `args` after the common ones. With `announce`, a script makes the
    // game write the scene dump of frame 20 to its stdout, a pipe: WaitUntilRunning then knows
    // it is inside its frame loop without waiting on a clock. stderr (the log) goes to `logFile`
    // when one is given.
    GameProcess(const std::vector<std::string>& args, const std::string& scriptFile, bool announce,
                const std::string& logFile = std::string());
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Reads until the dump is whole (it ends with "}\n"); false if the game closed the pipe first.
    bool WaitUntilRunning();
    // Stops the game (SIGSTOP) and returns once all of it has stopped: kill returns before every
    // thread has, and a worker may still write a file meanwhile. False if it ended instead.
    bool Stop();
    // Waits for the end; the raw wait status.
    int Wait();

private:
    pid_t pid_ = -1;
    int fromGame_ = -1;
    bool waited_ = false;
};

}  // namespace TestSupport
