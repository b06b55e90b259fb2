#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/TextHash.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Json.h"
#include "engine/os/DeviceInfo.h"
#include "engine/scene/SceneManager.h"
#include "server/ServerFixture.h"
#include "server/TextureDownloads.h"
#include "support/AtomicFileSteps.h"
#include "support/PngBytes.h"
#include "support/Processes.h"

using Engine::Log;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using TestSupport::TempHome;
using TuvoCore::FileManager;
using TuvoCore::TextHash;
using TuvoCore::TextureDownloads;

namespace {

// The callbacks are counted, not flagged, so one that runs twice shows up as 2. `name` stays empty
// unless the routine assigned a picture.
struct Outcome {
    int assigned = 0;
    int failed = 0;
    std::string name;
};

class FileManagerTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        cache = MakeFileManager();
        // A cache added by hand is not ready until the engine has stepped once (see
        // TheStoredListIsReadOnTheFirstFrame); the tests rely on MakeFileManager having got past
        // that.
        ASSERT_TRUE(cache->IsReady());
    }

    // Starts the download-or-load routine on the cache's own object and reports into `out`.
    void StartDownload(const std::string& name, const std::string& url, Outcome& out) {
        cache->StartCoroutine(TextureDownloads::DownloadOrLoadTexture(
            name, url,
            [&out](const std::string& assigned) {
                ++out.assigned;
                out.name = assigned;
            },
            [&out] { ++out.failed; }));
    }
    bool RunToEnd(const Outcome& out) {
        return StepUntil([&out] { return out.assigned + out.failed > 0; });
    }
    static std::string StoredList() { return TempHome::ReadFile(DataPath(FileManager::kNameListFile)); }

    // Not owned, and stale once the engine restarts; tests that restart must take the pointer of
    // the new cache.
    FileManager* cache = nullptr;
};

TEST_F(FileManagerTest, AMissIsDownloadedStoredUnderItsNameAndListed) {
    server.Route("/icon.png", Png(8, 4));
    const std::string url = server.Url("/icon.png");
    // The caller chooses the key. The routine takes it as given, which is why other tests can use
    // plain words such as CACHED.
    const std::string name = TextHash::CalculateMD5Hash(url);
    Outcome out;
    StartDownload(name, url, out);
    ASSERT_TRUE(RunToEnd(out));
    EXPECT_EQ(out.assigned, 1);
    EXPECT_EQ(out.failed, 0);
    EXPECT_EQ(out.name, name);
    EXPECT_TRUE(std::filesystem::exists(DataPath(name + ".png")));
    EXPECT_EQ(cache->CreateTexturePathFromName(name), DataPath(name + ".png"));
    // Compared as exact text, which pins the stored format: one object, one "list" array, no
    // spaces.
    EXPECT_EQ(StoredList(), "{\"list\":[\"" + name + "\"]}");
    auto sprite = cache->GetSprite(name);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 8);
    EXPECT_EQ(sprite->rect().height, 4);
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.f);
}

TEST_F(FileManagerTest, AHitIsAssignedAtOnceWithoutTheNetwork) {
    // The file on disk is 3x3 and the served one 8x4, so the width of 3 at the end shows which of
    // them was used.
    TempHome::WriteFile(DataPath("CACHED.png"), PngBytes(3, 3, 200));
    server.Route("/icon.png", Png(8, 4));
    Outcome out;
    StartDownload("CACHED", server.Url("/icon.png"), out);
    EXPECT_EQ(out.assigned, 1) << "assigned during the routine's first step";
    // A request sent by mistake may take a few frames to reach the server, so the count is read
    // only after these.
    Engine::Runtime::StepFrames(5);
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_EQ(cache->GetSprite("CACHED")->rect().width, 3);
}

