#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/ScreenLoader.h"
#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PngCodec.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "localization/LocalizationManager.h"
#include "play/looks/LookStore.h"
#include "play/stage/GamePlayManager.h"
#include "play/studio/SnapshotManager.h"
#include "play/studio/StudioManager.h"
#include "scenes/OverlayTemplates.h"
#include "scenes/SceneBuilders.h"
#include "shell/EndSessionLayout.h"
#include "shell/HomeLayout.h"
#include "support/HeadlessApp.h"
#include "tables/ArtCatalog.h"
#include "tables/GameIdentity.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace fs = std::filesystem;
using Engine::GameObject;

namespace {

constexpr const char* kFinishGame = "tuvocore_finish_game";

// What a child sees of one layer of the character: its picture, tint and whether it shows.
struct LayerState {
    const Engine::Sprite* sprite = nullptr;
    Engine::Color color;
    bool enabled = false;
    bool active = false;
    bool operator==(const LayerState& o) const {
        return sprite == o.sprite && color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
               color.a == o.color.a && enabled == o.enabled && active == o.active;
    }
};

std::string RelativePath(const GameObject* g, const GameObject* root) {
    std::string path;
    for (; g && g != root; g = g->parent()) path = "/" + g->name + path;
    return path;
}

std::map<std::string, LayerState> Layers(GameObject* character) {
    std::map<std::string, LayerState> out;
    for (Engine::Image* image : character->GetComponentsInChildren<Engine::Image>(true)) {
        out[RelativePath(image->gameObject(), character)] = {image->sprite.get(), image->color, image->enabled(),
                                                             image->gameObject()->activeSelf()};
    }
    return out;
}

Engine::Image* LayerImage(GameObject* character, const std::string& name) {
    GameObject* g = character->FindDescendant(name);
    return g ? g->GetComponent<Engine::Image>() : nullptr;
}

std::vector<fs::path> Pictures() {
    std::vector<fs::path> out;
    const fs::path album = fs::path(Engine::AppPaths::PicturesDir()) / GameIdentity::kProductName;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(album, ec))
        if (entry.path().extension() == ".png") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Bit depth 8 and colour type 2 in the header chunk: 24-bit RGB without alpha.
bool IsRgb24Png(const std::vector<uint8_t>& bytes) { return bytes.size() > 25 && bytes[24] == 8 && bytes[25] == 2; }

Engine::Bitmap ReadPng(const fs::path& path) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    Engine::PngDecodeResult decoded = Engine::PngCodec::Decode(bytes);
    return decoded.ok ? decoded.bitmap : Engine::Bitmap{};
}

// Screen pixels (top-left origin) of an object's rectangle.
struct PixelRect {
    int x0, y0, x1, y1;
};

PixelRect OnScreen(const GameObject* g, int screenHeight) {
    Engine::Rect r = g->transform()->WorldRect();
    return {int(r.x) + 2, screenHeight - int(r.y + r.height) + 2, int(r.x + r.width) - 2, screenHeight - int(r.y) - 2};
}

// The share of pixels of `rect` that are the same in both pictures (RGB against RGB or RGBA).
double SameShare(const Engine::Bitmap& a, const Engine::Bitmap& b, PixelRect rect) {
    int same = 0, all = 0;
    for (int y = std::max(0, rect.y0); y < std::min(a.height, rect.y1); ++y) {
        for (int x = std::max(0, rect.x0); x < std::min(a.width, rect.x1); ++x) {
            const uint8_t* p = a.at(x, y);
            const uint8_t* q = b.at(x, y);
            const bool equal = std::abs(p[0] - q[0]) <= 2 && std::abs(p[1] - q[1]) <= 2 && std::abs(p[2] - q[2]) <= 2;
            same += equal;
            ++all;
        }
    }
    return all ? double(same) / all : 0;
}

class SnapshotScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        SceneBuilders::RegisterScenes();
        std::error_code ec;
        fs::remove_all(fs::path(Engine::AppPaths::PicturesDir()) / GameIdentity::kProductName, ec);
        // Every test starts with the photo as it always was: no studio choices kept.
        LookStore::FinishWriting();
        fs::remove(LookStore::FilePath(), ec);
        LookStore::Reload();
        const auto [width, height] = ScreenSize();
        ASSERT_TRUE(app.Boot(SceneBuilders::BuildList(), width, height));
        ASSERT_TRUE(app.RunUntil([] { return TuvoCore::ScreenLoader::instance().get() != nullptr; }, 10));
    }
    void TearDown() override { Engine::AppPaths::SetIdentity("", ""); }

    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;
    virtual std::pair<int, int> ScreenSize() const { return {kWidth, kHeight}; }

    void Tap(const GameObject* g) {
        ASSERT_NE(g, nullptr);
        Engine::Vector3 p = g->transform()->TransformPoint({0, 0, 0});
        app.Press(p.x, float(app.height()) - p.y);
        app.Step();
        app.Release(p.x, float(app.height()) - p.y);
        app.Step();
    }
    bool Changing() const { return TuvoCore::ScreenLoader::instance()->IsLoadingScreen(); }
    void WaitForIdle() {
        ASSERT_TRUE(app.RunUntil([this] { return !Changing(); }, 300));
    }

    // Opens the play scene as the selection screen would and dresses the girl a little.
    GameObject* DressedCharacterInPlay() {
        Engine::SceneManager::LoadScene("Play");
        app.Step(3);
        GamePlayManager* play = GamePlayManager::instance().get();
        if (!play || !play->character) return nullptr;
        GameObject* character = play->character.get();
        const std::pair<const char*, float> faceLayers[] = {
            {"eyeShadow", 0.35f}, {"mascara", 0.6f}, {"blush", 0.25f}, {"lipstick", 0.8f}};
        for (auto [name, alpha] : faceLayers) {
            Engine::Image* layer = LayerImage(character, name);
            if (!layer) continue;
            layer->sprite = play->characterImage->sprite;  // any picture: only its identity is compared
            layer->color.a = alpha;
        }
        for (const char* slot : {"top", "bottom", "earrings", "hat"}) {
            Engine::Image* layer = LayerImage(character, slot);
            if (!layer) continue;
            layer->sprite = play->hairImage->sprite;
            layer->SetEnabled(true);
            layer->gameObject()->SetActive(true);
        }
        app.Step();
        return character;
    }

    // From play, the camera button carries the girl into the snapshot scene.
    SnapshotManager* EnterSnapshotFromPlay() {
        GamePlayManager* play = GamePlayManager::instance().get();
        if (!play) return nullptr;
        Tap(play->cameraButton.get());
        app.RunUntil([] { return Engine::SceneManager::GetActiveScene()->name() == "Snapshot"; }, 60);
        WaitForIdle();
        app.Step(100);  // the frame shrinks into place and the buttons pop in
        auto* root = Engine::SceneManager::GetActiveScene()->Find("SnapshotManager");
        return root ? root->GetComponent<SnapshotManager>() : nullptr;
    }

    // Taps the picture button and runs until the flash is over and the overlay is back.
    void TakePicture(SnapshotManager* snapshot) {
        Tap(snapshot->snapshotButton.get());
        ASSERT_TRUE(app.RunUntil(
            [snapshot] {
                return !snapshot->whiteScreen->activeSelf() && TuvoCore::EndSessionLayout::instance()->visible() &&
                       snapshot->snapshotButton->activeSelf();
            },
            240));
    }

    TestSupport::HeadlessApp app;
};

