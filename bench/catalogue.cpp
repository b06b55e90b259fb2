#include <benchmark/benchmark.h>
#include <optional>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchDisplay.h"
#include "core/GameSession.h"
#include "core/SettingsManager.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/app/InputFeed.h"
#include "engine/base/Log.h"
#include "engine/data/Bitmap.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PngCodec.h"
#include "engine/net/WebRequests.h"
#include "engine/os/AppPaths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneBuilders.h"
#include "server/FileManager.h"
#include "server/MoreGamesManager.h"
#include "support/LocalHttpServer.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

// BM_CatalogueOfSixLargeImagesArrives: the more-games catalogue built from a local server whose three games have 4096 x 4096 icons
// and banners (six large images), into an empty cache. Each frame is the whole frame loop
// (no drawing), paced at 60 fps; reports the median and worst frame from the first frame until
// the build has finished (at most a minute), and the peak resident memory of that run (the
// peak is reset after the images are made).

using namespace Engine;

namespace {
constexpr int kSide = 4096, kGames = 3, kMaxFrames = 60 * 60;

void UseTemporaryHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tuvo-bench-XXXXXX").string();
    const std::string root = mkdtemp(pattern.data()) ? pattern : std::string("/tmp/tuvo-bench");
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) setenv(v, root.c_str(), 1);
    AppPaths::SetIdentity("Tuvo Bench", "Catalogue");
    PlayerPrefs::Reload();
    PlayerPrefs::DeleteAll();
}

// Soft gradients with a little texture, so the file is not trivially small.
std::string LargePng(uint8_t tint) {
    Bitmap b;
    b.width = b.height = kSide;
    b.pixels.resize(b.stride() * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = b.at(x, y);
            p[0] = uint8_t(x / 16 + tint);
            p[1] = uint8_t(y / 16);
            p[2] = uint8_t(((x ^ y) & 15) * 8);
            p[3] = 255;
        }
    auto png = PngCodec::Encode(b);
    return std::string(png.bytes.begin(), png.bytes.end());
}

// One game of the portfolio, its icon and banner at {BASE}/icons/<id>.png and banners/<id>.png.
std::string GameEntry(const std::string& id) {
    return R"({"gameID":")" + id + R"(","platforms":["Android"],"ribbon":"New","title":"Game )" + id +
           R"(","Android":{"bundleIdentifier":"com.bench.g)" + id + R"("},"appStoreID":"9)" + id +
           R"(","urlScheme":"bench)" + id + R"(","imageUrls":{"icon":"{BASE}/icons/)" + id +
           R"(.png","wideBanner":"{BASE}/banners/)" + id + R"(.png"}})";
}

void PublishDocument(TestSupport::LocalHttpServer& server, const std::string& games) {
    TestSupport::LocalHttpServer::Response document;
    document.body = R"({"Games":[)" + games + R"(],"Strips":[]})";
    document.contentType = "application/json";
    server.Route("/content/TuvoPortfolioV2.json", document);
}