TEST_F(FileManagerTest, ADamagedCachedFileIsDownloadedAgainAndReplaced) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const auto lying = TestSupport::PngBytes::OverlongTransparency();  // froze the decoder once
    const std::vector<Case> cases = {{"not a PNG", "garbage bytes"},
                                     {"empty", ""},
                                     {"cut short", PngBytes(8, 4, 1).substr(0, 40)},
                                     {"a chunk longer than the file", std::string(lying.begin(), lying.end())}};
    server.Route("/icon.png", Png(8, 4));
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "DAMAGED" + std::to_string(i);
        TempHome::WriteFile(DataPath(name + ".png"), cases[i].bytes);
        Outcome out;
        StartDownload(name, server.Url("/icon.png"), out);
        ASSERT_TRUE(RunToEnd(out)) << cases[i].what;
        EXPECT_EQ(out.assigned, 1) << cases[i].what;
        EXPECT_EQ(server.RequestCount(), int(i + 1)) << cases[i].what;
        auto sprite = cache->GetSprite(name);
        ASSERT_TRUE(sprite) << cases[i].what;
        EXPECT_EQ(sprite->rect().width, 8) << cases[i].what;
        EXPECT_TRUE(Log::Contains("The cached image " + name + " is damaged", LogLevel::Warning)) << cases[i].what;
    }
    EXPECT_EQ(cache->GetFilesList(), (std::vector<std::string>{"DAMAGED0", "DAMAGED1", "DAMAGED2", "DAMAGED3"}));
}

TEST_F(FileManagerTest, AFailedDownloadRunsOnFailedOnceAndChangesNothing) {
    server.Route("/broken.png", Text("not an image"));
    const auto lying = TestSupport::PngBytes::OverlongTransparency();
    server.Route("/lying.png", Text(std::string(lying.begin(), lying.end())));
    const std::vector<std::string> urls = {
        server.Url("/missing.png"), server.Url("/broken.png"), server.Url("/lying.png"),
        "http://127.0.0.1:" + std::to_string(TestSupport::LocalHttpServer::UnusedPort()) + "/x.png",
        "ftp://127.0.0.1/x.png"};
    for (const std::string& url : urls) {
        Outcome out;
        StartDownload("FAILING", url, out);
        ASSERT_TRUE(RunToEnd(out)) << url;
        Engine::Runtime::StepFrames(3);
        EXPECT_EQ(out.failed, 1) << url;
        EXPECT_EQ(out.assigned, 0) << url;
        EXPECT_FALSE(std::filesystem::exists(DataPath("FAILING.png"))) << url;
        EXPECT_TRUE(cache->GetFilesList().empty()) << url;
    }
    EXPECT_TRUE(Log::Contains("404", LogLevel::Error));
}

// The list follows the files on disk: the file decides.
TEST_F(FileManagerTest, TheExistenceCheckBringsTheListInLineWithTheDisk) {
    struct Case {
        bool listed;
        bool present;
        bool exists;
        const char* log;
        bool listedAfter;
    };
    const Case cases[] = {
        {false, false, false, nullptr, false},
        {false, true, true, "Name N is NOT in the list but actually exists!", true},
        {true, false, false, "Name N is in the list but not actually exists!", false},
        {true, true, true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.listed) + std::to_string(c.present));
        std::filesystem::remove(DataPath("N.png"));
        TempHome::WriteFile(DataPath(FileManager::kNameListFile), c.listed ? "{\"list\":[\"N\"]}" : "");
        RestartEngine();
        Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
        FileManager* fresh = MakeFileManager();
        if (c.present) TempHome::WriteFile(DataPath("N.png"), PngBytes(2, 2, 0));
        Log::ClearCaptured();
        EXPECT_EQ(fresh->TextureExists("N"), c.exists);
        if (c.log)
            EXPECT_TRUE(Log::Contains(c.log, LogLevel::Warning)) << "a mended mismatch is no error";
        else
            EXPECT_TRUE(Log::Captured().empty());
        EXPECT_EQ(fresh->GetFilesList().size(), c.listedAfter ? 1u : 0u);
        EXPECT_EQ(StoredList().find("\"N\"") != std::string::npos, c.listedAfter);
        EXPECT_TRUE(fresh->TextureExists("N") == c.exists);
    }
}

