/*
 * Runs the server data component frame by frame against a packaged folder and a local HTTP server,
 * checking which images and which portfolio document it ends up holding. Tests create the service,
 * let its startup settle, then often put their own document in tuvoPortfolioJson and start one of
 * its coroutines by hand, so that startup work is not mixed into what they measure. Results are
 * read from the service's records and failure count, the server's request count and the captured
 * log. The last test needs no engine and checks how ServerImage parses its text fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "server/ContentServer.h"
#include "server/ServerFixture.h"
#include "server/ServerImage.h"
#include "server/TuvoServerDataManager.h"

using Engine::Log;
using Engine::LogLevel;
using TestSupport::LocalHttpServer;
using TestSupport::TempHome;
using TuvoCore::ContentServer;
using TuvoCore::ServerImage;
using TuvoCore::TuvoServerDataManager;

namespace {

// Order matters: the prefetch test compares this list element by element with the record names in
// their container's iteration order.
const std::vector<std::string> kPackagedImages = {"more_games_header.png", "promo_star.png"};

class ServerDataTest : public ServerFixture {
protected:
    // The resource root is shared by the whole process, and one test points it into its own
    // temporary home, so it is reset before the next test looks for packaged files.
    void TearDown() override {
        Engine::Resources::SetRoot("");
        ServerFixture::TearDown();
    }
    // The file manager is created first and gets a frame of its own. The service has not been
    // stepped when this returns, so a test can count frames from its first one. Settings the
    // service should see at startup must be made before this call.
    TuvoServerDataManager* MakeService() {
        MakeFileManager();
        auto* service = Engine::GameObject::Create("ServerData")->AddComponent<TuvoServerDataManager>();
        return service;
    }
    // Both conditions are needed, since a download count of zero can also hold while startup is
    // still under way. Returns false if the frame bound runs out first.
    static bool Settled(TuvoServerDataManager* service) {
        return StepUntil([service] { return !service->IsStarting() && service->RunningDownloads() == 0; });
    }
    static std::vector<std::string> RecordNames(const TuvoServerDataManager* service) {
        std::vector<std::string> names;
        for (const auto& [name, record] : service->cachedServerImages) names.push_back(name);
        return names;
    }
    // A "general" table of images, keyed by name, with the given addresses.
    static nlohmann::ordered_json Document(const std::vector<std::pair<std::string, std::string>>& images) {
        nlohmann::ordered_json general = nlohmann::ordered_json::object();
        // The ordered object keeps the images in the order given; a repeated name would overwrite
        // the earlier entry.
        for (const auto& [name, url] : images) general[name] = {{"url", url}, {"size", "{1,1}"}};
        return {{"common", {{"images", {{"general", general}}}}}, {"settings", {{"a", 1}}}};
    }
};

TEST_F(ServerDataTest, ThePackagedImagesArePrefetchedFromThePackagedFolder) {
    auto* service = MakeService();
    ASSERT_TRUE(Settled(service));
    EXPECT_EQ(RecordNames(service), kPackagedImages);
    EXPECT_EQ(service->downloadFailCount, 0);
    // The file on disk is the full record name plus another ".png", so promo_star.png is stored as
    // promo_star.png.png.
    for (const auto& name : kPackagedImages) EXPECT_TRUE(std::filesystem::exists(DataPath(name + ".png"))) << name;
    EXPECT_EQ(service->cachedServerImages.at("more_games_header.png").Size(), std::make_pair(830, 200));
    ASSERT_TRUE(service->GetSettings());
    EXPECT_TRUE(service->GetSettings()->contains("moreGamesEnabled"));
    EXPECT_TRUE(TuvoCore::FileManager::instance()->GetSprite("promo_star.png"));
}

TEST_F(ServerDataTest, CachedImagesAreRecordedOnePerFrameWithoutRequests) {
    // Pointing the service at the local server makes the final count of zero requests meaningful:
    // a needless download would be counted there.
    MakeSettings(server.Url(""));
    // The files must be in place under their cached names before the service starts.
    for (const auto& name : kPackagedImages) TempHome::WriteFile(DataPath(name + ".png"), PngBytes(2, 2, 5));
    auto* service = MakeService();
    Engine::Runtime::Step();
    EXPECT_EQ(service->cachedServerImages.size(), 1u) << "the first image at the first frame";
    Engine::Runtime::Step();
    EXPECT_EQ(service->cachedServerImages.size(), 2u);
    ASSERT_TRUE(Settled(service));
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(ServerDataTest, AtMostFourDownloadsRunAndTheFifthWaitsForOneToEnd) {
    Engine::WebOptions options;
    options.lowSpeedTimeSeconds = 1;  // stalled answers end on curl's own clock
    Engine::WebRequests::SetOptions(options);
    LocalHttpServer::Response stall;
    stall.stall = true;
    std::vector<std::pair<std::string, std::string>> images;
    for (int i = 1; i <= 5; ++i) {
        server.Route("/img" + std::to_string(i) + ".png", stall);
        images.emplace_back("img" + std::to_string(i), server.Url("/img" + std::to_string(i) + ".png"));
    }
    auto* service = MakeService();
    ASSERT_TRUE(Settled(service));
    // Replaced only after startup has settled, so the five stalled images are the only ones
    // requested from the server.
    service->tuvoPortfolioJson = Document(images);
    service->StartCoroutine(service->DownloadGeneralImages());
    int mostRunning = 0;
    // -1 means the fifth request has not been seen yet; the failure count is captured once, at the
    // first check that finds five requests.
    int failedWhenFifthAsked = -1;
    // The frame bound is raised from 20000 because stalled answers end on real time, not after a
    // number of frames.
    ASSERT_TRUE(StepUntil(
        [&] {
            mostRunning = std::max(mostRunning, service->RunningDownloads());
            if (failedWhenFifthAsked < 0 && server.RequestCount() == 5)
                failedWhenFifthAsked = service->downloadFailCount;
            return service->downloadFailCount == 5;
        },
        20000000));
    Engine::WebRequests::SetOptions(Engine::WebOptions{});
    EXPECT_EQ(mostRunning, 4);
    EXPECT_GE(failedWhenFifthAsked, 1) << "the fifth starts only after one of the four ended";
    // The two records are the packaged images from startup; none of the five failed downloads
    // added one.
    EXPECT_TRUE(service->cachedServerImages.size() == 2u);
}

TEST_F(ServerDataTest, HostileNamesAndAddressesAreRefusedAndCounted) {
    server.Route("/ok.png", Png(2, 2));
    auto* service = MakeService();
    ASSERT_TRUE(Settled(service));
    const std::string embedded = ContentServer::EmbeddedFolderUrl();
    // The first three entries pair a bad name with a working address, so only the name can cause
    // the refusal. The next four have plain names and bad addresses.
    service->tuvoPortfolioJson = Document({{"../escape", server.Url("/ok.png")},
                                           {"sub/dir", server.Url("/ok.png")},
                                           {".hidden", server.Url("/ok.png")},
                                           {"passwd", "file:///etc/passwd"},
                                           {"updir", embedded + "/../TuvoCore/default_portfolio.json"},
                                           {"gopher", "gopher://127.0.0.1/x"},
                                           {"spaces", "http://127.0.0.1/a b.png"},
                                           {"good", server.Url("/ok.png")}});
    Log::ClearCaptured();
    service->StartCoroutine(service->DownloadGeneralImages());
    ASSERT_TRUE(StepUntil([service] { return service->cachedServerImages.count("good") == 1; }));
    // Extra frames give a late request or failure time to show before the exact counts are
    // checked.
    Engine::Runtime::StepFrames(10);
    // Three names and four addresses are refused out of eight entries.
    EXPECT_EQ(service->downloadFailCount, 7);
    EXPECT_TRUE(Log::Contains("Server data: refused image \"../escape\"", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("a file address outside the content folder", LogLevel::Error));
    // Only "good" may reach the server. If names were checked after downloading, the three bad
    // ones would raise this to 4.
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(FilesOutsideGameFolders().empty());
}

TEST_F(ServerDataTest, ABrokenPackagedPortfolioMakesNoRecords) {
    struct Case {
        const char* what;
        // No value means the file is not written at all, which differs from an empty file.
        std::optional<std::string> text;
        const char* log;
    };
    // The "too deep" text is well-formed JSON, 100 arrays inside each other, yet must be reported
    // as unusable just like text that is cut short.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "is missing"},
        {"not JSON", "{\"common\": ", "unusable"},
        {"an array", "[1, 2]", "not an object"},
        {"too deep", std::string(100, '[') + std::string(100, ']'), "unusable"},
        {"no common", "{\"settings\": {}}", "has no \"common\""},
        {"general not an object", "{\"common\": {\"images\": {\"general\": []}}}", "\"general\" object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
        // The index comes from the element's address, so the loop must iterate by reference; the
        // third case, for example, uses assets-2.
        const std::string root = home.Path(std::string("assets-") + std::to_string(&c - cases.data()));
        std::filesystem::create_directories(root + "/TuvoCore");
        if (c.text) TempHome::WriteFile(root + "/TuvoCore/default_portfolio.json", *c.text);
        // Set before the service is made, because startup reads the packaged portfolio from this
        // root.
        Engine::Resources::SetRoot(root);
        Log::ClearCaptured();
        auto* service = MakeService();
        ASSERT_TRUE(Settled(service));
        EXPECT_TRUE(service->cachedServerImages.empty());
        EXPECT_TRUE(Log::Contains(c.log, LogLevel::Error));
    }
}

TEST_F(ServerDataTest, TheRemoteDocumentReplacesTheHeldOneOnlyWhenItIsAnObject) {
    MakeSettings(server.Url("/cdn/"));
    auto* service = MakeService();
    ASSERT_TRUE(Settled(service));
    struct Case {
        const char* body;
        int status;
        bool replaced;
    };
    // The last body is a valid object, so only its status of 500 can keep it from replacing the
    // held document.
    const Case cases[] = {{"{\"common\": {\"x\": \"{BASE}/a.png\"}}", 200, true},
                          {"[1]", 200, false},
                          {"{oops", 200, false},
                          {"{}", 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // A fresh marker for each case: "old" survives exactly when the download left the held
        // document alone.
        service->tuvoPortfolioJson = nlohmann::ordered_json{{"old", true}};
        server.Route("/cdn/TuvoPortfolioV2.json", Text(c.body, c.status));
        bool done = false;
        // The pointers are passed as parameters, not captured, because a coroutine copies its
        // parameters into its own frame while captures stay in the lambda object.
        auto fetch = [](TuvoServerDataManager* s, bool* flag) -> Engine::Routine {
            Engine::Routine inner = s->DownloadTuvoPortfolioPlist();
            co_await std::move(inner);
            *flag = true;
        };
        service->StartCoroutine(fetch(service, &done));
        ASSERT_TRUE(StepUntil([&done] { return done; }));
        EXPECT_EQ(!service->tuvoPortfolioJson->contains("old"), c.replaced);
        if (c.replaced) {
            // The configured base ends in a slash and the text after {BASE} begins with one; the
            // result must have a single slash between them.
            EXPECT_EQ((*service->tuvoPortfolioJson)["common"]["x"], server.Url("/cdn") + "/a.png");
        }
    }
}

TEST(ServerImageTest, AccessorsParseTheTextOnEveryRead) {
    struct Case {
        const char* size;
        std::optional<std::pair<int, int>> parsed;
    };
    // Accepted text is two non-negative integers inside a matching pair of brackets, with spaces
    // allowed around the numbers. "x830,200y" shows that the outer characters are checked and not
    // just dropped.
    const Case cases[] = {{"{830,200}", std::make_pair(830, 200)},
                          {"[1,2]", std::make_pair(1, 2)},
                          {"(3, 4)", std::make_pair(3, 4)},
                          {"{ 5 ,6 }", std::make_pair(5, 6)},
                          {"830,200", std::nullopt},
                          {"x830,200y", std::nullopt},
                          {"{830,200]", std::nullopt},
                          {"{1,2,3}", std::nullopt},
                          {"{-1,2}", std::nullopt},
                          {"{a,b}", std::nullopt},
                          {"", std::nullopt},
                          {"{", std::nullopt},
                          {"{}", std::nullopt},
                          {"{,}", std::nullopt},
                          {"{1,}", std::nullopt},
                          {"{12,", std::nullopt}};
    // This test has no fixture to silence the log, so it does so itself and must restore it at the
    // end.
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        ServerImage image;
        image.size = c.size;
        Log::ClearCaptured();
        EXPECT_EQ(image.Size(), c.parsed) << c.size;
        // An error must be logged exactly when parsing fails, which is why the log is cleared
        // before each read.
        EXPECT_EQ(Log::Contains("ServerImage size", LogLevel::Error), !c.parsed) << c.size << ": logged as malformed";
    }
    // Scalars arrive both as strings and as a number, and the accessors must read either; the
    // array given for size is not a scalar.
    const ServerImage image = ServerImage::FromJson(
        {{"url", "u"}, {"priority", "7"}, {"timestamp", 1700000000}, {"imageRatio", "4.15"}, {"size", {1, 2}}});
    EXPECT_EQ(image.Url(), "u");
    EXPECT_EQ(image.Priority(), 7);
    EXPECT_EQ(image.Timestamp(), 1700000000);
    EXPECT_FLOAT_EQ(image.ImageRatio().value_or(0), 4.15f);
    EXPECT_EQ(image.size, "") << "a member that is not a scalar leaves the field empty";
    ServerImage wrong;
    wrong.priority = "high";
    EXPECT_EQ(wrong.Priority(), std::nullopt);
    EXPECT_TRUE(Log::Contains("ServerImage priority \"high\" is not in a correct format", LogLevel::Error));
    Log::SetQuiet(false);
}

}  // namespace
