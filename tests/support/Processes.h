#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

// The id of a process that has ended and been reaped: no process has it now (ids are handed
// out in turn, so it is not reused within a test).
inline pid_t DeadPid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

// A child process that lives until this object goes: another copy of a program, as far as
// anything that asks whether its id is alive can tell.
class LiveProcess {
public:
    LiveProcess() : pid_(fork()) {
        if (pid_ == 0) {
            pause();
            _exit(0);
        }
    }
    ~LiveProcess() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

}  // namespace TestSupport
