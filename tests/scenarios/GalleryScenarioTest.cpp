/*
 * Plays the picture album as a child and a parent would, by taps, swipes and the back key, and
 * checks both the screen and the files on disk. Tests put files into the album folder, boot the
 * game into a scene, wait with Decoded until the gallery has settled, and then act through Tap.
 * What the taps did is read back from GalleryManager: its list of pictures, the cells in view and
 * the index of the open picture. A picture's place in the list comes from the number in its file
 * name, so the tests choose those numbers to fix the order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/PlayerPrefs.h"
#include "engine/data/PngCodec.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/SceneManager.h"
#include "localization/LocalizationManager.h"
#include "play/gallery/GalleryManager.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/PngBytes.h"
#include "support/Processes.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"
#include "windows/ParentalControl.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace fs = std::filesystem;
using Engine::GameObject;

namespace {

// The whole game headless on an album of pictures written into the pictures folder.
class GalleryScenario : public ::testing::Test {
protected:
    void SetUp() override {
        // The identity is set before the preferences are cleared and the album folder is made, so
        // the whole setup runs under the game's own names.
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        Engine::AndroidBridge::SetRunner(GameScenario::BrowserOnlyDesktop(&launches));
        // An ofstream does not create folders, so this has to exist before WriteBytes is used.
        fs::create_directories(GalleryAlbum::Folder());
    }
    void TearDown() override {
        // The runner from SetUp was given the address of launches. It is replaced here, while that
        // member still exists, because members are destroyed after TearDown.
        Engine::AndroidBridge::SetRunner(Engine::AndroidSystemRunner{});
        Engine::AppPaths::SetIdentity("", "");
    }

    static std::string AlbumFile(const std::string& name) { return GalleryAlbum::Folder() + "/" + name; }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read as soon as this returns.
    static void WriteBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(AlbumFile(name), std::ios::binary) << bytes;
    }
    // A small picture of one colour, named by its moment as the game names them.
    static void WritePicture(int64_t ticks, uint8_t red = 200) {
        // The picture is 54 by 96, clearly not square, so a test can tell the whole picture from a
        // square crop by its shape.
        Engine::Bitmap b;
        b.width = 54;
        b.height = 96;
        b.channels = 3;
        b.pixels.assign(size_t(b.width) * b.height * 3, 90);
        // Each pixel takes three bytes, so a step of 3 from index 0 touches just the first
        // channel. With the default the pixels become 200, 90, 90.
        for (size_t i = 0; i < b.pixels.size(); i += 3) b.pixels[i] = red;
        const auto png = Engine::PngCodec::Encode(b);
        WriteBytes(std::to_string(ticks) + ".png", std::string(png.bytes.begin(), png.bytes.end()));
    }
    // An ASSERT that fails in here leaves just this helper, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Boot(const std::string& scene = "Gallery") {
        ASSERT_TRUE(GameScenario::BootInto(app, scene));
        app.Step(2);
    }
    static GalleryManager* Gallery() { return GalleryManager::instance().get(); }
    static TuvoCore::ParentalControl* Gate() { return TuvoCore::WindowManager::instance()->parentalControl.get(); }
    static std::string Scene() { return Engine::SceneManager::GetActiveScene()->name(); }
    // Gallery() is null until the scene has its manager, so it is tested first. The result is
    // false when the gallery has not settled within the limit, hence the ASSERT_TRUE around the
    // calls.
    bool Decoded() {
        return app.RunUntil([] { return Gallery() && Gallery()->Settled(); }, 600);
    }
    // World coordinates grow upwards and pointer coordinates downwards, so y is flipped: on a
    // screen 960 high, a centre at y 200 is pressed at 760. The step between press and release
    // lets the game see them in separate frames. A null target, as from CellOf or InGallery, is
    // reported as a failure here.
    void Tap(const GameObject* target) {
        ASSERT_NE(target, nullptr);
        const Engine::Vector2 c = target->transform()->WorldRect().center();
        app.Press(c.x, app.height() - c.y);
        app.Step();
        app.Release(c.x, app.height() - c.y);
        app.Step();
    }
    static GameObject* InGallery(const std::string& name) {
        return Gallery() ? Gallery()->gameObject()->FindDescendant(name) : nullptr;
    }
    // Index is a place in pictures(), where 0 is the newest. The result is null for a picture
    // whose cell is out of view.
    GameObject* CellOf(int index) {
        for (const auto& [cell, shown] : Gallery()->VisibleCells())
            if (shown == index) return cell;
        return nullptr;
    }
    // Reads the factors from the task on show, so it works for whatever task comes up: "7x8="
    // gives 56, or 57 when a wrong answer is wanted. The keys from KeysFor end with the one that
    // submits, so the loop also sends the answer.
    void AnswerGate(bool right) {
        ASSERT_TRUE(app.RunUntil([] { return Gate()->IsShown(); }, 10));
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(Gate()->drill->text.c_str(), "%dx%d=", &a, &b), 2);
        for (Engine::Button* key : Gate()->KeysFor(right ? a * b : a * b + 1)) Tap(key->gameObject());
    }
    bool ConfirmShown() const { return Gallery()->confirmPanel->activeInHierarchy(); }

    // Members are built in this order and destroyed in reverse, so the temporary home is there
    // before the app and outlives it.
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
    std::vector<std::vector<std::string>> launches;
};

}  // namespace

TEST_F(GalleryScenario, AnEmptyAlbumShowsThePictureThatLeadsToPlay) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_TRUE(Gallery()->pictures().empty());
    EXPECT_TRUE(Gallery()->emptyView->activeInHierarchy());
    EXPECT_TRUE(Gallery()->VisibleCells().empty());
    Tap(InGallery("play"));
    ASSERT_TRUE(app.RunUntil([] { return Scene() == "CharacterSelect"; }, 120));
}

TEST_F(GalleryScenario, TheHomeFrameButtonOpensTheAlbumAndBackReturnsHome) {
    WritePicture(638000000000000000);
    ASSERT_NO_FATAL_FAILURE(Boot("Home"));
    Tap(Engine::SceneManager::GetActiveScene()->Find("Canvas")->FindDescendant("picturesButton"));
    // Waits for the manager as well as the scene's name, because the lines below use Gallery()
    // without a null check.
    ASSERT_TRUE(app.RunUntil([] { return Scene() == "Gallery" && Gallery(); }, 120));
    app.Step(40);
    ASSERT_TRUE(Decoded());
    ASSERT_EQ(Gallery()->pictures().size(), 1u);
    EXPECT_FALSE(Gallery()->emptyView->activeInHierarchy());

    // Tap to see it big: at once the whole picture (its thumbnail, letterboxed), never a crop of
    // it; the big picture replaces the thumbnail once decoded.
    Tap(CellOf(0));
    // The index of the picture shown big; it is -1 when none is open, as checked after Back below.
    EXPECT_EQ(Gallery()->current(), 0);
    ASSERT_TRUE(Gallery()->bigImage->sprite);
    const Engine::Texture& first = *Gallery()->bigImage->sprite->texture();
    // 54 / 96 is 0.5625, and the tolerance leaves room for a thumbnail's sides being rounded to
    // whole pixels. A square crop would give 1 and fail.
    EXPECT_NEAR(float(first.width()) / float(first.height()), 54.f / 96.f, 0.03f) << "not the picture's shape";
    ASSERT_TRUE(Decoded());
    ASSERT_TRUE(Gallery()->bigImage->sprite);
    EXPECT_EQ(Gallery()->bigImage->sprite->texture()->width(), 54) << "the whole picture, not the square thumbnail";
    // Back closes the big view first, then goes home.
    app.Back();
    app.Step(2);
    EXPECT_EQ(Gallery()->current(), -1);
    EXPECT_EQ(Scene(), "Gallery");
    app.Back();
    ASSERT_TRUE(app.RunUntil([] { return Scene() == "Home"; }, 120));
}

TEST_F(GalleryScenario, ManyPicturesNewestFirstOnlyOnScreenDecodedDamagedAndForeignFilesSkipped) {
    constexpr int kPictures = 60;
    const int64_t base = 638000000000000000;
    // The largest colour is 59 * 4 = 236, which still fits a byte. The names are 1000 apart, so
    // the last picture written is the newest good one, at base + 59000.
    for (int i = 0; i < kPictures; ++i) WritePicture(base + int64_t(i) * 1000, uint8_t(i * 4));
    // The name is well formed, so this file passes the check by name and is found out when it is
    // decoded. Being the newest, it would take the first cell if it were kept.
    WriteBytes(std::to_string(base + 999999999) + ".png", "this is not a png at all");  // the newest, damaged
    WriteBytes("holiday.png", "a picture of another app");
    WriteBytes("notes.txt", "words");
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Foreign files are turned away by name, so their messages are expected right after the boot.
    // The message about the damaged picture is checked after decoding.
    EXPECT_TRUE(app.LogContains("holiday.png is not a picture of this game"));
    EXPECT_TRUE(app.LogContains("notes.txt is not a picture of this game"));
    ASSERT_TRUE(Decoded());
    EXPECT_TRUE(app.LogContains("cannot be shown")) << "the damaged picture is skipped with a warning";
    const auto& pictures = Gallery()->pictures();
    ASSERT_EQ(pictures.size(), size_t(kPictures));
    // The comparison is strict, so a picture listed twice would fail here too.
    for (size_t i = 1; i < pictures.size(); ++i) EXPECT_GT(pictures[i - 1].ticks, pictures[i].ticks);
    EXPECT_EQ(pictures.front().ticks, base + (kPictures - 1) * 1000);

    // Only what is on screen was decoded: the cells in view, and nothing far below.
    const auto cells = Gallery()->VisibleCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_LT(cells.size(), size_t(kPictures));
    for (const auto& [cell, index] : cells) EXPECT_TRUE(Gallery()->HasThumbnail(pictures[index].path)) << index;
    // The oldest picture is at the far end of the list, so a thumbnail for it would mean that
    // pictures out of view were decoded.
    EXPECT_FALSE(Gallery()->HasThumbnail(pictures.back().path));
    // The newest sits in the top left cell.
    GameObject* first = CellOf(0);
    GameObject* second = CellOf(1);
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->transform()->WorldRect().x, second->transform()->WorldRect().x);

    // Arrows and swipes go through them; past the last comes the first.
    Tap(first);
    Tap(InGallery("Next"));
    EXPECT_EQ(Gallery()->current(), 1);
    // From 1 the first tap goes back to 0 and the second wraps round to the last, 59.
    Tap(InGallery("Previous"));
    Tap(InGallery("Previous"));
    EXPECT_EQ(Gallery()->current(), kPictures - 1);
    const float y = app.height() / 2.f;
    app.Press(app.width() * 0.8f, y);
    app.Step();
    // Eight moves of 0.07 of the width take the finger from 0.8 to 0.24, a step after each so that
    // the game sees a drag and not a jump. The swipe starts on picture 59, so it also checks the
    // wrap from the last to the first.
    for (int i = 1; i <= 8; ++i) {
        app.Move(app.width() * (0.8f - 0.07f * i), y);
        app.Step();
    }
    app.Release(app.width() * 0.24f, y);
    app.Step();
    EXPECT_EQ(Gallery()->current(), 0) << "a swipe to the left brings the next picture";
}

// A lying picture (it froze the decoder once) is skipped like any damaged one, and what a save
// cut off by a kill left beside the pictures is cleared at start-up, unless its writer still runs.
TEST_F(GalleryScenario, ALyingPictureIsSkippedAndAKilledSaveIsClearedAtStartUp) {
    const int64_t base = 638000000000000000;
    WritePicture(base);
    const auto lying = TestSupport::PngBytes::OverlongTransparency();
    WriteBytes(std::to_string(base + 1) + ".png", std::string(lying.begin(), lying.end()));
    const std::string dead = std::to_string(TestSupport::DeadPid());
    // Stays alive to the end of the test, so its process id belongs to a running writer while the
    // game starts.
    const TestSupport::LiveProcess saving;
    // The name of an unfinished save is the picture's name, then the writer's process id. The
    // three files differ in one respect each: a dead writer, a live writer, and a dead writer with
    // a name that is not the game's.
    const std::string cutOff = std::to_string(base + 2) + ".png.tmp-" + dead + "-0";
    const std::string stillSaving = std::to_string(base + 3) + ".png.tmp-" + std::to_string(saving.pid()) + "-0";
    const std::string foreign = "holiday.png.tmp-" + dead + "-0";
    for (const std::string& name : {cutOff, stillSaving, foreign}) WriteBytes(name, "half a picture");
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_FALSE(fs::exists(AlbumFile(cutOff)));
    EXPECT_TRUE(fs::exists(AlbumFile(stillSaving)));
    EXPECT_TRUE(fs::exists(AlbumFile(foreign))) << "not a file of this game";
    ASSERT_TRUE(Decoded());
    EXPECT_TRUE(app.LogContains("cannot be shown")) << "the lying picture is skipped with a warning";
    EXPECT_TRUE(app.LogContains("chunk tRNS at byte 93 claims 256 bytes"));
    // Leaves the good picture alone in the list: neither the lying one nor the half-written files
    // count.
    ASSERT_EQ(Gallery()->pictures().size(), 1u);
    EXPECT_TRUE(Gallery()->HasThumbnail(Gallery()->pictures().front().path)) << "the good picture is shown";
    // Going home shows that the game still answers after the lying picture. One Back is enough, as
    // no big picture is open.
    app.Back();
    ASSERT_TRUE(app.RunUntil([] { return Scene() == "Home"; }, 120));
}

TEST_F(GalleryScenario, DeletingAsksAGrownUpThenConfirmsAndAWrongAnswerDeletesNothing) {
    WritePicture(638000000000002000);
    WritePicture(638000000000001000);
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(Decoded());
    Tap(CellOf(0));
    // A copy of the path, since the list changes once the picture is deleted and the file is
    // looked for afterwards.
    const std::string newest = Gallery()->pictures()[0].path;

    Tap(InGallery("Delete"));
    AnswerGate(false);
    app.Step(2);
    EXPECT_FALSE(ConfirmShown());
    EXPECT_TRUE(fs::exists(newest));

    // The gate is asked again on each try: an earlier answer, right or wrong, does not carry over
    // to the next Delete.
    Tap(InGallery("Delete"));
    AnswerGate(true);
    ASSERT_TRUE(ConfirmShown());
    Tap(InGallery("No"));
    EXPECT_FALSE(ConfirmShown());
    EXPECT_TRUE(fs::exists(newest));

    Tap(InGallery("Delete"));
    AnswerGate(true);
    ASSERT_TRUE(ConfirmShown());
    Tap(InGallery("Yes"));
    EXPECT_FALSE(fs::exists(newest));
    ASSERT_EQ(Gallery()->pictures().size(), 1u);
    // The index stays 0 but now means the older picture, which has moved up, so the big view stays
    // open.
    EXPECT_EQ(Gallery()->current(), 0) << "the next picture takes its place";
    EXPECT_TRUE(fs::exists(Gallery()->pictures()[0].path));
}

TEST_F(GalleryScenario, RightToLeftPutsTheNewestInTheTopRightCell) {
    // Starts on Home so that the language can be changed before the gallery is built.
    ASSERT_NO_FATAL_FAILURE(Boot("Home"));
    auto* localization = TuvoCore::LocalizationManager::instance().get();
    // Takes the first right-to-left language in the table. Once it is set, the second half of the
    // condition keeps later ones from replacing it.
    for (const auto& [country, languages] : localization->GetSupportedCountries())
        for (const auto& language : languages.supportedLanguages)
            if (language.isRTL && !localization->currentLanguage.isRTL) localization->SetLanguage(country, language);
    ASSERT_TRUE(localization->currentLanguage.isRTL);
    // Written after the boot but before the gallery scene loads, which is when the album is read.
    for (int i = 0; i < 3; ++i) WritePicture(638000000000000000 + i);
    Engine::SceneManager::LoadScene("Gallery");
    app.Step(3);
    ASSERT_TRUE(Decoded());
    GameObject* first = CellOf(0);
    GameObject* second = CellOf(1);
    ASSERT_TRUE(first && second);
    // The mirror of the left-to-right test: the newest is to the right of the second.
    EXPECT_GT(first->transform()->WorldRect().x, second->transform()->WorldRect().x);
    EXPECT_GT(InGallery("Home")->transform()->WorldRect().x, app.width() / 2.f);
}
