/*
 * Tests the preference store against real files in a temporary home: typed values, deletions, the
 * dirty flag, size limits, damaged files and writers killed in the middle of a save. The usual
 * path is to set values in memory, Save them, then Reload, which drops the memory state and reads
 * the file again, so later reads show what was really stored. The file path depends on the
 * identity in AppPaths, so Reload has to follow each change of identity. The crash tests fork a
 * child that writes numbered generations, kill it, and let the parent check that the file holds
 * one whole generation.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PrefsCodec.h"
#include "engine/os/AppPaths.h"
#include "support/AtomicFileSteps.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"

using Engine::AppPaths;
using Engine::AtomicFile;
using Engine::Log;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using TestSupport::TempHome;
namespace fs = std::filesystem;

namespace {

// The store, the identity and the log are global, so the fixture puts them into a known state
// before each test and undoes that afterwards. The temporary home is a member and therefore exists
// before SetUp runs and until after TearDown.
class PlayerPrefsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AppPaths::SetIdentity("Tuvo Test", "Prefs Game");
        // Must come after SetIdentity, so that the store reads from this game's folder. The
        // captured log is cleared last, which keeps messages from the set-up out of the
        // assertions.
        PlayerPrefs::Reload();
        Log::ClearCaptured();
    }
    void TearDown() override {
        Log::SetQuiet(false);
        AppPaths::SetIdentity("", "");
        // With the identity gone, this drops the test's values from memory, so the next test does
        // not inherit them.
        PlayerPrefs::Reload();
        EngineFixture::TearDown();
    }
    std::string PrefsPath() const { return home.Path(".config/Tuvo Test/Prefs Game/prefs.json"); }

    TempHome home;
};

TEST_F(PlayerPrefsTest, FileLivesInTheGameConfigFolder) { EXPECT_EQ(PlayerPrefs::FilePath(), PrefsPath()); }

TEST_F(PlayerPrefsTest, RoundTripKeepsEveryTypeAndValue) {
    // The smallest positive float, a denormal. It catches a number format that rounds to zero or
    // prints too few digits; 0.1f and -FLT_MAX probe precision and range.
    const float tiny = std::numeric_limits<float>::denorm_min();
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("zero", 0);
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("big", -FLT_MAX);
    PlayerPrefs::SetFloat("tiny", tiny);
    PlayerPrefs::SetFloat("whole", 3.0f);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \"quoted\"\n\ttab");
    PlayerPrefs::SetString("character index", "json {\"list\":[]}");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_TRUE(PlayerPrefs::HasKey("zero"));
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("big"), -FLT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), tiny);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 3.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetString("hebrew"), "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \"quoted\"\n\ttab");
    EXPECT_EQ(PlayerPrefs::GetString("character index"), "json {\"list\":[]}");
    // A whole float must come back as a float, not turn into an int.
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -7), -7);
    EXPECT_FALSE(Log::Contains("", LogLevel::Error));
}

TEST_F(PlayerPrefsTest, ReadingWithAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("n", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    // A string that looks like a number is still a string: GetInt does not parse it and returns
    // the default.
    PlayerPrefs::SetString("s", "7");
    EXPECT_EQ(PlayerPrefs::GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    // Setting another type replaces the value and its type.
    PlayerPrefs::SetString("n", "five");
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("n"), "five");
    EXPECT_EQ(PlayerPrefs::GetInt("n", -1), -1);
}

TEST_F(PlayerPrefsTest, DeletionsAreStored) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SaveIfDirtyWritesOnlyAfterAChange) {
    // A changed value sets the dirty flag, and a successful SaveIfDirty clears it.
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    ASSERT_TRUE(PlayerPrefs::SaveIfDirty());
    ASSERT_TRUE(fs::exists(PrefsPath()));
    EXPECT_FALSE(PlayerPrefs::IsDirty());

    // With the file gone, a frame without changes must not bring it back.
    fs::remove(PrefsPath());
    PlayerPrefs::SetInt("a", 1);  // the same value is no change
    PlayerPrefs::DeleteKey("absent");
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    PlayerPrefs::SaveIfDirty();
    EXPECT_FALSE(fs::exists(PrefsPath()));

    PlayerPrefs::SetString("s", "x");
    PlayerPrefs::SaveIfDirty();
    EXPECT_TRUE(fs::exists(PrefsPath()));
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefused) {
    Log::SetQuiet(true);
    PlayerPrefs::SetFloat("volume", 0.5f);
    // Saving here clears the dirty flag, so the final check shows that refused values do not count
    // as changes.
    PlayerPrefs::Save();
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        Log::ClearCaptured();
        PlayerPrefs::SetFloat("volume", bad);
        EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
        EXPECT_TRUE(Log::Contains("volume", LogLevel::Error));
        PlayerPrefs::SetFloat("fresh", bad);
        EXPECT_FALSE(PlayerPrefs::HasKey("fresh"));
    }
    EXPECT_FALSE(PlayerPrefs::IsDirty());
}

// Feeds the loader one broken file after another. Each must be rejected as a whole, kept byte for
// byte under another name, and reported as an error.
TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* what;
        std::string content;
    };
    // The garbage case passes an explicit length because its bytes include NULs, which would
    // otherwise end the string early. 4294967296 is 2^32, too large for an int, and 1e300 lies far
    // above the largest float, about 3.4e38. Several cases hold a valid entry "a" next to the
    // fault, so the HasKey check would notice a file that was accepted in part.
    const Case cases[] = {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16)},
        {"empty file", ""},
        {"truncated", R"({"int":{"a":1},"string":{"b":"unfinis)"},
        {"not an object", R"([1,2,3])"},
        {"string as int", R"({"int":{"a":"1"}})"},
        {"int too large", R"({"int":{"a":4294967296}})"},
        {"float as string", R"({"float":{"a":"0.5"}})"},
        {"float beyond range", R"({"float":{"a":1e300}})"},
        {"number as string", R"({"string":{"a":5}})"},
        {"section not an object", R"({"int":[1]})"},
        {"unknown section", R"({"int":{},"bool":{"a":true}})"},
        {"two types", R"({"int":{"a":1},"string":{"a":"1"}})"},
        {"too deep", R"({"string":{"a":[[[[1]]]]}})"},
        {"larger than the limit", R"({"string":{"a":")" + std::string(PlayerPrefs::kMaxFileBytes, 'x') + "\"}}"},
    };
    Log::SetQuiet(true);
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        TempHome::WriteFile(PrefsPath(), c.content);
        Log::ClearCaptured();
        PlayerPrefs::Reload();
        // Earlier copies stay in the folder, so the number rises with each case: the first file
        // ends in .damaged-1, the second in .damaged-2. Reordering the cases is fine, but a case
        // that is not moved aside would shift the numbers after it.
        const std::string aside = PrefsPath() + ".damaged-" + std::to_string(n);
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << c.what;
        EXPECT_FALSE(fs::exists(PrefsPath())) << c.what;
        ASSERT_TRUE(fs::exists(aside)) << c.what;
        EXPECT_EQ(TempHome::ReadFile(aside), c.content) << c.what;
        EXPECT_TRUE(Log::Contains("damaged", LogLevel::Error)) << c.what;
    }
    // The game goes on with a fresh file.
    PlayerPrefs::SetInt("a", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
}

TEST_F(PlayerPrefsTest, OversizedValuesAreRefusedSoTheFileStaysReadable) {
    Log::SetQuiet(true);
    PlayerPrefs::SetString("name", "Mia");
    // One byte over the limit. The refusal keeps the old value instead of cutting the new one or
    // removing the key.
    PlayerPrefs::SetString("name", std::string(Engine::PrefsCodec::kMaxStringBytes + 1, 'x'));
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");
    EXPECT_TRUE(Log::Contains("\"name\"", LogLevel::Error));

    // Fill the set with the largest strings allowed until one is refused.
    const std::string big(Engine::PrefsCodec::kMaxStringBytes, '\x01');  // escaped six-fold in the file
    // Ends as the number of strings that fit, so the stored keys run from big0 to big(stored - 1).
    // The bound of 100 keeps the loop finite if nothing is ever refused.
    int stored = 0;
    while (stored < 100) {
        const std::string key = "big" + std::to_string(stored);
        PlayerPrefs::SetString(key, big);
        if (!PlayerPrefs::HasKey(key)) break;
        ++stored;
    }
    // At least one string must fit, or big0 would not exist below; fewer than 100 means that a
    // refusal really ended the loop.
    ASSERT_GT(stored, 0);
    ASSERT_LT(stored, 100);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The same limit that makes Reload treat a file as damaged. The store must therefore count the
    // escaped size when it accepts a value, not the size in memory.
    EXPECT_LE(fs::file_size(PrefsPath()), PlayerPrefs::kMaxFileBytes);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("big0"), big);
    EXPECT_EQ(PlayerPrefs::GetString("big" + std::to_string(stored - 1)), big);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");
    // Deleting makes room again.
    PlayerPrefs::DeleteKey("big0");
    PlayerPrefs::SetString("late", big);
    EXPECT_TRUE(PlayerPrefs::HasKey("late"));
}

TEST_F(PlayerPrefsTest, AnOverlongStoredStringIsLeftOutAndTheRestKept) {
    Log::SetQuiet(true);
    // One byte over the string limit, but otherwise well formed. Unlike damage, this costs only
    // the one entry and gives a warning, while its neighbours load normally.
    TempHome::WriteFile(PrefsPath(), R"({"int":{"launches":4},"string":{"huge":")" +
                                         std::string(Engine::PrefsCodec::kMaxStringBytes + 1, 'y') + "\"}}");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("launches"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
    EXPECT_TRUE(Log::Contains("huge", LogLevel::Warning));
}

TEST_F(PlayerPrefsTest, UnreadableFileIsMovedAside) {
    Log::SetQuiet(true);
    // Creates the folder at the full path of the preferences file itself, so opening it as a file
    // fails. It is renamed like a damaged file, which frees the path for the next Save.
    fs::create_directories(PrefsPath());  // a folder where the file should be cannot be read
    PlayerPrefs::Reload();
    EXPECT_TRUE(fs::is_directory(PrefsPath() + ".damaged-1"));
    EXPECT_TRUE(Log::Contains("damaged", LogLevel::Error));
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, WithoutIdentityValuesStayInMemory) {
    Log::SetQuiet(true);
    // Undoes the identity from SetUp. Without it there is no folder to write to, so Save reports
    // failure and leaves the home untouched.
    AppPaths::SetIdentity("", "");
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(Log::Contains("SetIdentity", LogLevel::Warning));
    EXPECT_FALSE(fs::exists(home.Path(".config")));
}

// --- crash safety -------------------------------------------------------------------------

// Every generation is a complete, recognisable set of 100 keys of all three types.
void WriteGeneration(int g) {
    PlayerPrefs::SetInt("generation", g);
    for (int i = 0; i < 99; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0)
            PlayerPrefs::SetInt(key, g * 1000 + i);
        else if (i % 3 == 1)
            PlayerPrefs::SetFloat(key, static_cast<float>(g) + i / 8.0f);
        else
            PlayerPrefs::SetString(key, "generation " + std::to_string(g) + " of key " + std::to_string(i));
    }
    // The set of keys changes as well as the values: an even g removes "odd" and writes "even", an
    // odd g does the reverse. A file mixing two generations would show both keys or the wrong one.
    PlayerPrefs::DeleteKey(g % 2 ? "even" : "odd");
    PlayerPrefs::SetInt(g % 2 ? "odd" : "even", g);
}

// Reads the file back and checks that it holds one whole generation; returns it (-1 if not).
int ReadGeneration() {
    // Drops the values in memory first, so the comparison is with the file and not with what this
    // process wrote earlier.
    PlayerPrefs::Reload();
    const int g = PlayerPrefs::GetInt("generation", -1);
    if (g < 0) return -1;
    for (int i = 0; i < 99; ++i) {
        const std::string key = "key" + std::to_string(i);
        bool same = i % 3 == 0   ? PlayerPrefs::GetInt(key, -1) == g * 1000 + i
                    : i % 3 == 1 ? PlayerPrefs::GetFloat(key, -1.0f) == static_cast<float>(g) + i / 8.0f
                                 : PlayerPrefs::GetString(key) ==
                                       "generation " + std::to_string(g) + " of key " + std::to_string(i);
        if (!same) return -1;
    }
    const bool odd = g % 2 != 0;
    if (PlayerPrefs::HasKey(odd ? "even" : "odd") || PlayerPrefs::GetInt(odd ? "odd" : "even", -1) != g) return -1;
    return g;
}

bool NoTemporariesLeft(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) return false;
    return true;
}

// Kills a forked writer at a chosen step of its save, 200 times, and predicts from the step number
// which generation must be on disk.
TEST_F(PlayerPrefsTest, KilledWriterLeavesTheOldOrTheNewSetAtEveryStep) {
    WriteGeneration(0);
    ASSERT_TRUE(PlayerPrefs::Save());

    // Count the steps of one save and find the rename among them.
    int steps = 0;
    int renameAt = 0;
    {
        // The callback sees each step of a save while this object lives; the inner scope ends the
        // counting before the trials begin.
        TestSupport::AtomicFileSteps counting([&](AtomicFile::Step step) {
            ++steps;
            if (step == AtomicFile::Step::Rename) renameAt = steps;
        });
        WriteGeneration(1);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    ASSERT_GT(steps, 10);  // the write is split, so kills land inside it too

    // A fixed seed repeats the same kill points on every run, so a failing trial can be
    // reproduced.
    std::mt19937 random(20240611u);
    int generation = 1;
    for (int trial = 0; trial < 200; ++trial) {
        // The range goes one past the last step. Drawing steps + 1 means that the kill never fires
        // and the save completes, which covers the undisturbed case too.
        const int killAt = std::uniform_int_distribution<int>(1, steps + 1)(random);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs::Reload();
            WriteGeneration(generation + 1);
            int seen = 0;
            TestSupport::AtomicFileSteps kill([&](AtomicFile::Step) {
                // SIGKILL cannot be caught, so no destructor or handler gets a chance to tidy up.
                if (++seen == killAt) raise(SIGKILL);
            });
            PlayerPrefs::Save();
            // Leaves without running destructors or the fixture's TearDown, which belong to the
            // parent process.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_EQ(killed, killAt <= steps) << "trial " << trial;
        // The callback runs before its step is carried out, so a kill at the rename itself still
        // leaves the old file. If the rename were step 12, killing at 12 keeps the old generation
        // and killing at 13 gives the new one.
        const int expected = killAt > renameAt ? generation + 1 : generation;
        ASSERT_EQ(ReadGeneration(), expected) << "trial " << trial << " killed at step " << killAt;
        generation = expected;
    }
    EXPECT_TRUE(NoTemporariesLeft(fs::path(PrefsPath()).parent_path()));
    EXPECT_FALSE(Log::Contains("damaged"));
}

// Here the kill comes from the parent at an arbitrary moment, so it can land anywhere in the
// child's work and not only at a step boundary. The child reports each finished save through a
// pipe.
TEST_F(PlayerPrefsTest, WriterKilledFromOutsideLeavesAWholeSet) {
    WriteGeneration(0);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::mt19937 random(7u);
    int generation = 0;
    for (int trial = 0; trial < 25; ++trial) {
        int pipeFds[2] = {-1, -1};
        ASSERT_EQ(pipe(pipeFds), 0);
        const int start = generation;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            PlayerPrefs::Reload();
            for (int g = start + 1;; ++g) {
                WriteGeneration(g);
                PlayerPrefs::Save();
                if (write(pipeFds[1], &g, sizeof g) != sizeof g) _exit(1);
            }
        }
        // The parent has to give up its own copy of the write end; otherwise read would wait for
        // ever if the child died early, instead of returning 0.
        close(pipeFds[1]);
        // Let the child finish a random number of saves, then kill it in the middle of whatever it does.
        const int waitFor = start + std::uniform_int_distribution<int>(1, 4)(random);
        int done = start;
        while (done < waitFor && read(pipeFds[0], &done, sizeof done) == sizeof done) {}
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        const int found = ReadGeneration();
        // A reported save must be on disk, but the child may have got further before the signal.
        // With start = 3 and a draw of 2, waitFor is 5, and finding 5, 6 or later is correct. The
        // generation found becomes the next trial's start.
        ASSERT_GE(found, waitFor) << "trial " << trial;
        generation = found;
    }
    EXPECT_FALSE(Log::Contains("damaged"));
}

}  // namespace
