#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/data/Json.h"
#include "support/TempHome.h"

namespace {

using TestSupport::TempHome;

// Far more frames than the run needs before the signal: a run that ignored the signal ends
// here and shows it in the exit dump.
constexpr int kFrameLimit = 1500;

struct StopCase {
    int signal;
    const char* name;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopSignal : public ::testing::TestWithParam<StopCase> {
protected:
    // Starts the real game headless; its stdout is a pipe that carries the scene dump of frame
    // 20, so the parent knows the game is inside its frame loop without waiting on a clock.
    pid_t StartGame(int& fromGame) {
        TempHome::WriteFile(home.Path("script.txt"), "at 20 dump /dev/stdout\n");
        int fds[2];
        if (pipe(fds) != 0) return -1;
        const std::string script = home.Path("script.txt"), dump = home.Path("exit.json");
        const std::string frames = std::to_string(kFrameLimit);
        pid_t child = fork();
        if (child == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl("bin/tuvo", "tuvo", "--headless", "--size", "360x640", "--frames", frames.c_str(), "--script",
                  script.c_str(), "--dump", dump.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        fromGame = fds[0];
        return child;
    }
    // Reads until the dump is whole (it ends with "}\n"); false if the game closed the pipe first.
    static bool ReadFirstDump(int fd) {
        std::string text;
        char buffer[4096];
        while (text.size() < 2 || text.compare(text.size() - 2, 2, "}\n") != 0) {
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) return false;
            text.append(buffer, static_cast<size_t>(n));
        }
        return Engine::Json::Parse(text).ok;
    }

    TempHome home;
};

TEST_P(StopSignal, EndsTheRunAtTheEndOfTheFrameAndKeepsEverything) {
    ASSERT_TRUE(std::filesystem::exists("bin/tuvo")) << "the game is built beside the tests";
    int fromGame = -1;
    pid_t child = StartGame(fromGame);
    ASSERT_GT(child, 0);
    const bool running = ReadFirstDump(fromGame);
    if (running) kill(child, GetParam().signal);
    int status = 0;
    waitpid(child, &status, 0);
    close(fromGame);
    ASSERT_TRUE(running) << "the game did not reach frame 20";

    ASSERT_TRUE(WIFEXITED(status)) << GetParam().name << " killed the game instead of ending the run";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const Engine::JsonResult exitDump = Engine::Json::Parse(TempHome::ReadFile(home.Path("exit.json")));
    ASSERT_TRUE(exitDump.ok) << "the exit dump was not written";
    EXPECT_LT(exitDump.value["frame"].get<int>(), kFrameLimit) << GetParam().name << " was ignored";
    const Engine::JsonResult prefs =
        Engine::Json::Parse(TempHome::ReadFile(home.Path(".config/Tuvo/Tuvo Dress Up/prefs.json")));
    ASSERT_TRUE(prefs.ok) << "the stored preferences were not written";
    EXPECT_FALSE(prefs.value["int"].empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(StopCase{SIGTERM, "SIGTERM"}, StopCase{SIGINT, "SIGINT"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
