// The frame that opens the in-game exit question at home, 1080 x 1920: the back key's showing
// (four texts laid out in the language's font, right to left for Hebrew) and the whole frame
// that draws it. "first" is the first opening of the run (every line rendered afresh), "again"
// the median of 20 later openings; "home_frame" a frame of the home screen without it and
// "shown_frame" one while it stays up. "software" draws into a memory surface; "accelerated" needs
// a display (run under `xvfb-run -a`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchDisplay.h"
#include "core/GameSession.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneBuilders.h"
#include "tables/GameIdentity.h"
#include "windows/AndroidDialog.h"
#include "windows/ExitDialog.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

using namespace Engine;

namespace {
constexpr int kWidth = 1080, kHeight = 1920, kAgain = 20;

void Frame() {
    Runtime::Step(Runtime::kFixedStep);
    Renderer::Present();
}

double OpeningFrameMs() {
    TuvoCore::WindowManager* windows = TuvoCore::WindowManager::instance().get();
    const auto start = std::chrono::steady_clock::now();
    windows->ShowAndroidDialog();
    Frame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    windows->androidDialog->exitDialog->AnswerNo();
    for (int i = 0; i < 5; ++i) Frame();
    return ms;
}

void ExitDialogOpening(benchmark::State& state, const char* country, int language, bool headless) {
    EngineContext context(TuvoCore::GameSession::AddTo);  // first: the display closes before it
    Display display;
    BenchDisplay::UseTemporaryHome();
    PlayerPrefs::Reload();
    PlayerPrefs::SetString("tuvocore_country", country);
    PlayerPrefs::SetInt("tuvocore_language", language);
    PlayerPrefs::Save();
    if (!BenchDisplay::Open(display, kWidth, kHeight, headless) || (!headless && !display.accelerated())) {
        state.SkipWithError("no accelerated display (run under xvfb-run -a)");
        return;
    }
    SceneBuilders::RegisterScenes();
    Runtime::Boot(SceneBuilders::BuildList());
    Frame();
    for (int i = 0; i < 10 && !TuvoCore::WindowManager::instance(); ++i) Frame();
    if (!TuvoCore::WindowManager::instance()) {
        state.SkipWithError("the services did not start");
        return;
    }
    SceneManager::LoadScene("Home");
    for (int i = 0; i < 60; ++i) Frame();
    for (auto _ : state) {
        std::vector<double> plain;
        for (int i = 0; i < kAgain; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            plain.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(plain.begin(), plain.end());
        state.counters["home_frame_median_ms"] = plain[plain.size() / 2];
        state.counters["first_ms"] = OpeningFrameMs();
        std::vector<double> ms;
        for (int i = 0; i < kAgain; ++i) ms.push_back(OpeningFrameMs());
        std::sort(ms.begin(), ms.end());
        state.counters["again_median_ms"] = ms[ms.size() / 2];
        state.counters["again_worst_ms"] = ms.back();
        // A frame while the question stays up (the dimmed backdrop over the whole screen).
        TuvoCore::WindowManager::instance()->ShowAndroidDialog();
        Frame();
        std::vector<double> shown;
        for (int i = 0; i < kAgain; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            shown.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(shown.begin(), shown.end());
        state.counters["shown_frame_median_ms"] = shown[shown.size() / 2];
    }
    state.SetLabel(display.rendererName());
    display.Close();
}

void BM_ExitDialogOpeningEnglishSoftware(benchmark::State& s) { ExitDialogOpening(s, "United States", 10, true); }
void BM_ExitDialogOpeningHebrewSoftware(benchmark::State& s) { ExitDialogOpening(s, "Israel", 17, true); }
void BM_ExitDialogOpeningThaiSoftware(benchmark::State& s) { ExitDialogOpening(s, "Thailand", 36, true); }
void BM_ExitDialogOpeningHebrewAccelerated(benchmark::State& s) { ExitDialogOpening(s, "Israel", 17, false); }

}  // namespace

BENCHMARK(BM_ExitDialogOpeningEnglishSoftware)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitDialogOpeningHebrewSoftware)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitDialogOpeningThaiSoftware)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitDialogOpeningHebrewAccelerated)->Iterations(1)->Unit(benchmark::kMillisecond);