void Publish(TestSupport::LocalHttpServer& server) {
    std::string games;
    for (int i = 0; i < kGames; ++i) {
        const std::string id = std::to_string(i + 1);
        for (const char* kind : {"icons", "banners"}) {
            TestSupport::LocalHttpServer::Response image;
            image.body = LargePng(uint8_t(i * 40 + (kind[0] == 'i' ? 0 : 20)));
            image.contentType = "image/png";
            server.Route("/content/" + std::string(kind) + "/" + id + ".png", image);
        }
        if (i) games += ",";
        games += GameEntry(id);
    }
    PublishDocument(server, games);
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMemoryMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_CatalogueOfSixLargeImagesArrives(benchmark::State& state) {
    std::optional<EngineContext> run;  // one fresh engine per round
    for (auto _ : state) {
        state.PauseTiming();
        UseTemporaryHome();
        Log::SetQuiet(true);
        TestSupport::LocalHttpServer server;
        Publish(server);
        run.reset();
        run.emplace(TuvoCore::GameSession::AddTo);
        Runtime::Boot({{"Empty", [](Scene&) {}}});
        auto settings = std::make_shared<TuvoCore::GameSettings>();
        settings->schemeUrl = "tuvodressup";
        settings->contentServerUrl = server.Url("/content");
        auto* holder = GameObject::Create("SettingsManager")->AddComponent<TuvoCore::SettingsManager>();
        holder->settings = settings;
        holder->extraSettings = std::make_shared<TuvoCore::GameExtraSettings>();
        GameObject::Create("FileManager")->AddComponent<TuvoCore::FileManager>();
        auto* catalogue = GameObject::Create("MoreGames")->AddComponent<TuvoCore::MoreGamesManager>();
        ResetPeakMemory();
        state.ResumeTiming();

        std::vector<double> frames;
        while (!catalogue->startCompleted && int(frames.size()) < kMaxFrames) {
            const auto start = std::chrono::steady_clock::now();
            Runtime::Step(Runtime::kFixedStep);
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            // Paced like the game at 60 fps, so the network and the worker get their real time.
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        }

        state.PauseTiming();
        state.counters["peak_MB"] = PeakMemoryMB();
        state.counters["frames"] = double(frames.size());
        state.counters["games"] = double(catalogue->GetActivePromoGames().size());
        BenchDisplay::ReportFrameTimes(state, frames);
        run.reset();
        WebRequests::Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CatalogueOfSixLargeImagesArrives)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

// The whole game at 1080 x 1920 (software renderer, into memory) with a content server of
// 1,000 or 10,000 games, each with its own icon and banner address (all served the packaged
// pictures' bytes): from the first frame until Home stands and the catalogue is built
// ("home_" frames and peak), then the more-games window opened and flung down and up for 600
// frames ("window_" frames, and the peak of the whole run). Paced at 60 fps.
namespace {
std::string PackagedPicture(const char* path) {
    std::ifstream in(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/ContentServer" / path,
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void PublishMany(TestSupport::LocalHttpServer& server, int count) {
    for (const auto& [prefix, file] :
         {std::pair{"/content/icons/", "icons/garden.png"}, std::pair{"/content/banners/", "banners/garden.png"}}) {
        TestSupport::LocalHttpServer::Response image;
        image.body = PackagedPicture(file);
        image.contentType = "image/png";
        server.RoutePrefix(prefix, image);
    }
    std::string games;
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i + 1);
        if (i) games += ",";
        games += GameEntry(id);
    }
    PublishDocument(server, games);
}

void PacedFrame(BenchDisplay::FrameTimes& times) {
    const auto start = std::chrono::steady_clock::now();
    times.Time([] {
        Runtime::Step(Runtime::kFixedStep);
        Renderer::Present();
    });
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
}

void BM_LargeCatalogue(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        EngineContext context(TuvoCore::GameSession::AddTo);  // first: the display closes before it
        Display display;
        BenchDisplay::UseTemporaryHome();
        PlayerPrefs::Reload();
        PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(AppPaths::DataDir());
        Log::SetQuiet(true);
        TestSupport::LocalHttpServer server;
        PublishMany(server, count);
        if (!BenchDisplay::Open(display, 1080, 1920, BenchDisplay::Target::Headless)) {
            state.SkipWithError("no software renderer");
            return;
        }
        Runtime::Boot(SceneBuilders::BuildList());
        auto settings = std::make_shared<TuvoCore::GameSettings>(TuvoCore::SettingsManager::instance()->MainSettings());
        settings->contentServerUrl = server.Url("/content");
        TuvoCore::SettingsManager::instance()->settings = settings;
        ResetPeakMemory();
        BenchDisplay::FrameTimes home, window;
        auto atHome = [] {
            const Scene* scene = SceneManager::GetActiveScene();
            const TuvoCore::MoreGamesManager* catalogue = TuvoCore::MoreGamesManager::instance().get();
            return scene && scene->name() == "Home" && catalogue && catalogue->startCompleted;
        };
        while (!atHome() && home.size() < size_t(kMaxFrames)) PacedFrame(home);
        for (int i = 0; i < 60; ++i) PacedFrame(home);
        state.counters["home_peak_MB"] = PeakMemoryMB();
        state.counters["games"] = double(TuvoCore::MoreGamesManager::instance()->GetActivePromoGames().size());
        TuvoCore::WindowManager::instance()->OpenWindow("MoreGames");
        for (int i = 0; i < 600; ++i) {
            // A fling every 40 frames, down the list and, from frame 300, back up.
            const int phase = i % 40;
            const float from = i < 300 ? 1500.f : 500.f, to = i < 300 ? 500.f : 1500.f;
            if (phase == 0) InputFeed::Press(540, from);
            if (phase > 0 && phase < 6) InputFeed::Move(540, from + (to - from) * float(phase) / 5.f);
            if (phase == 6) InputFeed::Release(540, to);
            PacedFrame(window);
        }
        state.counters["peak_MB"] = PeakMemoryMB();
        home.Report(state, "home_");
        window.Report(state, "window_");
        display.Close();
        WebRequests::Shutdown();
    }
}
// One run a process: the peak of a later run would start from what the earlier one left.
BENCHMARK(BM_LargeCatalogue)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
