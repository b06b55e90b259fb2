#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchDisplay.h"
#include "audio/SoundManager.h"
#include "core/GameSession.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/app/InputFeed.h"
#include "engine/base/Log.h"
#include "engine/os/AppPaths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "play/items/ItemsInPlay.h"
#include "play/looks/LookKeeper.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"
#include "scenes/SceneBuilders.h"
#include "tables/GameIdentity.h"

using namespace TuvoCore;

// The play screen at 1080 x 1920 while a mascara is dragged over the face close-up: 600 frames,
// each one the whole frame loop (input, update, routines, tweens, triggers, drawing, present).
// Reports the median, p99 and worst frame. "software" draws into a memory surface;
// "accelerated" (GL forced) and "window" (the renderer the game chooses) need a display (run
// under `xvfb-run -a`).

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

bool Open(Display& display, BenchDisplay::Target target) {
    BenchDisplay::UseTemporaryHome();
    if (!BenchDisplay::Open(display, kWidth, kHeight, target)) return false;
    Runtime::Boot(BuildList());
    Frame();
    SceneManager::LoadScene("Play");
    for (int i = 0; i < 3; ++i) Frame();
    return GamePlayManager::instance() != nullptr;
}

// Pulls the second thumbnail up: the mascara comes out and the face zoom starts.
Vector2 PullMascara() {
    GamePlayManager* m = GamePlayManager::instance().get();
    const Vector3 t = m->itemsContent->gameObject()->GetChild(2)->transform()->position();
    Vector2 at{t.x, kHeight - t.y};  // screenshot coordinates, y down
    InputFeed::Press(at.x, at.y);
    Frame();
    at = at + Vector2{0, -60};
    InputFeed::Move(at.x, at.y);
    Frame();
    return at;
}

void PlayFrameWhileDragging(benchmark::State& state, BenchDisplay::Target target) {
    EngineContext context(TuvoCore::GameSession::AddTo);  // first: the display closes before it
    Display display;
    if (!Open(display, target)) {
        state.SkipWithError(BenchDisplay::SkipReason(target));
        return;
    }
    for (auto _ : state) {
        Vector2 at = PullMascara();
        if (!ItemsInPlay::ItemInHand()) {
            state.SkipWithError("the pull spawned no item");
            break;
        }
        // Every frame counts in the main figures, the zoom into the close-up included; the
        // "settled_" ones are the frames once the close-up stands (the stage's scale as in the
        // frame before), when only the held item and what it does change.
        BenchDisplay::FrameTimes times, settled;
        GamePlayManager* m = GamePlayManager::instance().get();
        auto overallScale = [m] {
            return m->screen->transform()->localScale.x * m->character->transform()->localScale.x;
        };
        float scale = overallScale();
        for (int i = 0; i < kFrames; ++i) {
            // Circles over the face, as a child rubbing on mascara would.
            at = at + Vector2{(i / 20) % 2 ? -6.f : 6.f, (i / 40) % 2 ? 3.f : -3.f};
            InputFeed::Move(at.x, at.y);
            times.Time(Frame);
            const float now = overallScale();
            if (now == scale) times.CopyLastTo(settled);
            scale = now;
        }
        // The overall scale of the girl on the stage: 3.7 while the close-up is shown.
        state.counters["overall_scale"] = scale;
        InputFeed::Release(at.x, at.y);
        for (int i = 0; i < 40; ++i) Frame();
        times.Report(state);
        settled.Report(state, "settled_");
    }
    state.SetLabel(display.rendererName());
    display.Close();
}

// Taking off: a top, a skirt and a hat are worn; each cycle presses on the top (it comes off
// the girl into the hand), drags it away over 40 frames and lets go, then dresses her again.
// Every frame of the cycles is timed.
Look Dressed() {
    Look look;
    look.parts["top"].item = 6;
    look.parts["bottom"].item = 4;
    look.parts["hat"] = {3, 1.f, {30, 440}, {0.5f, 0.5f}};
    return look;
}

void PlayFrameWhileTakingOff(benchmark::State& state, BenchDisplay::Target target) {
    EngineContext context(TuvoCore::GameSession::AddTo);  // first: the display closes before it
    Display display;
    if (!Open(display, target) || !LookKeeper::instance()) {
        state.SkipWithError(BenchDisplay::SkipReason(target));
        return;
    }
    for (auto _ : state) {
        BenchDisplay::FrameTimes times;
        auto timed = [&] { times.Time(Frame); };
        int takenOff = 0;
        while (static_cast<int>(times.size()) + 44 <= kFrames) {
            LookKeeper::instance()->Apply(Dressed());
            Frame();
            const Vector3 top = GamePlayManager::instance()->character->FindDescendant("top")->transform()->position();
            Vector2 at{top.x, kHeight - top.y};
            InputFeed::Press(at.x, at.y);
            timed();
            for (int i = 0; i < 40; ++i) {
                at = at + Vector2{-(at.x - 40) / 12, -(at.y - 80) / 12};  // towards the top left corner
                InputFeed::Move(at.x, at.y);
                timed();
            }
            InputFeed::Release(at.x, at.y);
            timed();
            timed();
            takenOff +=
                !GamePlayManager::instance()->character->FindDescendant("top")->GetComponent<Image>()->enabled();
        }
        state.counters["taken_off"] = takenOff;
        // The same stage, dressed, with no finger on it: what the taking off itself costs.
        LookKeeper::instance()->Apply(Dressed());
        std::vector<double> idle;
        for (int i = 0; i < 120; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            idle.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::nth_element(idle.begin(), idle.begin() + idle.size() / 2, idle.end());
        state.counters["idle_median_ms"] = idle[idle.size() / 2];
        times.Report(state);
    }
    state.SetLabel(display.rendererName());
    display.Close();
}

using BenchDisplay::Target;
void BM_PlayTakeOffSoftware(benchmark::State& state) { PlayFrameWhileTakingOff(state, Target::Headless); }
void BM_PlayTakeOffAccelerated(benchmark::State& state) { PlayFrameWhileTakingOff(state, Target::Accelerated); }
void BM_PlayTakeOffWindow(benchmark::State& state) { PlayFrameWhileTakingOff(state, Target::Window); }

void BM_PlayDragFaceZoomSoftware(benchmark::State& state) { PlayFrameWhileDragging(state, Target::Headless); }
void BM_PlayDragFaceZoomAccelerated(benchmark::State& state) { PlayFrameWhileDragging(state, Target::Accelerated); }
void BM_PlayDragFaceZoomWindow(benchmark::State& state) { PlayFrameWhileDragging(state, Target::Window); }

}  // namespace

BENCHMARK(BM_PlayDragFaceZoomSoftware)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayDragFaceZoomAccelerated)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayDragFaceZoomWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayTakeOffSoftware)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayTakeOffAccelerated)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayTakeOffWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