TEST_F(SnapshotScenario, TheDressedGirlArrivesInTheFrameWithEverythingSheWears) {
    GameObject* character = DressedCharacterInPlay();
    ASSERT_NE(character, nullptr);
    const auto before = Layers(character);
    ASSERT_GE(before.size(), 10u);
    Engine::Ref<GameObject> carried(character);

    SnapshotManager* snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->parent(), snapshot->frameMask.get());
    EXPECT_EQ(Layers(carried.get()), before);
    EXPECT_FLOAT_EQ(carried->transform()->localScale.x, 0.26f);
    EXPECT_FLOAT_EQ(carried->transform()->anchoredPosition.y, 555.f);
    EXPECT_FLOAT_EQ(LayerImage(carried.get(), "lipstick")->color.a, 0.8f);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kFinishGame), 1);
}

// The camera tapped while the body zoom still runs (the zoom button, or categories 7 and 8).
TEST_F(SnapshotScenario, TheGirlArrivesFramedTheSameWhenTheCameraInterruptsAZoom) {
    struct Case {
        const char* how;
        int framesOfZoom;  // -1: at rest
    };
    std::vector<Engine::Vector3> framed;
    for (const Case c : {Case{"at rest", -1}, Case{"just after the zoom tap", 1}, Case{"mid-zoom", 12}}) {
        SCOPED_TRACE(c.how);
        // A visit that asks for the more-games window would cover the play-again button.
        Engine::PlayerPrefs::SetInt(SnapshotManager::kSessionsPlayedKey, 2);
        GameObject* character = DressedCharacterInPlay();
        ASSERT_NE(character, nullptr);
        Engine::Ref<GameObject> carried(character);
        if (c.framesOfZoom >= 0) {
            Tap(GamePlayManager::instance()->zoomInButton->gameObject());
            app.Step(c.framesOfZoom);
        }
        SnapshotManager* snapshot = EnterSnapshotFromPlay();
        ASSERT_NE(snapshot, nullptr);
        ASSERT_TRUE(carried);
        EXPECT_EQ(carried->parent(), snapshot->frameMask.get());
        EXPECT_FLOAT_EQ(carried->transform()->localScale.x, 0.26f);
        EXPECT_FLOAT_EQ(carried->transform()->localScale.y, 0.26f);
        framed.push_back(carried->transform()->localPosition());
        Tap(snapshot->playAgainButton.get());
        WaitForIdle();
    }
    for (size_t i = 1; i < framed.size(); ++i) {
        EXPECT_NEAR(framed[i].x, framed[0].x, 0.01f);
        EXPECT_NEAR(framed[i].y, framed[0].y, 0.01f);
    }
}

// The old screen goes the moment the girl is carried away: no frame shows the play screen
// without her, its strip under the new scene's overlay.
TEST_F(SnapshotScenario, TheFrameTheGirlLeavesShowsNoEmptyPlayScreen) {
    ASSERT_NE(DressedCharacterInPlay(), nullptr);
    GamePlayManager* play = GamePlayManager::instance().get();
    const PixelRect strip = OnScreen(play->scrollPanel.get(), kHeight);
    app.Step(30);
    const Engine::Bitmap inPlay = app.Capture();
    Tap(play->cameraButton.get());
    ASSERT_TRUE(app.RunUntil(
        [this] { return !Changing() && Engine::SceneManager::GetActiveScene()->name() == "Snapshot"; }, 60));
    EXPECT_LT(SameShare(app.Capture(), inPlay, strip), 0.5) << "the play strip is still drawn";
}

