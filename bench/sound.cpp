#include <benchmark/benchmark.h>
#include <optional>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameSession.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/os/AppPaths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneBuilders.h"

using namespace TuvoCore;

using namespace Engine;

namespace {

void UseDummyDevices() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
}

TuvoCore::SoundManager* CreateSoundManager() {
    auto* go = GameObject::Create("SoundManager");
    go->AddComponent<AudioSource>()->playOnAwake = false;
    return go->AddComponent<TuvoCore::SoundManager>();
}

// The sound manager's first frame: every clip of both packaged folders read and decoded, as at
// start-up (nothing cached yet).
void BM_RegisterEveryClipAtFirstFrame(benchmark::State& state) {
    UseDummyDevices();
    AudioSystem::EnsureOpen();
    size_t clips = 0;
    std::optional<EngineContext> run;  // one fresh engine per round
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run.emplace(TuvoCore::GameSession::AddTo);
        Runtime::Boot({SceneEntry{"Bench", [](Scene&) {}}});
        auto* sound = CreateSoundManager();
        state.ResumeTiming();
        Runtime::Step();
        clips = sound->clipCount();
    }
    state.counters["clips"] = static_cast<double>(clips);
    run.reset();
}
BENCHMARK(BM_RegisterEveryClipAtFirstFrame)->Unit(benchmark::kMillisecond);

// The whole splash, drawn headless at 720 x 1280, timing the work of every frame (update and
// drawing). Reports the first splash frame (with the frame that builds it) and the slowest other.
void BM_SplashFrames(benchmark::State& state) {
    UseDummyDevices();
    Log::SetQuiet(true);
    AppPaths::SetIdentity("Tuvo Bench", "Splash Bench");
    // Width 0: no display, so only the frame's update work is timed (at 720 x 1280 layout).
    EngineContext context(TuvoCore::GameSession::AddTo);  // first: the display closes before it
    Display display;
    DisplayOptions options;
    options.headless = true;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    if (options.width == 0) {
        Screen::SetSize(720, 1280);
    } else if (!display.Open(options)) {
        state.SkipWithError("no headless display");
        return;
    }
    double first = 0, worst = 0, total = 0;
    int frames = 0, over16 = 0, worstFrame = 0;
    std::optional<EngineContext> run;  // one fresh engine per round
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run.emplace(TuvoCore::GameSession::AddTo);
        auto empty = [](Scene&) {};
        Runtime::Boot({{"Start", empty}, {"CompanySplash", SceneBuilders::BuildCompanySplash}, {"Home", empty}});
        CreateSoundManager();
        Runtime::Step();
        SceneManager::LoadScene(1);
        state.ResumeTiming();
        std::vector<double> ms;
        while (SceneManager::GetActiveScene()->name() != "Home" && ms.size() < 600) {
            const auto start = std::chrono::steady_clock::now();
            Runtime::Step();
            Renderer::Present();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // ms[0] ends with the splash being built, ms[1] draws it for the first time.
        first = ms[0] + ms[1];
        const auto slowest = std::max_element(ms.begin() + 2, ms.end());
        if (*slowest > worst) {
            worst = *slowest;
            worstFrame = static_cast<int>(slowest - ms.begin());
        }
        over16 += static_cast<int>(std::count_if(ms.begin() + 2, ms.end(), [](double m) { return m > 16.0; }));
        for (double m : ms) total += m;
        frames += static_cast<int>(ms.size());
    }
    state.counters["first_ms"] = first;
    state.counters["worst_other_ms"] = worst;
    state.counters["worst_frame"] = worstFrame;
    state.counters["over_16ms"] = over16;
    state.counters["mean_ms"] = total / std::max(frames, 1);
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    display.Close();
}
BENCHMARK(BM_SplashFrames)
    ->Args({0, 0})
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Args({1920, 1080})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
