#include <benchmark/benchmark.h>
#include <optional>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchDisplay.h"
#include "core/SettingsManager.h"
#include "engine/app/EngineContext.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Bitmap.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PngCodec.h"
#include "engine/net/WebRequests.h"
#include "engine/os/AppPaths.h"
#include "server/FileManager.h"
#include "server/MoreGamesManager.h"
#include "support/LocalHttpServer.h"

// The more-games catalogue built from a local server whose three games have 4096 x 4096 icons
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
        games += R"({"gameID":")" + id + R"(","platforms":["Android"],"ribbon":"New","title":"Game )" + id +
                 R"(","Android":{"bundleIdentifier":"com.bench.g)" + id + R"("},"appStoreID":"9)" + id +
                 R"(","urlScheme":"bench)" + id + R"(","imageUrls":{"icon":"{BASE}/icons/)" + id +
                 R"(.png","wideBanner":"{BASE}/banners/)" + id + R"(.png"}})";
    }
    TestSupport::LocalHttpServer::Response document;
    document.body = R"({"Games":[)" + games + R"(],"Strips":[]})";
    document.contentType = "application/json";
    server.Route("/content/TuvoPortfolioV2.json", document);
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
        run.emplace();
        Runtime::Boot({{"Empty", [](Scene&) {}}});
        auto settings = std::make_shared<TuvoCore::GameSettings>();
        settings->schemeUrl = "tuvodressup";
        settings->contentServerUrl = server.Url("/content");
        auto* holder = GameObject::Create("SettingsManager")->AddComponent<TuvoCore::SettingsManager>();
        holder->settings_ = settings;
        holder->extraSettings_ = std::make_shared<TuvoCore::GameExtraSettings>();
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