// The album folder cannot be made: the child hears and sees that it did not work, the parent
// reads why, and the picture button stays for another try, which works once the gallery does.
TEST_F(SnapshotScenario, AFailedSaveLeavesThePictureButtonForAnotherTry) {
    const fs::path album = fs::path(Engine::AppPaths::PicturesDir()) / GameIdentity::kProductName;
    fs::create_directories(album.parent_path());
    std::ofstream(album) << "not a folder";
    ASSERT_NE(DressedCharacterInPlay(), nullptr);
    SnapshotManager* snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    TuvoCore::WindowManager* windows = TuvoCore::WindowManager::instance().get();
    Tap(snapshot->snapshotButton.get());
    bool flashed = false;
    ASSERT_TRUE(app.RunUntil(
        [&] {
            flashed |= snapshot->whiteScreen->activeSelf();
            return windows->notification->activeSelf();
        },
        240));
    app.Step(60);
    EXPECT_FALSE(flashed);
    EXPECT_EQ(snapshot->screen->Find("vIcon"), nullptr) << "no tick";
    EXPECT_TRUE(Engine::Log::Contains("Could not save the snapshot", Engine::LogLevel::Error));
    EXPECT_TRUE(snapshot->snapshotButton->activeInHierarchy());
    EXPECT_TRUE(snapshot->snapshotButton->GetComponent<Engine::Button>()->interactable());
    EXPECT_FLOAT_EQ(snapshot->snapshotButton->parent()->transform()->localScale.x, 1.f);
    EXPECT_TRUE(TuvoCore::EndSessionLayout::instance()->visible());

    fs::remove(album);
    TakePicture(snapshot);
    EXPECT_EQ(Pictures().size(), 1u);
    EXPECT_FALSE(snapshot->snapshotButton->GetComponent<Engine::Button>()->interactable());
}

TEST_F(SnapshotScenario, ThePictureHoldsTheScreenWithoutButtonsOrOverlayAndOnlyOncePerVisit) {
    ASSERT_NE(DressedCharacterInPlay(), nullptr);
    SnapshotManager* snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    GameObject* overlay = TuvoCore::EndSessionLayout::instance()->canvasInstance.get();
    ASSERT_NE(overlay, nullptr);
    GameObject* forParents = overlay->Find(OverlayTemplates::kForParentsButtonName);
    ASSERT_NE(forParents, nullptr);
    // Confetti moves between frames; without it the two pictures can be compared pixel by pixel.
    snapshot->particles->Stop(true);
    snapshot->particles->emissionRate = 0;
    app.Step(2);
    const Engine::Bitmap withButtons = app.Capture();
    const PixelRect buttons[] = {OnScreen(snapshot->snapshotButton.get(), kHeight),
                                 OnScreen(snapshot->playAgainButton.get(), kHeight), OnScreen(forParents, kHeight)};
    const Engine::RectTransform* frame = snapshot->frame->transform();
    const Engine::Rect frameArea = frame->WorldRect();

    TakePicture(snapshot);
    const std::vector<fs::path> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    const Engine::Bitmap saved = ReadPng(pictures[0]);
    ASSERT_EQ(saved.width, kWidth);
    ASSERT_EQ(saved.height, kHeight);
    EXPECT_TRUE(IsRgb24Png(ReadBytes(pictures[0])));
    for (const PixelRect& r : buttons) EXPECT_LT(SameShare(saved, withButtons, r), 0.5);
    // The frame posed for the picture is back in its place.
    const Engine::Rect back = frame->WorldRect();
    EXPECT_NEAR(back.x, frameArea.x, 0.5f);
    EXPECT_NEAR(back.y, frameArea.y, 0.5f);
    EXPECT_NEAR(back.width, frameArea.width, 0.5f);
    EXPECT_NEAR(back.height, frameArea.height, 0.5f);

    // The used button is back, cannot be pressed, and shrinks away; play-again still works.
    EXPECT_FALSE(snapshot->snapshotButton->GetComponent<Engine::Button>()->interactable());
    Tap(snapshot->snapshotButton.get());
    app.Step(60);
    EXPECT_EQ(Pictures().size(), 1u);
    EXPECT_FLOAT_EQ(snapshot->snapshotButton->parent()->transform()->localScale.x, 0.f);
    EXPECT_TRUE(snapshot->playAgainButton->activeInHierarchy());
}

