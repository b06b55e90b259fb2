#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {
std::string gHome;
pid_t gOwner = 0;

// Only the process that made the home removes it; forked children of a test leave it alone.
void RemoveFreshHome() {
    if (gHome.empty() || getpid() != gOwner) return;
    std::error_code ignored;
    std::filesystem::remove_all(gHome, ignored);
}

// Every test process gets its own home, so no test reads or writes the real user's folders.
void UseFreshHome() {
    std::string base = std::filesystem::temp_directory_path().string() + "/tuvo-test-XXXXXX";
    if (!mkdtemp(base.data())) return;
    gHome = base;
    gOwner = getpid();
    std::atexit(RemoveFreshHome);
    for (const char* sub : {"/config", "/data", "/cache", "/Pictures"}) std::filesystem::create_directories(base + sub);
    setenv("HOME", base.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (base + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (base + "/cache").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
}
}  // namespace

int main(int argc, char** argv) {
    UseFreshHome();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
