#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/AtomicFile.h"
#include "support/Processes.h"
#include "support/TempHome.h"

using Engine::AtomicFile;
using TestSupport::TempHome;
namespace fs = std::filesystem;

namespace {

struct Leftover {
    std::string name;
    bool removed;
};

// A killed writer's temporaries go; those of a live process (this one, another copy of the
// game mid-save) and files of other shapes stay. `ours` narrows the clean-up to some targets.
TEST(AtomicFileTest, OnlyTheTemporariesOfEndedProcessesAreRemoved) {
    TempHome home;
    const std::string dead = std::to_string(TestSupport::DeadPid());
    const TestSupport::LiveProcess other;
    const std::string live = std::to_string(other.pid()), own = std::to_string(getpid());
    const std::vector<Leftover> files = {
        {"prefs.json.tmp-" + dead + "-0", true},  {"prefs.json.tmp-" + live + "-4", false},
        {"prefs.json.tmp-" + own + "-1", false},  {"prefs.json", false},
        {"prefs.json.tmp-" + dead, false},        {"prefs.json.tmp-x-1", false},
        {"other.json.tmp-" + dead + "-0", false},  // another target: left to its own clean-up
    };
    for (const Leftover& f : files) TempHome::WriteFile(home.Path(f.name), "half");
    AtomicFile::RemoveStaleTemporaries(home.Path("prefs.json"));
    for (const Leftover& f : files) EXPECT_EQ(!fs::exists(home.Path(f.name)), f.removed) << f.name;

    // The album keeps its pictures' temporaries only: a folder of the user's own is not ours.
    TempHome::WriteFile(home.Path("123.png.tmp-" + dead + "-0"), "half");
    AtomicFile::RemoveStaleTemporariesIn(home.Path(""), [](const std::string& target) { return target == "123.png"; });
    EXPECT_FALSE(fs::exists(home.Path("123.png.tmp-" + dead + "-0")));
    EXPECT_TRUE(fs::exists(home.Path("other.json.tmp-" + dead + "-0")));
    EXPECT_TRUE(fs::exists(home.Path("prefs.json.tmp-" + live + "-4")));
}

}  // namespace