TEST_F(SnapshotScenario, PlayAgainSlidesHomeAndTheHomeOverlayWaitsForTheSlideToEnd) {
    ASSERT_NE(DressedCharacterInPlay(), nullptr);
    SnapshotManager* snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    Tap(snapshot->playAgainButton.get());
    int framesWithOverlayDuringSlide = 0, slideFrames = 0;
    for (int i = 0; i < 120 && Changing(); ++i) {
        ++slideFrames;
        Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        if (active->Find(OverlayTemplates::kHomeOverlayName)) ++framesWithOverlayDuringSlide;
        app.Step();
    }
    EXPECT_GT(slideFrames, 20);
    EXPECT_EQ(framesWithOverlayDuringSlide, 0);
    app.Step();
    Engine::Scene* home = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(home->name(), "Home");
    ASSERT_NE(home->Find(OverlayTemplates::kHomeOverlayName), nullptr);
    EXPECT_EQ(TuvoCore::HomeLayout::instance()->canvasInstance.get(), home->Find(OverlayTemplates::kHomeOverlayName));
}

TEST_F(SnapshotScenario, EveryVisitCountsAndPicturesOfTwoVisitsGetTwoNames) {
    for (int visit = 1; visit <= 3; ++visit) {
        ASSERT_NE(DressedCharacterInPlay(), nullptr);
        SnapshotManager* snapshot = EnterSnapshotFromPlay();
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(kFinishGame), visit);
        if (visit != 2) TakePicture(snapshot);  // the second visit ends without a picture
        if (visit == 2) {
            // The second visit brings up the more-games window over the buttons; back closes it.
            app.Step(60);
            app.Back();
            app.Step(40);
        }
        Tap(snapshot->playAgainButton.get());
        WaitForIdle();
    }
    const std::vector<fs::path> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0].filename(), pictures[1].filename());
    for (const fs::path& p : pictures) {
        const std::string stem = p.stem().string();
        EXPECT_FALSE(stem.empty());
        EXPECT_TRUE(std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) << stem;
    }
}

// ---- the studio -----------------------------------------------------------------------------

// The share of the picture's pixels within a few steps of `rgb`.
double ShareOf(const Engine::Bitmap& b, uint32_t rgb) {
    const int r = int(rgb >> 16), g = int((rgb >> 8) & 0xff), bl = int(rgb & 0xff);
    int n = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint8_t* p = b.at(x, y);
            n += std::abs(p[0] - r) <= 6 && std::abs(p[1] - g) <= 6 && std::abs(p[2] - bl) <= 6;
        }
    return double(n) / (double(b.width) * b.height);
}

constexpr uint32_t kBeachSea = 0x36a9d9;
constexpr uint32_t kFilmStrip = 0x33303a;

class Studio : public SnapshotScenario {
protected:
    GameObject* Choice(SnapshotManager* snapshot, const std::string& name) const {
        return snapshot->studio->gameObject()->scene()->Find(name);
    }
    GameObject* InSnapshot(const std::string& name) const {
        for (GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (GameObject* found = root->FindDescendant(name)) return found;
        return nullptr;
    }
    // A finger across the photo, `dx` screen pixels sideways.
    void SwipePhoto(SnapshotManager* snapshot, float dx) {
        const Engine::Vector3 c = snapshot->studio->transform()->TransformPoint({0, 0, 0});
        const float y = float(app.height()) - c.y;
        app.Press(c.x, y);
        app.Step();
        for (int i = 1; i <= 8; ++i) {
            app.Move(c.x + dx * float(i) / 8, y);
            app.Step();
        }
        app.Release(c.x + dx, y);
        app.Step(2);
    }
};

TEST_F(Studio, TheChosenBackdropAndFrameAreInTheSavedPictureAndComeBackForHer) {
    ASSERT_NE(DressedCharacterInPlay(), nullptr);
    SnapshotManager* snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    ASSERT_NE(snapshot->studio, nullptr);
    EXPECT_EQ(snapshot->studio->studio(), TuvoCore::Studio{}) << "the first time, the photo as it always was";
    EXPECT_TRUE(InSnapshot("backdrop_today")->FindDescendant("chosen")->activeSelf());
    Tap(InSnapshot("backdrop_beach"));
    Tap(InSnapshot("frame_film_strip"));
    EXPECT_TRUE(InSnapshot("backdrop_beach")->FindDescendant("chosen")->activeSelf());
    EXPECT_FALSE(InSnapshot("backdrop_today")->FindDescendant("chosen")->activeSelf());
    TakePicture(snapshot);
    const std::vector<fs::path> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    const Engine::Bitmap saved = ReadPng(pictures[0]);
    EXPECT_GT(ShareOf(saved, kBeachSea), 0.03) << "the sea of the beach is behind her";
    EXPECT_GT(ShareOf(saved, kFilmStrip), 0.03) << "the film strip is round the picture";
    EXPECT_TRUE(InSnapshot("backdrops")->activeSelf()) << "the choices are back after the picture";

    // Her next visit starts with them again, also after the game was closed.
    Engine::SceneManager::LoadScene("Play");
    app.Step(3);
    LookStore::FinishWriting();
    LookStore::Reload();
    snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->studio->studio().backdrop, 2);
    EXPECT_EQ(snapshot->studio->studio().frame, 3);
    EXPECT_TRUE(InSnapshot("frame_film_strip")->FindDescendant("chosen")->activeSelf());
}

