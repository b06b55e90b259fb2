#include <benchmark/benchmark.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "content/GameIdentity.h"
#include "content/SceneBuilders.h"
#include "platform/AppPaths.h"
#include "BenchDisplay.h"
#include "platform/Display.h"
#include "platform/GameObject.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "play/GamePlayManager.h"
#include "play/ThumbnailItem.h"

// The play screen at 1080 x 1920 while a mascara is dragged over the face close-up: 600 frames,
// each one the whole frame loop (input, update, routines, tweens, triggers, drawing, present).
// Reports the median, p99 and worst frame. "software" draws into a memory surface;
// "accelerated" needs a display (run under `xvfb-run -a`).

using namespace Engine;

namespace {
constexpr int kWidth = 1080, kHeight = 1920, kFrames = 600;

std::vector<SceneEntry> BuildList() {
    std::vector<SceneEntry> list = SceneBuilders::BuildList();
    list[0].build = [](Scene&) { GameObject::Create("SoundManager")->AddComponent<TuvoCore::SoundManager>(); };
    return list;
}

void Frame() {
    Runtime::Step(Runtime::kFixedStep);
    Renderer::Present();
}

bool Open(Display& display, bool headless) {
    if (!headless && !std::getenv("DISPLAY")) return false;
    BenchDisplay::UseTemporaryHome();
    if (!BenchDisplay::Open(display, kWidth, kHeight, headless)) return false;
    Runtime::Boot(BuildList());
    Frame();
    SceneManager::LoadScene("Play");
    for (int i = 0; i < 3; ++i) Frame();
    return GamePlayManager::instance && (headless || display.accelerated());
}

// Pulls the second thumbnail up: the mascara comes out and the face zoom starts.
Vector2 PullMascara() {
    GamePlayManager* m = GamePlayManager::instance.get();
    const Vector3 t = m->itemsContent->gameObject()->GetChild(2)->transform()->position();
    Vector2 at{t.x, kHeight - t.y};  // screenshot coordinates, y down
    InputFeed::Press(at.x, at.y);
    Frame();
    at = at + Vector2{0, -60};
    InputFeed::Move(at.x, at.y);
    Frame();
    return at;
}

void PlayFrameWhileDragging(benchmark::State& state, bool headless) {
    Display display;
    if (!Open(display, headless)) {
        state.SkipWithError(headless ? "no play screen" : "no accelerated display (run under xvfb-run -a)");
        return;
    }
    for (auto _ : state) {
        Vector2 at = PullMascara();
        if (!ThumbnailItem::itemUser) {
            state.SkipWithError("the pull spawned no item");
            break;
        }
        std::vector<double> ms;
        ms.reserve(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            // Circles over the face, as a child rubbing on mascara would.
            at = at + Vector2{(i / 20) % 2 ? -6.f : 6.f, (i / 40) % 2 ? 3.f : -3.f};
            InputFeed::Move(at.x, at.y);
            const auto start = std::chrono::steady_clock::now();
            Frame();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // The overall scale of the girl on the stage: 3.7 while the close-up is shown.
        GamePlayManager* m = GamePlayManager::instance.get();
        state.counters["overall_scale"] = m->screen->transform()->localScale.x * m->character->transform()->localScale.x;
        InputFeed::Release(at.x, at.y);
        for (int i = 0; i < 40; ++i) Frame();
        BenchDisplay::ReportFrameTimes(state, ms);
    }
    state.SetLabel(display.rendererName());
    Runtime::Shutdown();
    display.Close();
}

void BM_PlayDragFaceZoomSoftware(benchmark::State& state) { PlayFrameWhileDragging(state, true); }
void BM_PlayDragFaceZoomAccelerated(benchmark::State& state) { PlayFrameWhileDragging(state, false); }

}  // namespace

BENCHMARK(BM_PlayDragFaceZoomSoftware)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayDragFaceZoomAccelerated)->Iterations(1)->Unit(benchmark::kMillisecond);
