#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/EngineContext.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"

using Engine::PlayerPrefs;

namespace {

// Points HOME and XDG_CONFIG_HOME at a fresh temporary folder for the benchmark's lifetime, in an
// engine of its own.
struct TempConfig {
    Engine::EngineContext context;
    std::string root;
    TempConfig() {
        // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer, and the
        // final 0 ends the string.
        std::vector<char> pattern = {'/', 't', 'm', 'p', '/', 'p', 'r', 'e', 'f',
                                     's', '-', 'X', 'X', 'X', 'X', 'X', 'X', 0};
        root = mkdtemp(pattern.data());
        setenv("HOME", root.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/.config").c_str(), 1);
        Engine::AppPaths::SetIdentity("Tuvo", "Bench");
        PlayerPrefs::Reload();
    }
    ~TempConfig() { std::filesystem::remove_all(root); }
};

// The type follows i % 3: with salt 0, key 0 is the int 0, key 1 the float 0.25 and key 2 a text.
void Fill100Keys(int salt) {
    for (int i = 0; i < 100; ++i) {
        const std::string key = "key " + std::to_string(i);
        if (i % 3 == 0)
            PlayerPrefs::SetInt(key, i + salt);
        else if (i % 3 == 1)
            PlayerPrefs::SetFloat(key, 0.25f * float(i + salt));
        else
            PlayerPrefs::SetString(key, "a stored text value number " + std::to_string(i + salt));
    }
}

// One atomic replacement of a 100-key file: encode, write, fsync, rename, fsync the folder.
void BM_PlayerPrefsSave100Keys(benchmark::State& state) {
    TempConfig config;
    Fill100Keys(0);
    int salt = 0;
    for (auto _ : state) {
        // A new value each pass (1, 2, 3...) keeps the store dirty; a repeated one could leave
        // nothing to write.
        PlayerPrefs::SetInt("key 0", ++salt);
        benchmark::DoNotOptimize(PlayerPrefs::SaveIfDirty());
    }
}
BENCHMARK(BM_PlayerPrefsSave100Keys)->Unit(benchmark::kMicrosecond);

// A frame that changed nothing: the end-of-frame check alone.
void BM_PlayerPrefsSaveIfDirtyClean(benchmark::State& state) {
    TempConfig config;
    Fill100Keys(0);
    PlayerPrefs::Save();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::SaveIfDirty());
}
BENCHMARK(BM_PlayerPrefsSaveIfDirtyClean);

void BM_PlayerPrefsLoad100Keys(benchmark::State& state) {
    TempConfig config;
    Fill100Keys(0);
    // Reload reads from disk, so the keys must be written first.
    PlayerPrefs::Save();
    for (auto _ : state) {
        PlayerPrefs::Reload();
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("key 0"));
    }
}
BENCHMARK(BM_PlayerPrefsLoad100Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