TEST_F(Studio, ASwipeOverThePhotoGoesThroughTheBackdropsRoundAndRound) {
    Engine::SceneManager::LoadScene("Play");
    app.Step(3);
    SnapshotManager* snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    SwipePhoto(snapshot, -200);
    EXPECT_EQ(snapshot->studio->studio().backdrop, 1) << "the finger to the left brings the next";
    SwipePhoto(snapshot, 200);
    SwipePhoto(snapshot, 200);
    EXPECT_EQ(snapshot->studio->studio().backdrop, ArtCatalog::Studio::kBackdropCount - 1) << "round to the last";
    SwipePhoto(snapshot, -30);
    EXPECT_EQ(snapshot->studio->studio().backdrop, ArtCatalog::Studio::kBackdropCount - 1) << "a short slide is none";
}

// A sticker pulled out of the strip onto the photo, moved, turned and grown with the corner
// handle (a mouse) and with two fingers, kept for her photo and in the picture, and dropped
// back on the strip to come off.
TEST_F(Studio, AStickerGoesOnIsMovedTurnedGrownAndComesOffOnTheStrip) {
    Engine::SceneManager::LoadScene("Play");
    app.Step(3);
    SnapshotManager* snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    StudioManager* studio = snapshot->studio.get();
    auto screen = [this](const GameObject* g) {
        const Engine::Vector3 p = g->transform()->TransformPoint({0, 0, 0});
        return Engine::Vector2{p.x, float(app.height()) - p.y};
    };
    auto drag = [this](Engine::Vector2 from, Engine::Vector2 to, int steps = 10) {
        app.Press(from.x, from.y);
        app.Step();
        for (int i = 1; i <= steps; ++i) {
            app.Move(from.x + (to.x - from.x) * float(i) / float(steps),
                     from.y + (to.y - from.y) * float(i) / float(steps));
            app.Step();
        }
        app.Release(to.x, to.y);
        app.Step(2);
    };
    const Engine::Vector2 photo = screen(studio->gameObject());
    drag(screen(InSnapshot("sticker_1")), photo);
    ASSERT_EQ(studio->studio().stickers.size(), 1u) << "pulled out across the strip, it is on the photo";
    GameObject* sticker = studio->stickerLayer->gameObject()->GetChild(0);
    EXPECT_NEAR(screen(sticker).x, photo.x, 3);
    EXPECT_NEAR(screen(sticker).y, photo.y, 3);

    drag(photo, photo + Engine::Vector2{90, 60});
    EXPECT_NEAR(screen(sticker).x, photo.x + 90, 3) << "moved with the finger";
    EXPECT_NEAR(screen(sticker).y, photo.y + 60, 3);
    EXPECT_EQ(studio->studio().backdrop, 0) << "a sticker's drag is no swipe of the photo";

    // The handle, dragged a quarter round its middle and twice as far out.
    const Engine::Vector2 middle = screen(sticker);
    const Engine::Vector2 handle = screen(sticker->FindDescendant("handle"));
    const Engine::Vector2 arm = handle - middle;
    drag(handle, middle + Engine::Vector2{-arm.y * 2, arm.x * 2});
    ASSERT_EQ(studio->studio().stickers.size(), 1u);
    EXPECT_NEAR(studio->studio().stickers[0].scale, 2.f, 0.05f);
    // Screen y runs down: a quarter turn clockwise on screen is a quarter anticlockwise up.
    EXPECT_NEAR(std::fmod(studio->studio().stickers[0].angle + 360.f, 360.f), 270.f, 3.f);

    // Two fingers: the second moves away to half the distance and the sticker shrinks to half.
    const Engine::Vector3 c = sticker->transform()->TransformPoint({0, 0, 0});
    Engine::Input::InjectPointerDown(0, {c.x, c.y});
    app.Step();
    Engine::Input::InjectPointerDown(1, {c.x, c.y + 200});
    app.Step();
    for (int i = 1; i <= 10; ++i) {
        Engine::Input::InjectPointerMove(1, {c.x, c.y + 200 - 10.f * float(i)});
        app.Step();
    }
    Engine::Input::InjectPointerUp(1, {c.x, c.y + 100});
    app.Step();
    Engine::Input::InjectPointerUp(0, {c.x, c.y});
    app.Step(2);
    EXPECT_NEAR(sticker->transform()->localScale.x, 1.f, 0.05f) << "two fingers shrank it";

    // Kept for her photo; in the picture without its handle; back on the strip it comes off.
    LookStore::FinishWriting();
    LookStore::Reload();
    ASSERT_TRUE(LookStore::GetStudio(1));
    EXPECT_EQ(LookStore::GetStudio(1)->stickers.size(), 1u);
    drag(screen(sticker), screen(InSnapshot("sticker_3")));
    EXPECT_TRUE(studio->studio().stickers.empty());
    app.Step(2);
    EXPECT_EQ(studio->stickerLayer->gameObject()->childCount(), 0);
}

