// Pictures of the game as a child sees it.
//
// Golden pictures: a few screens compared with tests/golden/*.png within a tolerance; when
// the art changes on purpose, regenerate them with `tools/review --update-golden`.
//
// Review by eye: with TUVO_REVIEW_DIR set (tools/review sets it), every screen, popup, strip
// and held item is written there at three screen shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ScreenLoader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "play/gallery/GalleryManager.h"
#include "play/stage/GamePlayManager.h"
#include "play/studio/SnapshotManager.h"
#include "scenes/SceneBuilders.h"
#include "support/HeadlessApp.h"
#include "support/Pictures.h"
#include "support/TempHome.h"
#include "tables/ArtCatalog.h"
#include "tables/GameIdentity.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace {

using Engine::GameObject;

// A variable that is set but empty counts as unset and gives the fallback.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

class PictureScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        SceneBuilders::RegisterScenes();
        // Confetti and every other draw the same in each run, whichever tests ran before.
        Engine::Random::SetSeed(1);
    }
    void TearDown() override { Engine::AppPaths::SetIdentity("", ""); }

    void Boot(int width, int height) {
        ASSERT_TRUE(app.Boot(SceneBuilders::BuildList(), width, height));
        ASSERT_TRUE(app.RunUntil([] { return TuvoCore::ScreenLoader::instance().get() != nullptr; }, 10));
    }
    bool Loading() const {
        auto* loader = TuvoCore::ScreenLoader::instance().get();
        return loader && loader->IsLoadingScreen();
    }
    void Open(const std::string& scene, int settle = 90) {
        Engine::SceneManager::LoadScene(scene);
        app.Step(3);
        app.RunUntil([this] { return !Loading(); }, 300);
        app.Step(settle);
    }
    GamePlayManager* play() const { return GamePlayManager::instance().get(); }

    // Screen point (origin top left) of an object's middle.
    Engine::Vector2 OnScreen(const GameObject* g) const {
        // The object's local origin is taken to the world and then flipped: on a screen 960 high,
        // world y 900 becomes 60.
        const Engine::Vector3 p = g->transform()->TransformPoint({0, 0, 0});
        return {p.x, float(app.height()) - p.y};
    }
    void Tap(const GameObject* g) {
        const Engine::Vector2 p = OnScreen(g);
        app.Press(p.x, p.y);
        app.Step();
        app.Release(p.x, p.y);
        app.Step();
    }
    // Pulls the strip's thumbnail `i` upwards and carries it to `to` (screen pixels), still held.
    void Hold(int i, Engine::Vector2 to) {
        // Read once before the press, since the thumbnail may move while it is being pulled.
        const Engine::Vector2 from = OnScreen(play()->itemsContent->gameObject()->GetChild(i));
        app.Press(from.x, from.y);
        app.Step();
        // The first 48 pixels go straight up, 12 a frame, before any sideways movement.
        for (int k = 1; k <= 4; ++k) {
            app.Move(from.x, from.y - 12.f * float(k));
            app.Step();
        }
        for (int k = 1; k <= 10; ++k) {
            const float t = float(k) / 10.f;
            // Carries on from the end of the pull, at from.y - 48. With from.y 900 and to.y 400
            // the first step is 852 - 45.2 = 806.8 and the tenth is exactly 400.
            app.Move(from.x + (to.x - from.x) * t, from.y - 48.f + (to.y - from.y + 48.f) * t);
            app.Step();
        }
        // Leaves the held item time to catch up with the pointer before a picture is taken.
        app.Step(40);
    }
    // Expects `at` to be where the pointer was last moved, so that the release is not a jump to
    // another place.
    void LetGo(Engine::Vector2 at) {
        app.Release(at.x, at.y);
        app.Step(40);
    }
    // Dresses the girl with real art and a little makeup.
    void DressUp() {
        // Sets the sprites on the character's layers directly, without the strip or the pointer,
        // so the result does not depend on dragging.
        GameObject* character = play()->character.get();
        auto layer = [&](const char* name) {
            GameObject* g = character->Find(name);
            return g ? g->GetComponent<Engine::Image>() : nullptr;
        };
        const std::pair<const char*, std::string> worn[] = {
            {"top", GamePlayManager::FormatPath(ArtCatalog::kTopsPath, 3)},
            {"bottom", GamePlayManager::FormatPath(ArtCatalog::kBottomsPath, 5)},
            {"earrings", GamePlayManager::FormatPath(ArtCatalog::kEarringsPath, 2)},
            {"necklace", GamePlayManager::FormatPath(ArtCatalog::kNecklacesPath, 1)},
            {"blush", GamePlayManager::FormatPath(ArtCatalog::kBlushPath, 2)},
            {"lipstick", GamePlayManager::FormatPath(ArtCatalog::kLipstickSmallPath, 3)}};
        for (const auto& [name, path] : worn) {
            Engine::Image* image = layer(name);
            // A layer the character does not have is left out rather than failing the test.
            if (!image) continue;
            image->sprite = Engine::Resources::LoadSprite(path);
            // A layer may be hidden in three ways: by a disabled image, by zero alpha or by an
            // inactive object. All three are undone, otherwise the new sprite could stay
            // invisible.
            image->SetEnabled(true);
            image->color.a = 1.f;
            image->gameObject()->SetActive(true);
        }
        app.Step(2);
    }

    // Declared before `app`, so the temporary home exists before the game is built and outlasts
    // it.
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
};

