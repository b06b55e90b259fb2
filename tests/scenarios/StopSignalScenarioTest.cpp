/*
 * Starts the built game as a process of its own, sends it a stop signal once it is running, and
 * checks that it ends normally with its data written. One test body serves three signals through
 * its parameter. The evidence is read after the process has ended: its exit status, then the exit
 * dump, then the preferences under the temporary home.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "engine/data/Json.h"
#include "support/GameProcess.h"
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

// GoogleTest finds this overload by argument lookup and prints the signal's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopSignal : public ::testing::TestWithParam<StopCase> {
protected:
    TempHome home;
};

TEST_P(StopSignal, EndsTheRunAtTheEndOfTheFrameAndKeepsEverything) {
    ASSERT_TRUE(std::filesystem::exists("bin/tuvo")) << "the game is built beside the tests";
    const std::string dump = home.Path("exit.json");
    TestSupport::GameProcess game({"--frames", std::to_string(kFrameLimit), "--dump", dump}, home.Path("script.txt"),
                                  true);
    ASSERT_GT(game.pid(), 0);
    const bool running = game.WaitUntilRunning();
    // The signal goes out only to a game that got going. The wait below runs in either case, so
    // the process is waited for before an assertion can leave the test.
    if (running) kill(game.pid(), GetParam().signal);
    const int status = game.Wait();
    ASSERT_TRUE(running) << "the game did not reach frame 20";

    // Only a normal exit passes. SIGTERM, SIGINT and SIGHUP end a process by default, and such an
    // end would make WIFEXITED false.
    ASSERT_TRUE(WIFEXITED(status)) << GetParam().name << " killed the game instead of ending the run";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const Engine::JsonResult exitDump = Engine::Json::Parse(TempHome::ReadFile(dump));
    ASSERT_TRUE(exitDump.ok) << "the exit dump was not written";
    EXPECT_LT(exitDump.value["frame"].get<int>(), kFrameLimit) << GetParam().name << " was ignored";
    const Engine::JsonResult prefs =
        Engine::Json::Parse(TempHome::ReadFile(home.Path(".config/Tuvo/Tuvo Dress Up/prefs.json")));
    ASSERT_TRUE(prefs.ok) << "the stored preferences were not written";
    EXPECT_FALSE(prefs.value["int"].empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(StopCase{SIGTERM, "SIGTERM"}, StopCase{SIGINT, "SIGINT"},
                                           StopCase{SIGHUP, "SIGHUP"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
