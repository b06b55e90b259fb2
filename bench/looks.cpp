#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/os/AppPaths.h"
#include "play/looks/LookStore.h"
#include "tables/GameIdentity.h"

using namespace TuvoCore;

// The kept-looks file with six fully dressed girls (every slot, face layer, the hair and the
// three placed items with their places): its size, the time to encode it, and the time of a
// whole crash-safe write (temporary file, fsync, rename, folder fsync) in a fresh folder.

namespace {

void UseTemporaryHome() {
    static std::string root;
    if (!root.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "tuvo-bench-XXXXXX").string();
    root = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) setenv(v, root.c_str(), 1);
    Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
}

LookStore::Looks SixDressedGirls() {
    static const char* kSlots[] = {"wings",    "bottom",   "top",           "waist", "necklace",
                                   "eyeColor", "earrings", "hairAccessory", "hair"};
    static const char* kFace[] = {"eyeShadow", "mascara", "blush", "lipstick"};
    static const char* kPlaced[] = {"sikot", "hat", "sunglasses"};
    LookStore::Looks looks;
    for (int girl = 1; girl <= 6; ++girl) {
        Look& look = looks[girl];
        for (const char* name : kSlots) look.parts[name].item = 11 + girl;
        for (const char* name : kFace) look.parts[name] = {girl + 2, 0.73529413f, {0, 0}, {0.5f, 0.5f}};
        for (const char* name : kPlaced) look.parts[name] = {girl, 1.f, {-123.456f, 432.109f}, {0.41f, 0.67f}};
    }
    return looks;
}

void BM_LooksEncodeSixGirls(benchmark::State& state) {
    const LookStore::Looks looks = SixDressedGirls();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = LookStore::Encode(looks);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_LooksWriteSixGirls(benchmark::State& state) {
    UseTemporaryHome();
    LookStore::Reload();
    const LookStore::Looks looks = SixDressedGirls();
    int variant = 0;
    for (auto _ : state) {
        // A changed look each time, as after a real change.
        for (const auto& [girl, look] : looks) {
            Look changed = look;
            changed.parts["top"].item = 1 + (variant++ % 60);
            LookStore::Put(girl, changed);
        }
        if (!LookStore::Save()) {
            state.SkipWithError("the looks file could not be written");
            break;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(LookStore::FilePath()));
}

}  // namespace

BENCHMARK(BM_LooksEncodeSixGirls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LooksWriteSixGirls)->Unit(benchmark::kMicrosecond);