TEST_F(FileManagerTest, SavingANameThatExistsKeepsTheOldFile) {
    const std::string old = PngBytes(2, 2, 7);
    TempHome::WriteFile(DataPath("KEEP.png"), old);
    // Puts KEEP on the list, which logs an error because the file was not listed yet. Clearing the
    // log afterwards leaves just the lines of the save.
    ASSERT_TRUE(cache->TextureExists("KEEP"));
    Log::ClearCaptured();
    cache->SaveTexture("KEEP", MakeTexture(5, 5, 9));
    EXPECT_TRUE(Log::Contains("Texture KEEP already exists!", LogLevel::Error));
    // The new picture is 5x5 and the old one 2x2; comparing all bytes shows that the file was not
    // rewritten.
    EXPECT_EQ(TempHome::ReadFile(DataPath("KEEP.png")), old);
}

// A file that does not decode is dropped from the list but stays; the next check lists it again.
TEST_F(FileManagerTest, AFileThatDoesNotDecodeIsUnlistedButKept) {
    TempHome::WriteFile(DataPath("BAD.png"), "not a png");
    ASSERT_TRUE(cache->TextureExists("BAD"));
    Engine::TexturePtr texture;
    EXPECT_FALSE(cache->TryLoadTexture("BAD", texture));
    EXPECT_FALSE(texture);
    EXPECT_TRUE(Log::Contains("Failed to load image " + DataPath("BAD.png") + ": not a PNG image", LogLevel::Warning));
    EXPECT_TRUE(cache->GetFilesList().empty());
    EXPECT_TRUE(std::filesystem::exists(DataPath("BAD.png")));
    EXPECT_FALSE(cache->GetSprite("BAD"));
    EXPECT_TRUE(Log::Contains("No texture found with name BAD", LogLevel::Error));
    Log::ClearCaptured();
    EXPECT_TRUE(cache->TextureExists("BAD"));
    EXPECT_TRUE(Log::Contains("Name BAD is NOT in the list but actually exists!", LogLevel::Warning));
    EXPECT_FALSE(cache->TryLoadTexture("", texture));
    EXPECT_TRUE(Log::Contains("name is null or empty", LogLevel::Error));
}

TEST_F(FileManagerTest, DecodedTexturesLastUntilASceneUnloadOrLowMemory) {
    TempHome::WriteFile(DataPath("ICON.png"), PngBytes(4, 4, 3));
    Engine::TexturePtr first, again;
    ASSERT_TRUE(cache->TryLoadTexture("ICON", first));
    ASSERT_TRUE(cache->TryLoadTexture("ICON", again));
    EXPECT_EQ(first, again) << "decoded once per scene";
    // Loading a scene unloads the old one, and with it go the decoded textures; the files stay.
    Engine::SceneManager::LoadSceneNow(0);
    Engine::Runtime::Step();
    EXPECT_EQ(cache->CachedTextureCount(), 0u);
    ASSERT_TRUE(cache->TryLoadTexture("ICON", again));
    // `first` still holds the old texture, so its address cannot be reused and comparing the
    // pointers is meaningful.
    EXPECT_NE(first, again) << "decoded again from disk after the scene change";
    Engine::DeviceInfo::RaiseLowMemory();
    // No step in between: the textures are dropped while the low-memory event is being raised.
    EXPECT_EQ(cache->CachedTextureCount(), 0u);
    EXPECT_TRUE(Log::Contains("OnLowMemory", LogLevel::Info));
}

