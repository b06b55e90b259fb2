// Frame cost of the play screen while a child rubs blush onto the cheek: glitter playing, the
// rubbing sound chain running and a face zoom in progress the whole time ("Rubbing...") or at the
// face close-up standing still, as a child rubs once it has zoomed in ("RubbingCloseUp..."). 600 frames at
// 1080 x 1920, headless (software renderer) and, under `xvfb-run -a`, in a window with GL forced
// (accelerated) and in a window with the renderer the game chooses (window).
// Each case starts from a fresh game. Reports the median, p99 and worst frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "BenchDisplay.h"
#include "audio/SoundManager.h"
#include "core/GameSession.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/app/InputFeed.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "play/items/ItemsInPlay.h"
#include "play/items/MakeupItem.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"
#include "scenes/SceneBuilders.h"

using namespace TuvoCore;

namespace {

using namespace Engine;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kFrames = 600;
constexpr int kBlushCategory = 2;

void Frame() {
    Runtime::Step(Runtime::kFixedStep);
    Renderer::Present();
}
void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}
// Pointer helpers take world positions (origin bottom left).
void Press(Vector2 p) { InputFeed::Press(p.x, kHeight - p.y); }
void Move(Vector2 p) { InputFeed::Move(p.x, kHeight - p.y); }

Vector2 Cheek() {
    Engine::GameObject* blush = GamePlayManager::instance()->character->FindDescendant("blush");
    const Vector3 p = blush->transform()->position();
    return {p.x, p.y};
}

bool Open(Display& display, BenchDisplay::Target target) {
    BenchDisplay::UseTemporaryHome();
    if (!BenchDisplay::Open(display, kWidth, kHeight, target)) return false;
    std::vector<SceneEntry> list = SceneBuilders::BuildList();
    list[0].build = [](Scene&) { GameObject::Create("SoundManager")->AddComponent<TuvoCore::SoundManager>(); };
    Runtime::Boot(std::move(list));
    Frame();
    SceneManager::LoadScene("Play");
    Frames(2);
    return GamePlayManager::instance() != nullptr;
}

// Brings the blush brush onto the cheek, rubbing.
void StartRubbing() {
    GamePlayManager::instance()->LoadCategory(kBlushCategory);
    Frames(90);
    Engine::GameObject* content = GamePlayManager::instance()->itemsContent->gameObject();
    const Vector3 thumb = content->GetChild(3)->transform()->position();
    Press({thumb.x, thumb.y});
    Frame();
    for (int i = 1; i <= 6; ++i) {
        Move({thumb.x, thumb.y + 30.f * i});
        Frame();
    }
    Frames(36);
    for (int i = 0; i < 4; ++i) {
        Move(Cheek());
        Frame();
    }
}

void RubFrames(benchmark::State& state, BenchDisplay::Target target, bool zooming) {
    EngineContext context(TuvoCore::GameSession::AddTo);  // first: the display closes before it
    Display display;
    if (!Open(display, target)) {
        state.SkipWithError(BenchDisplay::SkipReason(target));
        return;
    }
    StartRubbing();
    if (!zooming) {
        GamePlayManager::instance()->ZoomToMode(ZoomMode::Face);
        for (int i = 0; i < 40; ++i) {
            Move(Cheek());
            Frame();
        }
    }
    BenchDisplay::FrameTimes times;
    bool glitter = true, soundRunning = true;
    double drawnShare = 0;  // of the screen, per frame (software: only the damage is drawn)
    double clearedShare = 0;  // of the screen, per frame, filled with the clear colour first
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            // A face zoom is always under way: it turns round every 20 frames (each lasts 30).
            if (zooming && i % 20 == 0)
                GamePlayManager::instance()->ZoomToMode((i / 20) % 2 ? ZoomMode::Face : ZoomMode::Original);
            const Vector2 c = Cheek();
            Move({c.x + ((i % 2) ? 6.f : -6.f), c.y});
            times.Time(Frame);
            const SDL_Rect drawn = Renderer::damage();
            drawnShare += static_cast<double>(drawn.w) * drawn.h / (kWidth * kHeight) / kFrames;
            clearedShare += static_cast<double>(Renderer::clearedPixels()) / (kWidth * kHeight) / kFrames;
            auto* tool = dynamic_cast<MakeupItem*>(ItemsInPlay::ItemInHand());
            glitter = glitter && tool && tool->glitter && tool->glitter->isPlaying();
            soundRunning = soundRunning && TuvoCore::SoundManager::instance()->IsPlaying(0);
        }
    }
    Move(Cheek());
    InputFeed::Release(Cheek().x, kHeight - Cheek().y);
    Frame();
    times.Report(state);
    state.counters["drawn_share"] = drawnShare;
    state.counters["cleared_share"] = clearedShare;
    state.counters["glitter_all_frames"] = glitter ? 1 : 0;
    state.counters["sound_all_frames"] = soundRunning ? 1 : 0;
    state.SetLabel(display.rendererName());
    display.Close();
}

void BM_RubbingHeadless(benchmark::State& state) { RubFrames(state, BenchDisplay::Target::Headless, true); }
void BM_RubbingAccelerated(benchmark::State& state) { RubFrames(state, BenchDisplay::Target::Accelerated, true); }
void BM_RubbingWindow(benchmark::State& state) { RubFrames(state, BenchDisplay::Target::Window, true); }
void BM_RubbingCloseUpHeadless(benchmark::State& state) { RubFrames(state, BenchDisplay::Target::Headless, false); }
void BM_RubbingCloseUpAccelerated(benchmark::State& state) {
    RubFrames(state, BenchDisplay::Target::Accelerated, false);
}
void BM_RubbingCloseUpWindow(benchmark::State& state) { RubFrames(state, BenchDisplay::Target::Window, false); }

}  // namespace

BENCHMARK(BM_RubbingHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubbingAccelerated)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubbingWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubbingCloseUpHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubbingCloseUpAccelerated)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubbingCloseUpWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
