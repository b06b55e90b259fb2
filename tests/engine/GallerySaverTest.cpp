/*
 * Saves small generated pictures under a temporary home folder and checks where they land, what
 * they are called and which requests are refused. Pictures built in memory go in either as bitmaps
 * through SaveImage or as encoded PNG bytes through SavePng, and the returned path is compared
 * with the folder tree on disk. Each test gets its own home, so the numbering of repeated names
 * starts afresh, while the log's quiet flag is shared by the whole process and is put back after
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/data/GallerySaver.h"
#include "engine/data/PngCodec.h"
#include "engine/os/AppPaths.h"
#include "support/TempHome.h"

using Engine::Bitmap;
using Engine::GallerySaver;
using Engine::Log;
using Engine::PngCodec;
using TestSupport::TempHome;
namespace fs = std::filesystem;

namespace {

// Multiplying by 31, an odd number, and keeping the low byte gives 256 different values before any
// repeat, so a shifted or swapped byte shows up in a comparison.
Bitmap Rgb(int w, int h) {
    Bitmap b;
    b.width = w;
    b.height = h;
    b.channels = 3;
    b.pixels.assign(b.stride() * h, 0);
    for (size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = uint8_t(i * 31);
    return b;
}

class GallerySaverTest : public ::testing::Test {
protected:
    // Runs even when an assertion ends the test early, so a test that silences the log can't leave
    // it silent for the next one.
    void TearDown() override { Log::SetQuiet(false); }
    std::string Pictures() const { return home.Path("Pictures"); }
    TempHome home;
};

TEST_F(GallerySaverTest, SavesAnRgbPictureIntoTheAlbum) {
    const Bitmap picture = Rgb(8, 6);
    auto r = GallerySaver::SaveImage(picture, "Tuvo Dress Up", "638500000000000000.png");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.path, Pictures() + "/Tuvo Dress Up/638500000000000000.png");
    const std::string file = TempHome::ReadFile(r.path);
    auto back = PngCodec::Decode(file.data(), file.size());
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.bitmap.width, 8);
    // Pixel (7, 5) is the last of the 8 x 6 picture and channel 2 its last colour byte, so a match
    // here means the data survived to the end.
    EXPECT_EQ(back.bitmap.at(7, 5)[2], picture.at(7, 5)[2]);
}

TEST_F(GallerySaverTest, HostileNamesStayInsideThePicturesFolder) {
    struct Case {
        std::string album;
        std::string file;
        std::string expected;
    };
    // The order matters, because all cases save into the same home. The ".." pair falls back to
    // Pictures/image.png, so the later pair of empty names, with the same fallback, has to come
    // out as image-2.png. The name holding a NUL is built with an explicit length of 8, as a plain
    // literal would end at "nul".
    const Case cases[] = {
        {"../../etc", "passwd", "etc/passwd.png"},
        {"..", "..", "Pictures/image.png"},
        {"/abs/olute", "/tmp/x.png", "absolute/tmpx.png"},
        {"a\nb", "\x01.png", "ab/image.png"},
        {"...hidden", ".bashrc", "hidden/bashrc.png"},
        {"a/../..", "b\\..\\c.PNG", "a/b.c.png"},
        {"", "", "Pictures/image-2.png"},  // the second picture of that name
        {std::string("nul\0here", 8), "x", "nulhere/x.png"},
        {"Tuvo Dress Up", "  . .png", "Tuvo Dress Up/image.png"},
    };
    const auto png = PngCodec::Encode(Rgb(2, 2)).bytes;
    for (const auto& c : cases) {
        auto r = GallerySaver::SavePng(png, c.album, c.file);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.path, Pictures() + "/" + c.expected) << c.album << " / " << c.file;
    }
    for (const auto& entry : fs::recursive_directory_iterator(home.Root())) {
        if (!entry.is_regular_file()) continue;
        // Finding the prefix at position 0 means the path starts with it. The next check wants
        // each file exactly one album folder below Pictures, neither deeper nor loose in it.
        EXPECT_EQ(entry.path().string().rfind(Pictures() + "/", 0), 0u) << entry.path();
        EXPECT_EQ(entry.path().parent_path().parent_path(), fs::path(Pictures())) << entry.path();
    }
}

TEST_F(GallerySaverTest, LongNamesAreCutAtACharacterBoundary) {
    std::string hebrew;
    for (int i = 0; i < 200; ++i) hebrew += "\xd7\xa9";  // 400 bytes
    const std::string file = GallerySaver::CleanFileName(hebrew);
    EXPECT_LE(file.size(), 190u);
    EXPECT_EQ(file.substr(file.size() - 4), ".png");
    // The input is made of two-byte characters only, so an odd length before ".png" would mean
    // that the cut had split one.
    EXPECT_EQ((file.size() - 4) % 2, 0u);
}

TEST_F(GallerySaverTest, AnEarlierPictureIsNeverReplaced) {
    const auto png = PngCodec::Encode(Rgb(2, 2)).bytes;
    auto first = GallerySaver::SavePng(png, "Album", "shot.png");
    auto second = GallerySaver::SavePng(png, "Album", "shot.png");
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_EQ(second.path, Pictures() + "/Album/shot-2.png");
}

TEST_F(GallerySaverTest, AlbumLinkLeadingOutsideIsRefused) {
    Log::SetQuiet(true);
    fs::create_directories(Pictures());
    fs::create_directories(home.Path("elsewhere"));
    // The link's target lies inside the temporary home but outside Pictures, so a save that
    // followed it would leave a file in "elsewhere", which the last check would find.
    fs::create_directory_symlink(home.Path("elsewhere"), Pictures() + "/Album");
    auto r = GallerySaver::SavePng(PngCodec::Encode(Rgb(2, 2)).bytes, "Album", "x.png");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(fs::is_empty(home.Path("elsewhere")));
}

TEST_F(GallerySaverTest, UsesThePicturesFolderOfUserDirsAndRefusesNonPng) {
    Log::SetQuiet(true);
    // Has to be written before the save that should read it. The text $HOME stays literal in the
    // file, so the expected path also shows that it gets expanded.
    TempHome::WriteFile(home.Path(".config/user-dirs.dirs"), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    auto r = GallerySaver::SaveImage(Rgb(3, 3), "Album", "a.png");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.path, home.Path("Bilder/Album/a.png"));
    auto bad = GallerySaver::SavePng({'n', 'o', 't'}, "Album", "b.png");
    EXPECT_FALSE(bad.ok);
    EXPECT_FALSE(bad.error.empty());
    EXPECT_FALSE(fs::exists(home.Path("Bilder/Album/b.png")));
    EXPECT_FALSE(GallerySaver::SaveImage(Bitmap{}, "Album", "c.png").ok);
}

}  // namespace