// The list is read on the first frame from its own file; a list that an older version left in
// the preferences is read once and moved into the file.
TEST_F(FileManagerTest, TheStoredListIsReadOnTheFirstFrame) {
    struct Case {
        const char* stored;
        std::vector<std::string> list;
        bool logged;
    };
    const Case cases[] = {
        {"", {}, false},
        {"{\"list\":[\"A\",\"B\"]}", {"A", "B"}, false},
        {"{\"list\":[", {}, true},
        {"{\"list\":5}", {}, true},
        {"[\"A\"]", {}, true},
        {"{\"list\":[\"A\",3]}", {}, true},
        {"{\"list\":[[[[[[[[[[\"deep\"]]]]]]]]]]}", {}, true},
    };
    for (const bool inPreferences : {false, true}) {
        const std::string from = inPreferences ? FileManager::kPreferencesKey : FileManager::kNameListFile;
        for (const Case& c : cases) {
            SCOPED_TRACE(from + ": " + c.stored);
            Engine::DataFiles::Delete(FileManager::kNameListFile);
            if (inPreferences)
                PlayerPrefs::SetString(FileManager::kPreferencesKey, c.stored);
            else
                TempHome::WriteFile(DataPath(FileManager::kNameListFile), c.stored);
            PlayerPrefs::Save();
            RestartEngine();
            Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
            Log::ClearCaptured();
            auto* fresh = Engine::GameObject::Create("FileManager")->AddComponent<FileManager>();
            EXPECT_FALSE(fresh->IsReady());
            Engine::Runtime::Step();
            EXPECT_TRUE(fresh->IsReady());
            EXPECT_EQ(fresh->GetFilesList(), c.list);
            EXPECT_EQ(Log::Contains(from, LogLevel::Error), c.logged);
            EXPECT_FALSE(PlayerPrefs::HasKey(FileManager::kPreferencesKey));
            if (!inPreferences) continue;
            FileManager::NameList moved;
            std::string error;
            ASSERT_TRUE(FileManager::ParseNameList(StoredList(), moved, error)) << error;
            EXPECT_EQ(moved.list, c.list) << "moved into the file";
        }
    }
}

// The list's own file decides over an old copy in the preferences, and a list far beyond what
// a preference may hold is kept from one start to the next.
TEST_F(FileManagerTest, TheListFileDecidesAndKeepsAListOfAnySize) {
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) names.push_back(TextHash::CalculateMD5Hash("http://127.0.0.1/" + std::to_string(i)));
    TempHome::WriteFile(DataPath(FileManager::kNameListFile), Engine::Json::Dump({{"list", names}}));
    PlayerPrefs::SetString(FileManager::kPreferencesKey, "{\"list\":[\"OLD\"]}");
    PlayerPrefs::Save();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        RestartEngine();
        Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
        cache = MakeFileManager();
        EXPECT_FALSE(PlayerPrefs::HasKey(FileManager::kPreferencesKey));
        EXPECT_EQ(cache->GetFilesList(), names);
        if (start == 0) {
            cache->SaveTexture("NEW", MakeTexture(2, 2));
            names.push_back("NEW");
        }
        PlayerPrefs::Save();
    }
}

TEST_F(FileManagerTest, HostileNamesNeverReachTheDisk) {
    // Path separators, a leading dot, an empty name, a line break, a backslash, a percent sign and
    // sheer length. The 200 letters plus ".png" would still fit the usual 255-byte limit for file
    // names, so it is the cache that has to refuse them.
    const std::vector<std::string> names = {
        "../outside", "../../config/x", "a/b",         "/tmp/evil",           ".hidden",
        "",           "name\nline",     "back\\slash", std::string(200, 'a'), "%2e%2e%2fx"};
    const Engine::TexturePtr texture = MakeTexture(2, 2);
    // The picture behind the URL is good, so a failed download can only be due to the name.
    server.Route("/icon.png", Png(2, 2));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(cache->TextureExists(name));
        cache->SaveTexture(name, texture);
        Outcome out;
        StartDownload(name, server.Url("/icon.png"), out);
        ASSERT_TRUE(RunToEnd(out));
        EXPECT_EQ(out.failed, 1);
    }
    EXPECT_TRUE(cache->GetFilesList().empty());
    EXPECT_TRUE(FilesOutsideGameFolders().empty());
    // Taken literally this name stays inside the data folder, where the check for outside files
    // would not notice it.
    EXPECT_FALSE(std::filesystem::exists(DataPath("%2e%2e%2fx.png")));
}

