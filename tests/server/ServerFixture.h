#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/SettingsManager.h"
#include "engine/base/Log.h"
#include "engine/data/Bitmap.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PngCodec.h"
#include "engine/net/WebRequests.h"
#include "engine/os/AppPaths.h"
#include "engine/os/WorkerThread.h"
#include "engine/raster/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "server/FileManager.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TempHome.h"

// A fresh home, identity and preferences per test, one empty scene, a local HTTP server, and
// helpers to drive frames until something happens (bounded, so a fault fails instead of hanging).
class ServerFixture : public EngineFixture {
protected:
    static constexpr int kMaxFrames = 20000;

    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AppPaths::SetIdentity("Tuvo Test", "Server Test");
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        Engine::Log::SetQuiet(true);
        Engine::Log::ClearCaptured();
        Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
    }
    void TearDown() override {
        Engine::WebRequests::Shutdown();
        Engine::WebRequests::SetOptions(Engine::WebOptions{});
        EngineFixture::TearDown();
        Engine::AppPaths::SetIdentity("", "");
        Engine::Log::SetQuiet(false);
    }

    static TuvoCore::FileManager* MakeFileManager() {
        auto* cache = Engine::GameObject::Create("FileManager")->AddComponent<TuvoCore::FileManager>();
        Engine::Runtime::Step();
        return cache;
    }

    // A settings holder with this store kind and content server (empty: the packaged folder).
    static TuvoCore::SettingsManager* MakeSettings(
        const std::string& contentServerUrl,
        TuvoCore::GameSettings::AndroidStoreType store = TuvoCore::GameSettings::AndroidStoreType::GooglePlay) {
        auto settings = std::make_shared<TuvoCore::GameSettings>();
        settings->androidStore = store;
        settings->schemeUrl = "tuvodressup";
        settings->androidIdentifier = "com.tuvo.dressup";
        settings->makerPackagePrefix = "com.test.";
        settings->contentServerUrl = contentServerUrl;
        auto* holder = Engine::GameObject::Create("SettingsManager")->AddComponent<TuvoCore::SettingsManager>();
        holder->settings = settings;
        holder->extraSettings = std::make_shared<TuvoCore::GameExtraSettings>();
        return holder;
    }

    // Every time limit of the web layer at 1/200 of its default, so a test meets them well
    // within its frame budget; a limit that is not set stays unset.
    static void ShortenWebLimits() {
        Engine::WebOptions options;
        options.totalTimeoutMs /= 200;
        options.connectTimeoutMs /= 200;
        Engine::WebRequests::SetOptions(options);
    }

    // A body of `bytes` sent at 64 bytes a second: just above the low-speed rule, so only an
    // overall limit ends it.
    static TestSupport::LocalHttpServer::Response Trickle(size_t bytes = 4096) {
        TestSupport::LocalHttpServer::Response response;
        response.body.assign(bytes, ' ');
        response.trickleBytesPerSecond = 64;
        return response;
    }

    // Between frames it waits on what the game waits on (a worker's job, the network), so a
    // slow job on a busy machine does not use up the frame bound while frames cost nothing.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = kMaxFrames) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            Engine::Runtime::Step();
            if (done()) break;
            Engine::WorkerThread::WaitWhileAnyRuns(20);
            if (Engine::WebRequests::ActiveCount() > 0) Engine::WebRequests::WaitForActivity(5);
        }
        return done();
    }

    static std::string PngBytes(int width, int height, uint8_t red) {
        Engine::Bitmap bitmap;
        bitmap.width = width;
        bitmap.height = height;
        bitmap.pixels.assign(size_t(width) * height * 4, 255);
        for (size_t i = 0; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = red;
        auto png = Engine::PngCodec::Encode(bitmap);
        return std::string(png.bytes.begin(), png.bytes.end());
    }

    static Engine::TexturePtr MakeTexture(int width, int height, uint8_t red = 10) {
        const std::string bytes = PngBytes(width, height, red);
        return Engine::Texture::FromBitmap(Engine::PngCodec::Decode(bytes.data(), bytes.size()).bitmap);
    }

    static TestSupport::LocalHttpServer::Response Png(int width, int height, uint8_t red = 10) {
        TestSupport::LocalHttpServer::Response response;
        response.body = PngBytes(width, height, red);
        response.contentType = "image/png";
        return response;
    }

    static TestSupport::LocalHttpServer::Response Text(const std::string& body, int status = 200) {
        TestSupport::LocalHttpServer::Response response;
        response.status = status;
        response.reason = status == 200 ? "OK" : "Server Error";
        response.body = body;
        response.contentType = "application/json";
        return response;
    }

    static std::string DataPath(const std::string& file) { return Engine::AppPaths::DataDir() + "/" + file; }

    // Every regular file of the temporary home that lies outside the game's data and
    // preference folders.
    std::vector<std::string> FilesOutsideGameFolders() const {
        std::vector<std::string> outside;
        const std::string data = Engine::AppPaths::DataDir() + "/";
        const std::string config = Engine::AppPaths::ConfigDir() + "/";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Root())) {
            if (!entry.is_regular_file()) continue;
            const std::string path = entry.path().string();
            if (path.rfind(data, 0) != 0 && path.rfind(config, 0) != 0) outside.push_back(path);
        }
        return outside;
    }

    TestSupport::TempHome home;
    TestSupport::LocalHttpServer server;
};
