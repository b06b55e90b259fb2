#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "engine/app/EngineContext.h"
#include "engine/data/DataFiles.h"
#include "engine/data/GallerySaver.h"
#include "engine/net/WebRequestLog.h"
#include "engine/net/WebRequests.h"
#include "server/DataReport.h"
#include "server/ServerFixture.h"
#include "windows/DataReportWindow.h"

using Engine::WebRequestLog;
using Engine::WebRequestRecord;
using TuvoCore::DataReport;
using TuvoCore::DataReportWindow;
using TuvoCore::FileManager;

namespace {

class DataReportTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        WebRequestLog::Clear();
    }
    // Runs frames until every started request has called back.
    static bool Settle() {
        return StepUntil([] { return Engine::WebRequests::ActiveCount() == 0; });
    }
    static std::vector<std::string> DataFolderFiles() {
        std::vector<std::string> files;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Engine::AppPaths::DataDir(), ec))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        return files;
    }
};

}  // namespace

TEST_F(DataReportTest, ThePageListsTheRequestsReallyMadeWithHostPathAndOutcome) {
    server.Route("/portfolio.json?device=none", Text("{}"));
    server.Route("/broken", Text("no", 500));
    Engine::WebRequests::GetText(server.Url("/portfolio.json?device=none"), [](const Engine::WebResult&) {});
    Engine::WebRequests::GetImage(server.Url("/icons/missing.png"), [](const Engine::WebImageResult&) {});
    Engine::WebRequests::GetText(server.Url("/broken"), [](const Engine::WebResult&) {});
    const Engine::WebRequestId cancelled = Engine::WebRequests::GetText(server.Url("/late"), nullptr);
    Engine::WebRequests::Cancel(cancelled);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.RequestCount(), 3) << "a request cancelled before it went out sends nothing";

    const DataReport report = DataReport::Gather();
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());
    ASSERT_EQ(report.requests.size(), 4u);
    struct Expected {
        std::string path;
        std::string outcome;
    };
    const Expected expected[] = {
        {"/portfolio.json", "200"},
        {"/icons/missing.png", "HTTP/1.1 404 Not Found"},
        {"/broken", "HTTP/1.1 500 Server Error"},
        {"/late", "cancelled"},
    };
    const std::string page = DataReportWindow::Compose(report);
    for (size_t i = 0; i < report.requests.size(); ++i) {
        const WebRequestRecord& r = report.requests[i];
        EXPECT_EQ(r.host, host) << i;
        EXPECT_EQ(r.path, expected[i].path) << i;
        EXPECT_TRUE(r.finished) << i;
        EXPECT_EQ(r.outcome, expected[i].outcome) << i;
        EXPECT_NE(page.find(DataReport::FormatRequest(r)), std::string::npos) << page;
    }
    EXPECT_EQ(page.find("device=none"), std::string::npos) << "the query is left out";
    EXPECT_EQ(page.find("data_report_sent_none"), std::string::npos);
}

TEST_F(DataReportTest, WithoutRequestsThePageSaysNothingWasSent) {
    const std::string page = DataReportWindow::Compose(DataReport::Gather());
    EXPECT_NE(page.find("data_report_sent_none"), std::string::npos) << page;
}

struct UrlCase {
    const char* url;
    const char* scheme;
    const char* host;
    const char* path;
};
const UrlCase kUrlCases[] = {
    {"https://cdn.example.com/a/b.png?x=1#f", "https", "cdn.example.com", "/a/b.png"},
    {"http://user:secret@host:8080", "http", "host:8080", "/"},
    {"file:///opt/game/portfolio.json", "file", "", "/opt/game/portfolio.json"},
};

TEST(WebRequestLogTest, AUrlSplitsIntoSchemeHostAndPathWithoutQueryOrCredentials) {
    for (const UrlCase& c : kUrlCases) {
        WebRequestRecord record;
        WebRequestLog::SplitUrl(c.url, record);
        EXPECT_EQ(record.scheme, c.scheme) << c.url;
        EXPECT_EQ(record.host, c.host) << c.url;
        EXPECT_EQ(record.path, c.path) << c.url;
    }
}

