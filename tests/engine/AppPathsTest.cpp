/*
 * Checks the folders that AppPaths derives from the environment, the home folder and the two
 * identity names. The fixture sets an identity before each test and owns a temporary home, so
 * expected paths are built from that home's root. Tests change environment variables or the
 * user-dirs file and then ask again, which works only if the paths are worked out afresh on each
 * call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/os/AppPaths.h"
#include "support/TempHome.h"

using Engine::AppPaths;
using TestSupport::TempHome;

namespace {

class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override { AppPaths::SetIdentity("Tuvo", "Tuvo Dress Up"); }
    // The identity is static state that outlives the fixture object, so it is cleared here to keep
    // it from reaching the next test.
    void TearDown() override { AppPaths::SetIdentity("", ""); }
    TempHome home;
};

TEST_F(AppPathsTest, BaseFoldersFollowXdgAndIgnoreRelativeValues) {
    struct Case {
        std::optional<std::string> value;
        std::string expected;
    };
    const std::string h = home.Root();
    // A trailing slash must not double up in the result, and a relative, empty or unset value
    // falls back to .config under the home.
    const Case cases[] = {
        {std::string("/var/cfg"), "/var/cfg/Tuvo/Tuvo Dress Up"},
        {std::string("/var/cfg/"), "/var/cfg/Tuvo/Tuvo Dress Up"},
        {std::string("relative/cfg"), h + "/.config/Tuvo/Tuvo Dress Up"},
        {std::string(""), h + "/.config/Tuvo/Tuvo Dress Up"},
        {std::nullopt, h + "/.config/Tuvo/Tuvo Dress Up"},
    };
    for (const auto& c : cases) {
        home.SetEnv("XDG_CONFIG_HOME", c.value);
        EXPECT_EQ(AppPaths::ConfigDir(), c.expected) << c.value.value_or("(unset)");
    }
    home.SetEnv("XDG_DATA_HOME", std::string("data"));
    home.SetEnv("XDG_CACHE_HOME", std::nullopt);
    EXPECT_EQ(AppPaths::DataDir(), h + "/.local/share/Tuvo/Tuvo Dress Up");
    EXPECT_EQ(AppPaths::CacheDir(), h + "/.cache/Tuvo/Tuvo Dress Up");
}

TEST_F(AppPathsTest, IdentityNamesStayOneFolderEach) {
    AppPaths::SetIdentity("../evil", "a/b");
    // The slash inside each name becomes an underscore, so "../evil" cannot climb out of the share
    // folder and "a/b" stays one level.
    EXPECT_EQ(AppPaths::DataDir(), home.Root() + "/.local/share/.._evil/a_b");
    AppPaths::SetIdentity("", "");
    EXPECT_EQ(AppPaths::DataDir(), "");
    EXPECT_FALSE(AppPaths::HasIdentity());
}

TEST_F(AppPathsTest, PicturesFolderFromUserDirs) {
    struct Case {
        const char* file;
        std::string expected;
    };
    const std::string h = home.Root();
    // Only an uncommented absolute path, or one starting with exactly $HOME, counts; $HOMEX is a
    // different variable, so it falls back to Pictures.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", h + "/Bilder"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/srv/photos/\"\n", "/srv/photos"},
        {"XDG_PICTURES_DIR=\"relative/pics\"\n", h + "/Pictures"},
        {"#XDG_PICTURES_DIR=\"/commented\"\n", h + "/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOMEX/pics\"\n", h + "/Pictures"},
        {"", h + "/Pictures"},
    };
    for (const auto& c : cases) {
        TempHome::WriteFile(h + "/.config/user-dirs.dirs", c.file);
        EXPECT_EQ(AppPaths::PicturesDir(), c.expected) << c.file;
    }
}

}  // namespace
