#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchDisplay.h"
#include "core/GameSession.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/app/InputFeed.h"
#include "engine/data/PngCodec.h"
#include "engine/os/AppPaths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "play/gallery/GalleryAlbum.h"
#include "play/gallery/GalleryManager.h"
#include "scenes/SceneBuilders.h"
#include "tables/GameIdentity.h"

using namespace TuvoCore;

// The "My pictures" screen at 1080 x 1920 over an album of 1,000 screen-sized pictures:
// how long it takes from the scene load until the first screen of thumbnails shows (open_ms,
// first_frame_ms), then the frame times while a finger scrolls the grid down and back up
// (median_ms, worst_ms) and how many thumbnails were decoded on the way. "software" draws
// into a memory surface; "accelerated" needs a display (run under `xvfb-run -a`).
// game_median_ms, game_p99_ms and game_worst_ms are the same scrolling frames without the present: the game's
// own work (updates, layout, texture uploads, draw commands). An accelerated renderer on the
// CPU (llvmpipe) rasterizes in the present on every core, so on a loaded machine the whole
// frame swings with the load while the game's part stays put.

using namespace Engine;
namespace fs = std::filesystem;

namespace {
constexpr int kWidth = 1080, kHeight = 1920, kPictures = 1000;

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A fresh home whose album holds kPictures copies of one 1080 x 1920 picture.
void MakeAlbum() {
    static bool made = false;
    if (made) return;
    made = true;
    std::string pattern = (fs::temp_directory_path() / "tuvo-bench-XXXXXX").string();
    const std::string root = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) setenv(v, root.c_str(), 1);
    AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
    Bitmap picture;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.channels = 3;
    picture.pixels.resize(size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = picture.at(x, y);
            p[0] = uint8_t(x * 7 ^ y * 3);
            p[1] = uint8_t(y / 8);
            p[2] = uint8_t((x + y) / 12);
        }
    const PngEncodeResult png = PngCodec::Encode(picture);
    fs::create_directories(GalleryAlbum::Folder());
    for (int i = 0; i < kPictures; ++i) {
        std::ofstream out(GalleryAlbum::Folder() + "/" + std::to_string(638000000000000000LL + i) + ".png",
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
    }
}

// Milliseconds of one frame; `game` gets those before the present.
double Frame(double* game = nullptr) {
    const auto start = Clock::now();
    Runtime::Step(Runtime::kFixedStep);
    if (game) *game = Since(start);
    Renderer::Present();
    return Since(start);
}

bool OnScreenShown() {
    GalleryManager* g = GalleryManager::instance().get();
    if (!g || g->VisibleCells().empty()) return false;
    for (const auto& [cell, index] : g->VisibleCells())
        if (!g->HasThumbnail(g->pictures()[index].path)) return false;
    return true;
}

void GalleryScroll(benchmark::State& state, bool headless) {
    EngineContext context(TuvoCore::GameSession::AddTo);  // first: the display closes before it
    Display display;
    if (!BenchDisplay::Open(display, kWidth, kHeight, headless)) {
        state.SkipWithError("no accelerated display (run under xvfb-run -a)");
        return;
    }
    MakeAlbum();
    Runtime::Boot(SceneBuilders::BuildList());
    for (int i = 0; i < 30; ++i) Frame();
    for (auto _ : state) {
        const auto start = Clock::now();
        SceneManager::LoadScene("Gallery");
        const double firstFrame = Frame();
        int guard = 0;
        while (!OnScreenShown() && ++guard < 2000) Frame();
        state.counters["open_ms"] = Since(start);
        state.counters["first_frame_ms"] = firstFrame;
        // The same screen standing still: what drawing it costs without any scrolling.
        std::vector<double> still;
        for (int i = 0; i < 60; ++i) still.push_back(Frame());
        std::sort(still.begin(), still.end());
        state.counters["still_median_ms"] = still[still.size() / 2];

        // A finger pulls the grid up in long strokes, then back down, 900 frames in all.
        std::vector<double> ms, game;
        auto scrollFrame = [&] {
            game.push_back(0);
            ms.push_back(Frame(&game.back()));
        };
        const float x = kWidth / 2.f;
        for (int stroke = 0; stroke < 12; ++stroke) {
            const bool down = stroke >= 8;
            const float from = down ? 500.f : 1600.f, to = down ? 1600.f : 500.f;
            InputFeed::Press(x, from);
            scrollFrame();
            for (int i = 1; i <= 30; ++i) {
                InputFeed::Move(x, from + (to - from) * i / 30.f);
                scrollFrame();
            }
            InputFeed::Release(x, to);
            for (int i = 0; i < 44; ++i) scrollFrame();
        }
        BenchDisplay::ReportFrameTimes(state, ms);
        BenchDisplay::ReportFrameTimes(state, game, "game_");
        state.counters["frames"] = double(ms.size());
        if (GalleryManager* g = GalleryManager::instance().get())
            state.counters["thumbnails_on_screen"] = double(g->VisibleCells().size());
    }
    state.SetLabel(display.rendererName());
    display.Close();
}

void BM_GalleryOpenAndScroll1000Software(benchmark::State& state) { GalleryScroll(state, true); }
void BM_GalleryOpenAndScroll1000Accelerated(benchmark::State& state) { GalleryScroll(state, false); }

}  // namespace

BENCHMARK(BM_GalleryOpenAndScroll1000Software)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryOpenAndScroll1000Accelerated)->Iterations(1)->Unit(benchmark::kMillisecond);