TEST(WebRequestLogTest, TheRecordIsBoundedAndDropsTheOldest) {
    Engine::EngineContext context(TuvoCore::GameSession::AddTo);
    const uint64_t count = WebRequestLog::kMaxRecords + 5;
    for (uint64_t id = 1; id <= count; ++id) WebRequestLog::Started(id, "https://h/p", false);
    EXPECT_EQ(WebRequestLog::Records().size(), WebRequestLog::kMaxRecords);
    EXPECT_EQ(WebRequestLog::Records().front().id, 6u);
    EXPECT_EQ(WebRequestLog::TotalStarted(), count);
}

TEST_F(DataReportTest, ClearingCachedImagesEmptiesTheFolderAndTheNameListButKeepsOtherFiles) {
    FileManager* cache = MakeFileManager();
    cache->SaveTexture("icon_a", MakeTexture(8, 8));
    cache->SaveTexture("banner_b", MakeTexture(16, 8));
    // An image left behind without being listed, and the looks file of another part.
    ASSERT_TRUE(Engine::DataFiles::WriteAllBytes("orphan.png", PngBytes(4, 4, 3).data(), 40));
    ASSERT_TRUE(Engine::DataFiles::WriteAllBytes(DataReport::kLooksFileName, "{}", 2));

    DataReport before = DataReport::Gather();
    EXPECT_EQ(before.cachedImages, 3);
    EXPECT_GT(before.cachedImagesBytes, 40u);
    EXPECT_TRUE(before.looks.exists);
    EXPECT_EQ(before.looks.bytes, 2u);
    EXPECT_EQ(cache->GetFilesList().size(), 2u);

    EXPECT_EQ(cache->DeleteStoredImages(), 3);
    EXPECT_EQ(DataFolderFiles(), (std::vector<std::string>{FileManager::kNameListFile, DataReport::kLooksFileName}));
    EXPECT_TRUE(cache->GetFilesList().empty());
    EXPECT_EQ(TestSupport::TempHome::ReadFile(DataPath(FileManager::kNameListFile)), "{\"list\":[]}");
    EXPECT_FALSE(cache->TextureExists("icon_a"));
    const DataReport after = DataReport::Gather();
    EXPECT_EQ(after.cachedImages, 0);
    EXPECT_EQ(after.cachedImagesBytes, 0u);
}

TEST_F(DataReportTest, PicturesAndPreferencesAreCountedWhereTheyLie) {
    Engine::PlayerPrefs::SetInt("x", 1);
    Engine::PlayerPrefs::Save();
    Engine::Bitmap picture;
    picture.width = picture.height = 2;
    picture.channels = 3;
    picture.pixels.assign(12, 200);
    for (const char* name : {"1.png", "2.png"})
        ASSERT_TRUE(Engine::GallerySaver::SaveImage(picture, Engine::AppPaths::Product(), name).ok);
    const DataReport report = DataReport::Gather();
    EXPECT_EQ(report.pictures, 2);
    EXPECT_TRUE(report.preferences.exists);
    EXPECT_GT(report.preferences.bytes, 0u);
    EXPECT_FALSE(report.looks.exists);
}

struct BytesCase {
    uintmax_t bytes;
    const char* text;
};
const BytesCase kBytesCases[] = {{0, "0 B"}, {1023, "1023 B"}, {1536, "1.5 KB"}, {5u << 20, "5.0 MB"}};

TEST(DataReportFormat, SizesAndRunTimesReadPlainly) {
    for (const BytesCase& c : kBytesCases) EXPECT_EQ(DataReport::FormatBytes(c.bytes), c.text);
    EXPECT_EQ(DataReport::FormatRunTime(7.9), "0:07");
    EXPECT_EQ(DataReport::FormatRunTime(765), "12:45");
}

TEST(DataReportFormat, AFileReadShowsItsFolderAndNameAndAWebRequestItsHostAndPath) {
    WebRequestRecord file;
    WebRequestLog::SplitUrl("file:///opt/game/assets/ContentServer/icons/pet.png", file);
    file.startedAt = 65;
    file.finished = true;
    file.outcome = "ok";
    EXPECT_EQ(DataReport::FormatRequest(file), "1:05  file: .../icons/pet.png  (ok)");
    WebRequestRecord web;
    WebRequestLog::SplitUrl("https://cdn.example.com/p.json?id=1", web);
    EXPECT_EQ(DataReport::FormatRequest(web), "0:00  cdn.example.com/p.json  (...)");
}
