/*
 * Starts small command-line programs through ProcessRunner and checks how arguments, exit codes
 * and output come back. A program that cannot be found counts as not started, which is kept apart
 * from one that runs and fails. The named programs have to exist on the machine's PATH.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/os/ProcessRunner.h"

using Engine::ProcessRunner;

namespace {

TEST(ProcessRunnerTest, ArgumentsReachTheProgramUnchangedWithoutAShell) {
    // printf repeats its format for each argument, so the bars show where each one ends. A shell
    // would have expanded $HOME and the star.
    auto out = ProcessRunner::Capture({"printf", "%s|", "a b", "$HOME", "; echo no", "*"});
    ASSERT_TRUE(out.started) << out.error;
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(out.output, "a b|$HOME|; echo no|*|");
}

TEST(ProcessRunnerTest, ExitCodeAndMissingProgram) {
    auto failing = ProcessRunner::Capture({"false"});
    EXPECT_TRUE(failing.started);
    EXPECT_NE(failing.exitCode, 0);
    auto missing = ProcessRunner::Capture({"tuvo-no-such-program"});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.error.empty());
    std::string error;
    EXPECT_FALSE(ProcessRunner::Launch({"tuvo-no-such-program"}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ProcessRunner::Launch({}, &error));
    EXPECT_TRUE(ProcessRunner::Launch({"true"}, &error)) << error;
}

TEST(ProcessRunnerTest, OutputIsCutAtTheLimit) {
    auto out = ProcessRunner::Capture({"printf", "0123456789"}, 4);
    EXPECT_EQ(out.output, "0123");
}

TEST(ProcessRunnerTest, FindsProgramsOnPath) {
    EXPECT_TRUE(ProcessRunner::IsOnPath("printf"));
    EXPECT_FALSE(ProcessRunner::IsOnPath("tuvo-no-such-program"));
    EXPECT_FALSE(ProcessRunner::IsOnPath(""));
}

}  // namespace