// Right to left the choices read from the right, a swipe the other way brings the next, and
// the play screen's undo arrow points back to the right.
TEST_F(Studio, RightToLeftTheRowsAndTheSwipeAndTheUndoArrowAreMirrored) {
    auto* localization = TuvoCore::LocalizationManager::instance().get();
    ASSERT_NE(localization, nullptr);
    for (const auto& [country, languages] : localization->GetSupportedCountries())
        for (const auto& language : languages.supportedLanguages)
            if (language.isRTL && !localization->currentLanguage.isRTL) localization->SetLanguage(country, language);
    ASSERT_TRUE(localization->currentLanguage.isRTL);
    Engine::SceneManager::LoadScene("Play");
    app.Step(3);
    GameObject* undo = GamePlayManager::instance()->gameObject()->FindDescendant("undoButton");
    ASSERT_NE(undo, nullptr);
    EXPECT_LT(undo->transform()->localScale.x, 0.f);
    EXPECT_GT(undo->transform()->WorldRect().center().x, app.width() / 2.f)
        << "undo stands with start again on the reading side, the right";
    SnapshotManager* snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_GT(InSnapshot("backdrop_today")->transform()->WorldRect().center().x,
              InSnapshot("backdrop_garden")->transform()->WorldRect().center().x);
    EXPECT_GT(InSnapshot("frame_today")->transform()->WorldRect().center().x,
              InSnapshot("frame_wooden")->transform()->WorldRect().center().x);
    SwipePhoto(snapshot, 200);
    EXPECT_EQ(snapshot->studio->studio().backdrop, 1);
}

