/*
 * Checks the flat folder of data files an application keeps: round trips of bytes, missing files,
 * refused names and writes without an identity. The fixture holds a temporary home and sets an
 * application identity, and the folder that DataFiles resolves from the two lies under that home.
 * Identity and captured log are process-wide, so the fixture sets them up and resets the identity
 * around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/os/AppPaths.h"
#include "support/TempHome.h"

using Engine::AppPaths;
using Engine::DataFiles;
using Engine::Log;
using Engine::LogLevel;
using TestSupport::TempHome;
namespace fs = std::filesystem;

namespace {

class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppPaths::SetIdentity("Tuvo", "Data Test");
        // Messages captured in an earlier test could otherwise satisfy a later Log::Contains.
        Log::ClearCaptured();
    }
    void TearDown() override {
        // Done here rather than in the test that turns quiet on, so it also happens when an ASSERT
        // ends that test early.
        Log::SetQuiet(false);
        AppPaths::SetIdentity("", "");
    }
    // Spelled out by hand, so PathFor is compared with a value it did not produce itself.
    std::string Folder() const { return home.Path(".local/share/Tuvo/Data Test"); }
    TempHome home;
};

TEST_F(DataFilesTest, WriteReadExistsDelete) {
    // The zeros and 0xff would be cut or changed if the bytes were handled as text.
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xff, 0, 'x'};
    EXPECT_FALSE(DataFiles::Exists("a1b2.png"));
    std::string error;
    ASSERT_TRUE(DataFiles::WriteAllBytes("a1b2.png", bytes, &error)) << error;
    EXPECT_EQ(DataFiles::PathFor("a1b2.png"), Folder() + "/a1b2.png");
    EXPECT_TRUE(fs::is_regular_file(Folder() + "/a1b2.png"));
    EXPECT_TRUE(DataFiles::Exists("a1b2.png"));
    auto read = DataFiles::ReadAllBytes("a1b2.png", &error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(*read, bytes);

    // Six bytes are replaced by none, so the write must truncate. Reading an empty file gives an
    // empty vector, not the missing value that stands for failure.
    ASSERT_TRUE(DataFiles::WriteAllBytes("a1b2.png", std::vector<uint8_t>{}));
    EXPECT_TRUE(DataFiles::ReadAllBytes("a1b2.png")->empty());

    EXPECT_TRUE(DataFiles::Delete("a1b2.png"));
    EXPECT_FALSE(DataFiles::Exists("a1b2.png"));
    // Deleting what is already gone counts as success.
    EXPECT_TRUE(DataFiles::Delete("a1b2.png"));
}

TEST_F(DataFilesTest, MissingFileIsAnErrorWithAReason) {
    std::string error;
    EXPECT_FALSE(DataFiles::ReadAllBytes("nothing.png", &error).has_value());
    EXPECT_NE(error.find("nothing.png"), std::string::npos) << error;
    // A folder with a valid file name is neither an existing file nor readable.
    fs::create_directories(Folder() + "/folder.png");
    EXPECT_FALSE(DataFiles::Exists("folder.png"));
    EXPECT_FALSE(DataFiles::ReadAllBytes("folder.png", &error).has_value());
}

TEST_F(DataFilesTest, NamesThatLeaveTheFolderAreRefused) {
    Log::SetQuiet(true);
    // The explicit length 3 keeps the zero byte; without it the string would end at "a", which is
    // no bad name. 256 is one past the longest name allowed.
    const std::string cases[] = {"",
                                 ".",
                                 "..",
                                 "../escape",
                                 "a/b",
                                 "/tmp/abs",
                                 "..\\up",
                                 std::string("a\0b", 3),
                                 "tab\tname",
                                 "new\nline",
                                 std::string(256, 'x')};
    for (const auto& name : cases) {
        // Cleared for each name, so the refusal found below belongs to this one.
        Log::ClearCaptured();
        std::string error;
        EXPECT_FALSE(DataFiles::IsValidName(name)) << name;
        EXPECT_FALSE(DataFiles::WriteAllBytes(name, std::vector<uint8_t>{1}, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_TRUE(Log::Contains("Refused data file name", LogLevel::Error)) << name;
        EXPECT_FALSE(DataFiles::ReadAllBytes(name).has_value()) << name;
        EXPECT_FALSE(DataFiles::Exists(name)) << name;
        EXPECT_FALSE(DataFiles::Delete(name)) << name;
        EXPECT_EQ(DataFiles::PathFor(name), "") << name;
    }
    // Nothing was written anywhere.
    for (const auto& entry : fs::recursive_directory_iterator(home.Root()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    // Dots are refused only as the whole names "." and "..", not at the start of a longer name.
    EXPECT_TRUE(DataFiles::IsValidName("...three dots"));
    EXPECT_TRUE(DataFiles::IsValidName(std::string(255, 'x')));
}

TEST_F(DataFilesTest, WithoutIdentityNothingIsWritten) {
    AppPaths::SetIdentity("", "");
    std::string error;
    EXPECT_FALSE(DataFiles::WriteAllBytes("x.png", std::vector<uint8_t>{1}, &error));
    EXPECT_NE(error.find("SetIdentity"), std::string::npos);
    EXPECT_FALSE(DataFiles::Exists("x.png"));
}

}  // namespace