// --- crash safety -------------------------------------------------------------------------

class FileManagerKillTest : public FileManagerTest {
protected:
    // In a child: caches "icon" and writes the stored list, killing itself at write step
    // `killAt` (0: never). Exits with the number of steps it went through.
    pid_t CacheInChild(int killAt) {
        pid_t child = fork();
        if (child != 0) return child;
        int steps = 0;
        TestSupport::AtomicFileSteps kill([&](Engine::AtomicFile::Step) {
            if (++steps == killAt) raise(SIGKILL);
        });
        cache->SaveTexture("icon", MakeTexture(40, 30));
        PlayerPrefs::Save();
        _exit(steps);
    }
    // What the next start of the game finds.
    void Restart() {
        PlayerPrefs::Reload();
        RestartEngine();
        Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
        cache = MakeFileManager();
    }
    static bool NoTemporariesLeft() {
        for (const auto& entry : std::filesystem::directory_iterator(Engine::AppPaths::DataDir()))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) return false;
        return true;
    }
    void Forget() {
        Engine::DataFiles::Delete("icon.png");
        Engine::DataFiles::Delete(FileManager::kNameListFile);
        Restart();
    }
};

TEST_F(FileManagerKillTest, KilledAtAnyStepLeavesThePictureWholeOrAbsent) {
    std::filesystem::create_directories(Engine::AppPaths::DataDir());
    int status = 0;
    waitpid(CacheInChild(0), &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const int steps = WEXITSTATUS(status);
    ASSERT_GE(steps, 10);  // the picture and the list each take several steps
    Forget();
    for (int killAt = 1; killAt <= steps + 1; ++killAt) {
        SCOPED_TRACE("killed at step " + std::to_string(killAt) + " of " + std::to_string(steps));
        waitpid(CacheInChild(killAt), &status, 0);
        ASSERT_EQ(WIFSIGNALED(status), killAt <= steps);
        Log::ClearCaptured();
        Restart();
        EXPECT_TRUE(NoTemporariesLeft()) << "half-written files stay behind";
        const bool present = std::filesystem::exists(DataPath("icon.png"));
        EXPECT_EQ(cache->TextureExists("icon"), present);
        if (present) {
            Engine::TexturePtr texture;
            ASSERT_TRUE(cache->TryLoadTexture("icon", texture)) << "a cached picture is never half written";
            EXPECT_EQ(texture->width(), 40);
        }
        if (killAt > steps) {
            EXPECT_TRUE(present);
        }
        // What the next start mends is no error: none is logged.
        for (const Engine::LogEntry& entry : Log::Captured()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
        Forget();
    }
}

// Big images are shrunk once, on the worker, to what the screens can show; small ones stay.
TEST_F(FileManagerTest, ALargeImageIsShrunkOnceBeforeItIsKept) {
    struct Case {
        int width, height, keptWidth, keptHeight;
    };
    // The longer side is brought down to 1024 and the other follows: 3000x1500 becomes 1024x512,
    // and 600x2048 is halved to 300x1024. A side of exactly 1024 is within the limit.
    const Case cases[] = {{3000, 1500, 1024, 512}, {600, 2048, 300, 1024}, {1024, 1024, 1024, 1024}, {40, 20, 40, 20}};
    for (const Case& c : cases) {
        const std::string name = "BIG" + std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(name);
        server.Route("/" + name + ".png", Png(c.width, c.height));
        Outcome out;
        StartDownload(name, server.Url("/" + name + ".png"), out);
        ASSERT_TRUE(RunToEnd(out));
        ASSERT_EQ(out.assigned, 1);
        // The size is read from the stored file's header, so the shrinking must have happened
        // before the write and not just in the sprite.
        const std::string stored = TempHome::ReadFile(DataPath(name + ".png"));
        int width = 0, height = 0;
        ASSERT_TRUE(Engine::PngCodec::ReadHeaderSize(stored.data(), stored.size(), width, height));
        EXPECT_EQ(width, c.keptWidth);
        EXPECT_EQ(height, c.keptHeight);
        auto sprite = cache->GetSprite(name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->rect().width, float(c.keptWidth));
    }
}

// A write killed half-way leaves "<name>.tmp-<pid>-<n>"; the next start clears them, but not
// those of a process that is still running (it may be saving right now).
TEST_F(FileManagerTest, StaleTemporaryFilesAreRemovedAtStartUp) {
    const std::string dead = std::to_string(TestSupport::DeadPid());
    const TestSupport::LiveProcess other;
    const std::string live = std::to_string(other.pid()), own = std::to_string(getpid());
    const std::vector<std::string> stale = {"ABC.png.tmp-" + dead + "-0", "0123456789ABCDEF.png.tmp-" + dead + "-12",
                                            "looks.json.tmp-" + dead + "-3"};
    const std::vector<std::string> kept = {
        "ABC.png", "notes.txt", "other.tmp", "x.tmp-1-z", "prefs.json.tmp-" + live + "-0", "DEF.png.tmp-" + own + "-1"};
    for (const std::string& file : stale) TempHome::WriteFile(DataPath(file), "half");
    for (const std::string& file : kept) TempHome::WriteFile(DataPath(file), "whole");
    RestartEngine();
    Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
    MakeFileManager();
    for (const std::string& file : stale) EXPECT_FALSE(std::filesystem::exists(DataPath(file))) << file;
    for (const std::string& file : kept) EXPECT_TRUE(std::filesystem::exists(DataPath(file))) << file;
}

// A data folder that takes no files (here a plain file stands where the folder should be):
// one warning, no more writes this run, and the images stay usable from memory.
TEST_F(FileManagerTest, AnUnwritableDataFolderIsTriedOnceAndImagesStayInMemory) {
    std::filesystem::remove_all(Engine::AppPaths::DataDir());
    // A plain file in this place stops writes for any user, root included, where permission bits
    // would not.
    TempHome::WriteFile(Engine::AppPaths::DataDir(), "not a folder");
    for (const char* path : {"/a.png", "/b.png"}) server.Route(path, Png(6, 3));
    for (const char* path : {"/a.png", "/b.png"}) {
        Outcome out;
        // path[1] is the letter after the slash, so "/a.png" is kept as KEPTa.
        StartDownload(std::string("KEPT") + path[1], server.Url(path), out);
        ASSERT_TRUE(RunToEnd(out)) << path;
        EXPECT_EQ(out.assigned, 1) << path;
    }
    EXPECT_TRUE(cache->StorageFailed());
    int warnings = 0;
    // Adds 1 for each matching line; two pictures could not be stored, yet one warning is
    // expected.
    for (const auto& entry : Log::Captured()) warnings += entry.message.find("does not take") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // Pictures without a file have to survive this, since there is nothing on disk to decode them
    // from again.
    cache->ClearCachedTextures();
    for (const char* name : {"KEPTa", "KEPTb"}) {
        ASSERT_TRUE(cache->GetSprite(name)) << name;
        EXPECT_EQ(cache->GetSprite(name)->rect().width, 6.f) << name;
        Outcome again;
        // Read without stepping a frame: the picture has to be assigned inside the call. The
        // server's total of 2 below then covers the first loop alone.
        StartDownload(name, server.Url("/a.png"), again);
        EXPECT_EQ(again.assigned, 1) << "kept in memory, not fetched again";
    }
    EXPECT_EQ(server.RequestCount(), 2);
}

}  // namespace