// The saved picture at the phone, the wide and the tablet shape (half their pixels, the same
// layout): her frame fills it but for a margin, and she fills the photo inside the frame.
struct PhotoShape {
    const char* name;
    int width, height;
};

class PhotoAtEveryShape : public SnapshotScenario, public ::testing::WithParamInterface<PhotoShape> {
protected:
    std::pair<int, int> ScreenSize() const override { return {GetParam().width, GetParam().height}; }
};

// Bounds (picture pixels) of what matches `keep` inside [x0, x1) x [y0, y1).
PixelRect BoundsWhere(const Engine::Bitmap& b, PixelRect within, const std::function<bool(const uint8_t*)>& keep) {
    PixelRect r{within.x1, within.y1, within.x0 - 1, within.y0 - 1};
    for (int y = within.y0; y < within.y1; ++y)
        for (int x = within.x0; x < within.x1; ++x)
            if (keep(b.at(x, y))) r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
    return r;
}

TEST_P(PhotoAtEveryShape, TheFramedGirlFillsThePicture) {
    const PhotoShape& shape = GetParam();
    Engine::SceneManager::LoadScene("Play");
    app.Step(3);
    SnapshotManager* snapshot = EnterSnapshotFromPlay();
    ASSERT_NE(snapshot, nullptr);
    TakePicture(snapshot);
    const std::vector<fs::path> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    const Engine::Bitmap saved = ReadPng(pictures[0]);
    ASSERT_EQ(saved.width, shape.width);
    ASSERT_EQ(saved.height, shape.height);

    // The photo area is the frame's pale pink; she is whatever else lies inside it.
    const auto photoPink = [](const uint8_t* p) {
        return std::abs(p[0] - 255) <= 3 && std::abs(p[1] - 242) <= 3 && std::abs(p[2] - 247) <= 3;
    };
    const PixelRect photo = BoundsWhere(saved, {0, 0, saved.width, saved.height}, photoPink);
    ASSERT_LT(photo.x0, photo.x1) << "no photo area in the picture";
    const int inset = (photo.x1 - photo.x0) / 12;  // clear of the frame's rounded inner corners
    const PixelRect girl = BoundsWhere(saved, {photo.x0 + inset, photo.y0 + inset, photo.x1 - inset, photo.y1 - inset},
                                       [&](const uint8_t* p) { return !photoPink(p); });
    ASSERT_LT(girl.y0, girl.y1) << "the photo is empty";
    const double photoHeight = photo.y1 - photo.y0, photoWidth = photo.x1 - photo.x0;
    const double girlHeight = girl.y1 - girl.y0;
    const bool tall = shape.height > shape.width;
    // The frame fills the picture along its tighter side; on a tall screen it grows taller too.
    if (tall) {
        EXPECT_GE(photoWidth, 0.75 * shape.width) << "photo " << photoWidth << " px wide";
    }
    EXPECT_GE(photoHeight, (tall ? 0.7 : 0.8) * shape.height) << "photo " << photoHeight << " px high";
    EXPECT_GE(girlHeight, 0.8 * photoHeight) << "she is " << girlHeight << " px of a " << photoHeight << " px photo";
    EXPECT_GE(girlHeight, 0.6 * shape.height)
        << "she is " << girlHeight << " px of a " << shape.height << " px picture";
    // Whole: her head and feet stay clear of the photo's edges.
    EXPECT_GT(girl.y0, photo.y0 + inset) << "photo from y " << photo.y0 << ", she from " << girl.y0;
    EXPECT_LT(girl.y1, photo.y1 - inset) << "photo to y " << photo.y1 << ", she to " << girl.y1;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhotoAtEveryShape,
                         ::testing::Values(PhotoShape{"Phone", 540, 960}, PhotoShape{"Wide", 960, 540},
                                           PhotoShape{"Tablet", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