// ---- golden pictures ------------------------------------------------------------------------

constexpr int kGoldenWidth = 540, kGoldenHeight = 960;
// A channel may differ this much (rasteriser rounding); at most this share of pixels may differ.
constexpr int kChannelTolerance = 24;
// At 540x960 there are 518400 pixels, so up to 2073 of them may be off by more than the channel
// tolerance.
constexpr double kMaxDifferingShare = 0.004;

// The more-games corner button shows another game's picture, chosen at random on each visit:
// it is left out of the golden pictures.
void HideMoreGamesButton() {
    // Goes through all loaded scenes and not just the active one. The callers step one frame
    // afterwards so that the next capture is drawn without the button.
    for (Engine::Scene* scene : Engine::SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (GameObject* button = root->FindDescendant("MoreGamesButton")) button->SetActive(false);
}

// Compares a capture with its stored picture, or replaces the stored one in update mode. On a
// mismatch this run's picture is kept in the temporary directory for a look side by side.
void ExpectGolden(const Engine::Bitmap& shot, const std::string& name) {
    const std::string file = std::string(TUVO_SOURCE_DIR) + "/tests/golden/" + name + ".png";
    // In update mode nothing is compared. Being set is enough here: unlike in EnvOr, an empty
    // value counts too.
    if (std::getenv("TUVO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(Pictures::Save(shot, file)) << file;
        return;
    }
    const Engine::Bitmap want = Pictures::Load(file);
    // Stops here when nothing could be loaded, as a comparison with an empty picture would say
    // nothing about the screen.
    ASSERT_FALSE(want.empty()) << "no golden picture " << file << "; make it with tools/review --update-golden";
    const Pictures::Difference d = Pictures::Compare(shot, want, kChannelTolerance);
    const std::string got = EnvOr("TMPDIR", "/tmp") + "/golden-" + name + "-now.png";
    // Uses the same limit as the check below, so a picture is written exactly when the test fails.
    if (d.Fraction() > kMaxDifferingShare) Pictures::Save(shot, got);
    EXPECT_LE(d.Fraction(), kMaxDifferingShare) << name << ": " << d.Describe() << "; this run's picture: " << got;
}

TEST_F(PictureScenario, GoldenHome) {
    Boot(kGoldenWidth, kGoldenHeight);
    Open("Home");
    HideMoreGamesButton();
    app.Step();
    ExpectGolden(app.Capture(), "home");
}

// The girl is dressed with fixed sprites, so the picture also covers how the clothing and makeup
// layers lie over each other.
TEST_F(PictureScenario, GoldenPlayWithADressedGirl) {
    Boot(kGoldenWidth, kGoldenHeight);
    Open("Play");
    DressUp();
    app.Step(30);
    ExpectGolden(app.Capture(), "play_dressed");
}

TEST_F(PictureScenario, GoldenSnapshotFrame) {
    Boot(kGoldenWidth, kGoldenHeight);
    Open("Play");
    DressUp();
    Tap(play()->cameraButton.get());
    // The scene change is awaited before the loading screen. In the other order Loading could
    // still be false on the play screen, and the wait would end too early.
    app.RunUntil([] { return Engine::SceneManager::GetActiveScene()->name() == "Snapshot"; }, 60);
    app.RunUntil([this] { return !Loading(); }, 300);
    app.Step(120);
    HideMoreGamesButton();
    app.Step();
    ExpectGolden(app.Capture(), "snapshot");
}

// The parental gate as a grown-up meets it (the seeded task, nothing typed yet) and the exit
// question with its pictures, over Home.
TEST_F(PictureScenario, GoldenParentalGate) {
    Boot(kGoldenWidth, kGoldenHeight);
    Open("Home");
    HideMoreGamesButton();
    TuvoCore::WindowManager::instance()->OpenParentalControlWithAction([] {});
    app.Step(30);
    ExpectGolden(app.Capture(), "parental_gate");
}

TEST_F(PictureScenario, GoldenExitDialog) {
    Boot(kGoldenWidth, kGoldenHeight);
    Open("Home");
    HideMoreGamesButton();
    app.Back();
    app.Step(30);
    ExpectGolden(app.Capture(), "exit_dialog");
}

// ---- review by eye --------------------------------------------------------------------------

class ReviewTour : public PictureScenario {
protected:
    void Shoot(const std::string& name) {
        const std::string file =
            dir + "/" + std::to_string(app.width()) + "x" + std::to_string(app.height()) + "/" + name + ".png";
        EXPECT_TRUE(Pictures::Save(app.Capture(), file)) << file;
    }
    void Screens() {
        Engine::SceneManager::LoadScene("CompanySplash");
        app.Step(40);
        Shoot("splash_a");
        app.Step(50);
        Shoot("splash_b");
        Open("Home");
        Shoot("home");
        Popups();
        Open("Languages");
        Shoot("languages");
        Open("CharacterSelect");
        Shoot("select");
    }
    void Popups() {
        auto* windows = TuvoCore::WindowManager::instance().get();
        ASSERT_TRUE(windows);
        std::vector<std::string> names;
        for (const auto& row : windows->windowTable()) names.push_back(row.first);
        for (const std::string& name : names) {
            windows->OpenWindow(name);
            app.Step(60);
            Shoot("popup_" + name);
            app.Back();
            app.Step(60);
        }
        windows->OpenWindowWithParentalControl(names.back());
        app.Step(60);
        Shoot("popup_parental_gate");
        app.Back();
        app.Step(60);
        app.Back();  // the exit question at home
        app.Step(30);
        Shoot("popup_exit_dialog");
        app.Back();
        app.Step(30);
    }
    void Play() {
        Open("Play");
        Shoot("play");
        play()->ZoomToModeFromButton();
        app.Step(60);
        Shoot("play_full_body");
        play()->ZoomToModeFromButton();
        app.Step(60);
        play()->OpenCategoryWindow();
        app.Step(60);
        Shoot("popup_categories_in_play");
        app.Back();
        app.Step(60);
        const Engine::Vector2 face = OnScreen(play()->character->Find("lipstick"));
        for (int c = 0; c < ArtCatalog::kCategoryCount; ++c) {
            play()->LoadCategory(c);
            app.Step(90);
            const std::string n = std::to_string(c) + "_" + ArtCatalog::kCategories[size_t(c)].key;
            Shoot("strip_" + n);
            const int first = ArtCatalog::kCategories[size_t(c)].haveSponge ? 1 : 0;
            Hold(first + 1, face);
            Shoot("held_" + n);
            LetGo(DropSpot(ArtCatalog::kCategories[size_t(c)].key, face));
            Shoot("dropped_" + n);
        }
        DressUp();
        Tap(play()->cameraButton.get());
        app.RunUntil([] { return Engine::SceneManager::GetActiveScene()->name() == "Snapshot"; }, 60);
        app.RunUntil([this] { return !Loading(); }, 300);
        app.Step(120);
        Shoot("snapshot");
        Photo();
    }
    // Where a child drops an item of a category: a hat on her head, sunglasses on her eyes, a clip
    // in her hair (these stay where they are dropped); anything else anywhere on her, at `face`.
    // The held item glides there first.
    Engine::Vector2 DropSpot(const std::string& category, Engine::Vector2 face) {
        using namespace ArtCatalog;
        const Placement* at = category == "hats"         ? &Slot::kHat
                              : category == "sunglasses" ? &Slot::kSunglasses
                              : category == "hair_clips" ? &Slot::kHairClip
                                                         : nullptr;
        if (!at) return face;
        const Engine::Vector3 p = play()->character->transform()->TransformPoint({at->x, at->y, 0});
        const Engine::Vector2 spot{p.x, std::clamp(float(app.height()) - p.y, 20.f, float(app.height()) - 20.f)};
        for (int k = 1; k <= 8; ++k) {
            app.Move(face.x + (spot.x - face.x) * float(k) / 8.f, face.y + (spot.y - face.y) * float(k) / 8.f);
            app.Step();
        }
        return spot;
    }
    // The picture as saved into the gallery, and the gallery showing it small and big.
    void Photo() {
        GameObject* root = Engine::SceneManager::GetActiveScene()->Find("SnapshotManager");
        auto* snapshot = root ? root->GetComponent<SnapshotManager>() : nullptr;
        ASSERT_NE(snapshot, nullptr);
        Tap(snapshot->snapshotButton.get());
        app.RunUntil([snapshot] { return snapshot->whiteScreen->activeSelf(); }, 240);  // saved: the flash
        app.RunUntil([snapshot] { return !snapshot->whiteScreen->activeSelf(); }, 240);
        const std::filesystem::path album =
            std::filesystem::path(Engine::AppPaths::PicturesDir()) / GameIdentity::kProductName;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(album, ec)) {
            const std::string file =
                dir + "/" + std::to_string(app.width()) + "x" + std::to_string(app.height()) + "/photo_saved.png";
            EXPECT_TRUE(Pictures::Save(Pictures::Load(entry.path().string()), file)) << file;
        }
        Open("Gallery");
        Shoot("gallery");
        if (GalleryManager* gallery = GalleryManager::instance().get()) {
            gallery->Open(0);
            app.Step(60);
            Shoot("gallery_big");
        }
    }

    // The shape of TUVO_REVIEW_SIZE, in the language of TUVO_REVIEW_LANGUAGE (its file key's
    // ending: "he", "th", ...; default English).
    void BootReviewSize() {
        const std::string size = EnvOr("TUVO_REVIEW_SIZE", "1080x1920");
        const auto x = size.find('x');
        ASSERT_NE(x, std::string::npos) << size;
        const std::string language = "localizedText_" + EnvOr("TUVO_REVIEW_LANGUAGE", "en");
        bool known = false;
        for (const ArtCatalog::CountryInfo& country : ArtCatalog::kCountries)
            for (int i = 0; i < country.languageCount(); ++i)
                if (country.languages[static_cast<size_t>(i)].languageKey == language) {
                    Engine::PlayerPrefs::SetString("tuvocore_country", country.title);
                    Engine::PlayerPrefs::SetInt("tuvocore_language",
                                                country.languages[static_cast<size_t>(i)].systemLanguage);
                    known = true;
                }
        ASSERT_TRUE(known) << "no language " << language;
        Engine::PlayerPrefs::Save();
        Boot(std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1)));
    }

    // Empty means that no review was asked for, and the tour is skipped.
    std::string dir = EnvOr("TUVO_REVIEW_DIR", "");
};

// One screen shape per run (TUVO_REVIEW_SIZE, default 1080x1920); tools/review runs all three.
TEST_F(ReviewTour, EveryScreen) {
    if (dir.empty()) GTEST_SKIP() << "set TUVO_REVIEW_DIR (tools/review does)";
    BootReviewSize();
    Screens();
    Play();
}

// Home and its popups only, quicker to look at in one language after a change to a window.
TEST_F(ReviewTour, Popups) {
    if (dir.empty()) GTEST_SKIP() << "set TUVO_REVIEW_DIR (tools/review --popups does)";
    BootReviewSize();
    Open("Home");
    Shoot("home");
    Popups();
}

}  // namespace
