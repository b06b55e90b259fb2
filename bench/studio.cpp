#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchDisplay.h"
#include "core/GameSession.h"
#include "core/ScreenLoader.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/app/InputFeed.h"
#include "engine/os/AppPaths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "play/stage/GamePlayManager.h"
#include "play/studio/SnapshotManager.h"
#include "play/studio/StickerPiece.h"
#include "play/studio/StudioManager.h"
#include "scenes/SceneBuilders.h"
#include "tables/ArtCatalog.h"
#include "tables/GameIdentity.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

// The photo frame's studio at 1080 x 1920 on the software renderer: the frame cost of the
// photo screen with a drawn backdrop, another frame and 20 stickers (turned and grown), confetti
// falling (median, p99, worst of 600 frames); the resident memory the studio's art adds once
// every choice and sticker was shown; and the time from the picture button to the saved file,
// frames going on at 60 a second.

using namespace Engine;

namespace {
constexpr int kWidth = 1080, kHeight = 1920, kFrames = 600;

void Frame() {
    Runtime::Step(Runtime::kFixedStep);
    Renderer::Present();
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

void Tap(GameObject* g) {
    const Vector3 p = g->transform()->TransformPoint({0, 0, 0});
    InputFeed::Press(p.x, kHeight - p.y);
    Frame();
    InputFeed::Release(p.x, kHeight - p.y);
    Frame();
}

// The photo screen as the camera button opens it, the girl arrived and the buttons in.
SnapshotManager* OpenPhotoScreen(Display& display) {
    BenchDisplay::UseTemporaryHome();
    if (!BenchDisplay::Open(display, kWidth, kHeight, BenchDisplay::Target::Headless)) return nullptr;
    // The whole game: the screen loader carries her from play to the photo frame.
    SceneBuilders::RegisterScenes();
    Runtime::Boot(SceneBuilders::BuildList());
    for (int i = 0; i < 60 && !TuvoCore::WindowManager::instance(); ++i) Frame();
    Frame();
    SceneManager::LoadScene("Play");
    for (int i = 0; i < 30 && !GamePlayManager::instance(); ++i) Frame();
    if (!GamePlayManager::instance()) return nullptr;
    Tap(GamePlayManager::instance()->cameraButton.get());
    for (int i = 0; i < 400 && SceneManager::GetActiveScene()->name() != "Snapshot"; ++i) Frame();
    for (int i = 0; i < 200; ++i) Frame();
    GameObject* root = SceneManager::GetActiveScene()->Find("SnapshotManager");
    return root ? root->GetComponent<SnapshotManager>() : nullptr;
}

// 20 stickers over the photo, of 20 kinds, each turned and grown a little differently.
void AddStickers(StudioManager& studio) {
    const Vector3 c = studio.transform()->TransformPoint({0, 0, 0});
    for (int i = 0; i < 20; ++i) {
        const Vector2 at{c.x + float((i % 5) - 2) * 110, c.y + float((i / 5) - 2) * 160};
        if (StickerPiece* piece = studio.AddSticker(1 + i, at)) {
            piece->BeginTurn();
            piece->TurnAndGrow(0.8f + 0.05f * float(i % 7), float(i * 17));
        }
    }
    studio.StickersChanged();
    studio.Select(nullptr);
}

void BM_PhotoScreenWithStudio(benchmark::State& state) {
    EngineContext context(TuvoCore::GameSession::AddTo);  // first: the display closes before it
    Display display;
    SnapshotManager* snapshot = OpenPhotoScreen(display);
    if (!snapshot || !snapshot->studio) {
        state.SkipWithError("no photo screen");
        return;
    }
    const double before = ResidentMegabytes();
    // Every choice shown once, so all the studio's art has been drawn.
    for (int b = 1; b < ArtCatalog::Studio::kBackdropCount; ++b) {
        snapshot->studio->ChooseBackdrop(b);
        Frame();
    }
    for (int f = 1; f < ArtCatalog::Studio::kFrameCount; ++f) {
        snapshot->studio->ChooseFrame(f);
        Frame();
    }
    AddStickers(*snapshot->studio);
    Frame();
    state.counters["studio_rss_mb"] = ResidentMegabytes() - before;
    state.counters["stickers"] = static_cast<double>(snapshot->studio->studio().stickers.size());
    snapshot->studio->ChooseBackdrop(3);
    snapshot->studio->ChooseFrame(2);
    for (auto _ : state) {
        BenchDisplay::FrameTimes times;
        for (int i = 0; i < kFrames; ++i) times.Time(Frame);
        times.Report(state);
    }
    display.Close();
}
BENCHMARK(BM_PhotoScreenWithStudio)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SavePhotoWithStudio(benchmark::State& state) {
    EngineContext context(TuvoCore::GameSession::AddTo);
    Display display;
    SnapshotManager* snapshot = OpenPhotoScreen(display);
    if (!snapshot || !snapshot->studio) {
        state.SkipWithError("no photo screen");
        return;
    }
    snapshot->studio->ChooseBackdrop(5);
    snapshot->studio->ChooseFrame(1);
    AddStickers(*snapshot->studio);
    Frame();
    for (auto _ : state) {
        // From the tap to the picture in the album, frames going on meanwhile.
        const std::filesystem::path album = std::filesystem::path(AppPaths::PicturesDir()) / GameIdentity::kProductName;
        auto saved = [&album] {
            std::error_code ec;
            return std::filesystem::exists(album, ec) && !std::filesystem::is_empty(album, ec);
        };
        const auto start = std::chrono::steady_clock::now();
        Tap(snapshot->snapshotButton.get());
        int frames = 0;
        // At the game's own pace: a frame each 1/60 s, the rest of it left to the saver.
        while (!saved() && frames < 600) {
            const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
            Frame();
            ++frames;
            std::this_thread::sleep_until(next);
        }
        state.counters["save_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.counters["save_frames"] = frames;
    }
    display.Close();
}
BENCHMARK(BM_SavePhotoWithStudio)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
