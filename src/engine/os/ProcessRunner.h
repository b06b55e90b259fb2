#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

struct ProcessOutput {
    bool started = false;
    int exitCode = -1;
    std::string output;  // standard output, cut at the limit
    std::string error;   // why it could not start
};

// Runs external programs from an argument vector (posix_spawnp), never through a shell.
class ProcessRunner {
public:
    // Runs to the end and returns its standard output (for short queries such as xdg-mime).
    static ProcessOutput Capture(const std::vector<std::string>& argv, size_t maxOutput = 65536);
    // Starts and does not wait; the child is reaped later, on a following call.
    static bool Launch(const std::vector<std::string>& argv, std::string* error = nullptr);
    // An executable of that name on PATH.
    static bool IsOnPath(const std::string& program);
};

}  // namespace Engine
