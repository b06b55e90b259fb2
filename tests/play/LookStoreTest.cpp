/*
 * Checks that dressed looks and studio choices survive the trip through LookStore's JSON file,
 * including saves killed partway, oversized files and older files. The tests that save put a
 * numbered generation of looks into the store, write it, then reload and work out from the file
 * which generation it holds. Since the generation number goes into every part's item number, a mix
 * of old and new data can be told from a whole file. The store is reached through static calls, so
 * a test has to reload before its checks say anything about the disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/os/AppPaths.h"
#include "play/looks/LookStore.h"
#include "support/AtomicFileSteps.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"

using namespace TuvoCore;

using Engine::AtomicFile;
namespace fs = std::filesystem;

namespace {

class LookStoreTest : public EngineFixture {
protected:
    // The identity decides the folder that LookStore::FilePath points into, so it is set before a
    // test touches the store. The captured log is emptied so that the log checks see only what
    // this test caused.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AppPaths::SetIdentity("Tuvo Test", "Looks Game");
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::AppPaths::SetIdentity("", "");
    }

    // gtest builds a new fixture for each test, so each one starts with its own home folder. As a
    // member it exists before SetUp runs and until after TearDown.
    TestSupport::TempHome home;
};

// Six fully dressed girls, every part and number telling which generation wrote them.
LookStore::Looks Generation(int g) {
    // The place in this list goes into the item number, and wings has to stay first because
    // ReadGeneration works the generation out from it.
    static const char* kParts[] = {"wings",    "bottom",        "top",  "waist",     "necklace", "eyeColor",
                                   "earrings", "hairAccessory", "hair", "eyeShadow", "mascara",  "blush",
                                   "lipstick", "sikot",         "hat",  "sunglasses"};
    LookStore::Looks looks;
    for (int girl = 1; girl <= 6; ++girl) {
        int i = 0;
        for (const char* name : kParts) {
            Look::Part& part = looks[girl].parts[name];
            // For generation 3 and girl 1, wings gets item 3 + 1 + 0 = 4. The increment happens
            // before alpha is worked out, so its alpha is (3 + 1) % 8 / 8 = 0.5. Eighths, halves
            // and quarters are exact in a float, so an exact comparison after the trip through
            // text is fair.
            part.item = g + girl + i++;
            part.alpha = static_cast<float>((g + i) % 8) / 8.f;
            part.position = {static_cast<float>(g) * 10.5f, static_cast<float>(-girl)};
            part.pivot = {0.25f, 0.75f};
        }
    }
    return looks;
}

void WriteGeneration(int g) {
    for (const auto& [girl, look] : Generation(g)) LookStore::Put(girl, look);
}

// The generation the file holds when every girl is whole and of the same one; -1 otherwise.
int ReadGeneration() {
    // Without the reload the check would only read back what WriteGeneration left in memory.
    LookStore::Reload();
    const std::optional<Look> first = LookStore::Get(1);
    if (!first || !first->parts.count("wings")) return -1;
    // Undoes Generation's sum for girl 1 and the first part: item 4 gives generation 3. The loop
    // then compares all six girls with that generation, so a single stale girl gives -1.
    const int g = first->parts.at("wings").item - 1;
    for (const auto& [girl, look] : Generation(g))
        if (LookStore::Get(girl) != look) return -1;
    return g;
}

TEST_F(LookStoreTest, RoundTripKeepsEveryPartOfEveryGirl) {
    WriteGeneration(3);
    ASSERT_TRUE(LookStore::Save());
    EXPECT_EQ(ReadGeneration(), 3);
    EXPECT_EQ(LookStore::FilePath(), home.Path(".local/share/Tuvo Test/Looks Game/looks.json"));
}

TEST_F(LookStoreTest, BackgroundSaveWritesOnlyAChangeAndNeverTwiceAtOnce) {
    LookStore::SaveInBackground();
    // Waiting first makes the missing file proof that nothing was written, not just that it was
    // not written yet.
    LookStore::FinishWriting();
    EXPECT_FALSE(fs::exists(LookStore::FilePath()));
    WriteGeneration(1);
    ASSERT_TRUE(LookStore::IsDirty());
    LookStore::SaveInBackground();
    // The dirty mark goes when the looks are handed over, not when the write ends, so a change
    // made during the write can set it again.
    EXPECT_FALSE(LookStore::IsDirty());
    WriteGeneration(2);  // changed while the first write may still run: it goes with the next call
    LookStore::FinishWriting();
    EXPECT_TRUE(LookStore::IsDirty());
    LookStore::SaveInBackground();
    LookStore::FinishWriting();
    EXPECT_EQ(ReadGeneration(), 2);
}

// Each trial forks a child that saves the next generation and may kill itself at a random step of
// the write. The parent then demands one whole generation, the old or the new, depending on
// whether the rename went through.
TEST_F(LookStoreTest, KilledWriterLeavesTheOldOrTheNewLooksAtEveryStep) {
    WriteGeneration(0);
    ASSERT_TRUE(LookStore::Save());

    int steps = 0;
    int renameAt = 0;
    {
        // Counts the steps of one undisturbed save and notes which one is the rename. The block
        // closes before the trials, so no child inherits this counter.
        TestSupport::AtomicFileSteps counting([&](AtomicFile::Step step) {
            ++steps;
            if (step == AtomicFile::Step::Rename) renameAt = steps;
        });
        WriteGeneration(1);
        ASSERT_TRUE(LookStore::Save());
    }
    ASSERT_GT(steps, 10) << "the write is split, so kills land inside it too";

    std::mt19937 random(20261224u);
    int generation = 1;
    for (int trial = 0; trial < 120; ++trial) {
        // Drawing steps + 1 means the child is not killed at all, so complete saves are among the
        // trials.
        const int killAt = std::uniform_int_distribution<int>(1, steps + 1)(random);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LookStore::Reload();
            WriteGeneration(generation + 1);
            int seen = 0;
            TestSupport::AtomicFileSteps kill([&](AtomicFile::Step) {
                if (++seen == killAt) raise(SIGKILL);
            });
            LookStore::Save();
            // Leaves at once, without the exit handlers and stdio flushes inherited from the
            // parent, and keeps the child out of the rest of the test.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_EQ(killed, killAt <= steps) << "trial " << trial;
        // The hook is expected to run before its step acts, so a kill at the rename itself still
        // leaves the old file. With the rename at step 9, killAt 9 expects the old generation and
        // 10 the new one.
        const int expected = killAt > renameAt ? generation + 1 : generation;
        ASSERT_EQ(ReadGeneration(), expected) << "trial " << trial << " killed at step " << killAt;
        generation = expected;
    }
    // A child killed before its rename can leave a temporary file behind, yet none may remain
    // after the parent's last reload.
    for (const auto& entry : fs::directory_iterator(fs::path(LookStore::FilePath()).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_FALSE(Engine::Log::Contains("cannot be used"));
}

TEST_F(LookStoreTest, AFileBiggerThanAnyLooksIsMovedAside) {
    fs::create_directories(fs::path(LookStore::FilePath()).parent_path());
    {
        std::FILE* f = std::fopen(LookStore::FilePath().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string chunk(4096, ' ');
        // Because n may equal the limit, the file always ends up larger than it. Were the limit
        // 8192, n would take 0, 4096 and 8192 and 12288 bytes would be written.
        for (size_t n = 0; n <= LookStore::kMaxFileBytes; n += chunk.size())
            std::fwrite(chunk.data(), 1, chunk.size(), f);
        std::fclose(f);
    }
    LookStore::Reload();
    EXPECT_FALSE(LookStore::Get(1));
    EXPECT_TRUE(fs::exists(LookStore::FilePath() + ".damaged-1"));
    EXPECT_TRUE(Engine::Log::Contains("larger than", Engine::LogLevel::Warning));
}

}  // namespace

namespace {

// The studio choices go into a section of their own: a file of before the studio still reads,
// a reader of before the studio passes over them, and an unreadable entry costs no look.
TEST_F(LookStoreTest, StudioChoicesRoundTripBesideTheLooksAndOlderFilesReadUnchanged) {
    WriteGeneration(2);
    LookStore::PutStudio(3, {4, 2, {{7, 10.5f, -20, 1.5f, 30}}});
    ASSERT_TRUE(LookStore::Save());
    LookStore::Reload();
    EXPECT_EQ(ReadGeneration(), 2);
    EXPECT_EQ(LookStore::GetStudio(3), (Studio{4, 2, {{7, 10.5f, -20, 1.5f, 30}}}));
    EXPECT_FALSE(LookStore::GetStudio(1)) << "a girl whose photo was never set up has none";

    const std::string before =
        "{\"format\": \"tuvo-dress-up-looks\", \"version\": 1, "
        "\"girls\": {\"2\": {\"top\": {\"item\": 5}}}}";
    struct Case {
        const char* name;
        std::string studios;
        std::optional<Studio> girl2;
    };
    // A sticker must name its kind, while a missing y reads as 0 and a missing scale as 1. In the
    // rejected cases girl 2 ends up with no choices, but the decode as a whole still succeeds.
    const Case cases[] = {
        {"none", "", std::nullopt},
        {"kept", ", \"studios\": {\"2\": {\"backdrop\": 7, \"frame\": 1}}", Studio{7, 1, {}}},
        {"backdropOnly", ", \"studios\": {\"2\": {\"backdrop\": 3}}", Studio{3, 0, {}}},
        {"stickers", ", \"studios\": {\"2\": {\"stickers\": [{\"sticker\": 3, \"x\": 5, \"angle\": -90}]}}",
         Studio{0, 0, {{3, 5, 0, 1, -90}}}},
        {"stickerWithoutKind", ", \"studios\": {\"2\": {\"stickers\": [{\"x\": 5}]}}", std::nullopt},
        {"stickerTooBig", ", \"studios\": {\"2\": {\"stickers\": [{\"sticker\": 3, \"scale\": 1e9}]}}", std::nullopt},
        {"negative", ", \"studios\": {\"2\": {\"backdrop\": -1}}", std::nullopt},
        {"notANumber", ", \"studios\": {\"2\": {\"frame\": \"wooden\"}}", std::nullopt},
        {"badGirl", ", \"studios\": {\"x\": {\"frame\": 1}}", std::nullopt},
        {"notAnObject", ", \"studios\": [1, 2]", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string text = before;
        // Goes in before the last closing brace, which makes studios another member of the
        // outermost object, beside girls.
        text.insert(text.size() - 1, c.studios);
        LookStore::Looks looks;
        LookStore::Studios studios;
        std::string error;
        ASSERT_TRUE(LookStore::Decode(text, looks, studios, error)) << c.name << ": " << error;
        EXPECT_EQ(looks[2].parts.at("top").item, 5) << c.name;
        const auto it = studios.find(2);
        EXPECT_EQ(it == studios.end() ? std::nullopt : std::optional<Studio>(it->second), c.girl2) << c.name;
        LookStore::Looks again;
        LookStore::Studios studiosAgain;
        ASSERT_TRUE(LookStore::Decode(LookStore::Encode(looks, studios), again, studiosAgain, error)) << c.name;
        EXPECT_EQ(again, looks) << c.name;
        EXPECT_EQ(studiosAgain, studios) << c.name;
    }
}

}  // namespace
