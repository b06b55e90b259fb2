#include <benchmark/benchmark.h>
#include <optional>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BenchDisplay.h"
#include "core/GameSession.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/app/InputFeed.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/os/AppPaths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "scenes/SceneBuilders.h"
#include "tables/GameIdentity.h"

using namespace TuvoCore;

// Memory after long random play: the whole game at 360 x 640, headless, played for 20,000
// frames by seeded random taps, drags and back keys (what a child hammering the screen does).
// Reports the resident memory after 5,000 and 20,000 frames and the growth between them; a
// cache or buffer that grows with play shows up as growth.

using namespace Engine;

namespace {
constexpr int kWidth = 360, kHeight = 640;
constexpr int kEarlyFrame = 5000, kLastFrame = 20000;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

void UseTemporaryHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tuvo-bench-XXXXXX").string();
    const std::string root = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) setenv(v, root.c_str(), 1);
    AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
}

// One gesture every few frames: a tap, a short drag or, rarely, the back key.
class RandomChild {
public:
    explicit RandomChild(unsigned seed) : random_(seed) {}
    void Act(int frame) {
        if (frame < next_) return;
        if (down_) {
            if (moves_-- > 0) {
                x_ = Clamp(x_ + Uniform(-80, 80), kWidth), y_ = Clamp(y_ + Uniform(-120, 60), kHeight);
                InputFeed::Move(x_, y_);
                next_ = frame + 1 + static_cast<int>(random_() % 3);
                return;
            }
            InputFeed::Release(x_, y_);
            down_ = false;
            next_ = frame + 1 + static_cast<int>(random_() % 40);
            return;
        }
        if (random_() % 75 == 0) {
            InputFeed::Back();
            next_ = frame + 2 + static_cast<int>(random_() % 30);
            return;
        }
        x_ = Uniform(0, kWidth), y_ = Uniform(0, kHeight);
        InputFeed::Press(x_, y_);
        down_ = true;
        moves_ = static_cast<int>(random_() % 9);
        next_ = frame + 1 + static_cast<int>(random_() % 6);
    }

private:
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }
    static float Clamp(float v, int size) { return std::min(std::max(v, 0.f), static_cast<float>(size - 1)); }
    std::mt19937 random_;
    int next_ = 1, moves_ = 0;
    bool down_ = false;
    float x_ = 0, y_ = 0;
};

void BM_MemoryAfterLongRandomPlay(benchmark::State& state) {
    Log::SetQuiet(true);
    UseTemporaryHome();
    EngineContext context(TuvoCore::GameSession::AddTo);  // first: the display closes before it
    Display display;
    if (!BenchDisplay::Open(display, kWidth, kHeight, true)) {
        state.SkipWithError("no drawing surface");
        return;
    }
    std::optional<EngineContext> run;  // one fresh engine per round
    for (auto _ : state) {
        run.emplace(TuvoCore::GameSession::AddTo);
        SceneBuilders::RegisterScenes();
        Runtime::Boot(SceneBuilders::BuildList());
        RandomChild child(7);
        for (int frame = 1; frame <= kLastFrame; ++frame) {
            child.Act(frame);
            Runtime::Step(Runtime::kFixedStep);
            Renderer::Present();
            if (frame == kEarlyFrame) state.counters["rss_mb_5000"] = ResidentMegabytes();
        }
        state.counters["rss_mb_20000"] = ResidentMegabytes();
        state.counters["growth_mb"] = state.counters["rss_mb_20000"] - state.counters["rss_mb_5000"];
        state.counters["cached_assets"] = Resources::cachedCount();
        run.reset();
    }
    display.Close();
}

}  // namespace

BENCHMARK(BM_MemoryAfterLongRandomPlay)->Iterations(1)->Unit(benchmark::kSecond);
