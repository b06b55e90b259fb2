#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/GameProcess.h"
#include "support/TempHome.h"

namespace fs = std::filesystem;
using TestSupport::GameProcess;
using TestSupport::TempHome;

namespace {

// Every file the game keeps (preferences, cache, looks, pictures) with its bytes.
std::map<std::string, std::string> KeptFiles(const TempHome& home) {
    std::map<std::string, std::string> files;
    for (const char* folder : {".config/Tuvo", ".local/share/Tuvo", "Pictures"}) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(home.Path(folder), ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec)) files[it->path().string()] = TempHome::ReadFile(it->path().string());
    }
    return files;
}

// A child double-clicks the menu entry while the game runs: the second copy says the game is
// already open and ends without touching a file (not even the running copy's half-written
// save), and the first plays on and keeps what it has.
TEST(SecondStartScenario, ASecondCopyTellsTheGameIsOpenAndLeavesEverythingToTheFirst) {
    ASSERT_TRUE(fs::exists("bin/tuvo")) << "the game is built beside the tests";
    TempHome home;
    GameProcess first({"--frames", "1500"}, home.Path("script.txt"), true);
    ASSERT_TRUE(first.WaitUntilRunning()) << "the first copy did not reach frame 20";
    const std::string saving =
        home.Path(".local/share/Tuvo/Tuvo Dress Up/looks.json.tmp-" + std::to_string(first.pid()) + "-0");
    TempHome::WriteFile(saving, "half of a save the first copy is writing");
    // Held still (its lock held too), so any change to the files is the second copy's.
    ASSERT_TRUE(first.Stop());
    const auto before = KeptFiles(home);

    GameProcess second({"--frames", "60"}, std::string(), false, home.Path("second.log"));
    const int status = second.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the second copy ran instead of stepping aside";
    const std::string log = TempHome::ReadFile(home.Path("second.log"));
    EXPECT_NE(log.find("[warning] Tuvo Dress Up: The game is already open."), std::string::npos) << log;
    const auto after = KeptFiles(home);
    for (const auto& [path, bytes] : before) {
        const auto now = after.find(path);
        EXPECT_TRUE(now != after.end() && now->second == bytes) << "the second copy changed or removed " << path;
    }
    for (const auto& [path, bytes] : after) EXPECT_TRUE(before.count(path)) << "the second copy wrote " << path;

    fs::remove(saving);
    kill(first.pid(), SIGCONT);
    kill(first.pid(), SIGTERM);
    const int firstStatus = first.Wait();
    ASSERT_TRUE(WIFEXITED(firstStatus));
    EXPECT_EQ(WEXITSTATUS(firstStatus), 0);
    EXPECT_TRUE(fs::exists(home.Path(".config/Tuvo/Tuvo Dress Up/prefs.json")));
    // Once the first copy has ended, the game starts again as usual.
    GameProcess again({"--frames", "5"}, std::string(), false, home.Path("again.log"));
    const int againStatus = again.Wait();
    ASSERT_TRUE(WIFEXITED(againStatus));
    EXPECT_EQ(WEXITSTATUS(againStatus), 0) << TempHome::ReadFile(home.Path("again.log"));
}

}  // namespace
