/*
 * Checks that a FolderLock keeps a second process out while it lives, and that it reports a folder
 * it cannot use. The second process is a forked child that hands its lock state back as its exit
 * status.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "engine/os/FolderLock.h"
#include "support/TempHome.h"

using Engine::FolderLock;
using TestSupport::TempHome;

namespace {

// What a fresh process finds when it asks for the lock (a forked child: a real second copy).
FolderLock::State StateInAnotherProcess(const std::string& folder) {
    const pid_t child = fork();
    // _exit skips the exit handlers and buffered output copied from the test process.
    if (child == 0) _exit(static_cast<int>(FolderLock(folder).state()));
    int status = 0;
    waitpid(child, &status, 0);
    // A child that did not exit normally counts as Unavailable, which fails both expectations
    // below.
    return WIFEXITED(status) ? static_cast<FolderLock::State>(WEXITSTATUS(status)) : FolderLock::State::Unavailable;
}

TEST(FolderLockTest, OneProcessHoldsTheFolderUntilItLetsGo) {
    TempHome home;
    const std::string folder = home.Path("data/Tuvo");
    // The optional lets the test drop the lock before the scope ends.
    std::optional<FolderLock> first(std::in_place, folder);
    ASSERT_EQ(first->state(), FolderLock::State::Held) << first->error();
    EXPECT_EQ(StateInAnotherProcess(folder), FolderLock::State::Taken);
    first.reset();
    EXPECT_EQ(StateInAnotherProcess(folder), FolderLock::State::Held) << "a lock that was let go is free again";
}

TEST(FolderLockTest, AFolderThatCannotBeMadeRunsWithoutTheLock) {
    TempHome home;
    // With a plain file at "data", no folder can be made beneath it.
    TempHome::WriteFile(home.Path("data"), "a file where the folder should be");
    const FolderLock lock(home.Path("data/Tuvo"));
    EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
    EXPECT_NE(lock.error().find("cannot open"), std::string::npos) << lock.error();
}

}  // namespace
