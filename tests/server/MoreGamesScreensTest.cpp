/*
 * Drives the more-games window and its entry button from a portfolio served over local HTTP to the
 * pictures on screen and the programs a tap would start. A window test publishes games, installs
 * packages, starts the services and the catalogue, opens the window and steps frames by hand until
 * layout and animations have settled. Taps go in as pointer events, and their outcome is read back
 * from recorded launches, bridge calls and sounds. The catalogue is ordered by what is installed,
 * so packages needed from the beginning go in before the start. The layout table needs none of
 * this.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/os/AndroidBridge.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "scenes/MoreGamesButtonTemplate.h"
#include "scenes/MoreGamesTemplate.h"
#include "scenes/WindowManagerTemplate.h"
#include "server/MoreGamesManager.h"
#include "server/ServerFixture.h"
#include "support/GameScenario.h"
#include "tables/ArtCatalog.h"
#include "windows/MoreGames.h"
#include "windows/MoreGamesButton.h"
#include "windows/ParentalControl.h"
#include "windows/Window.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

using Engine::AndroidBridge;
using Engine::GameObject;
using TestSupport::TempHome;
using TuvoCore::MoreGames;
using TuvoCore::MoreGamesButton;
using TuvoCore::MoreGamesManager;
using TuvoCore::WideBanner;
using Json = nlohmann::ordered_json;

namespace {

struct LayoutCase {
    int width, height;
    bool twoColumns;
    Engine::Vector2 cell;
    Engine::RectOffset padding;
    Engine::Vector2 spacing;
    float badgeScale;
    float maskPixelsPerUnit;
    int topPadding;
};

// Top padding depends on the shape and not on the side it is turned: 500x1000 and 2000x1000 both
// give 248, 768x1024 and 1024x768 both give 212, while the grid differs between the two
// orientations.
TEST(MoreGamesLayout, EachScreenShapeGetsItsGridBadgeScaleMaskDensityAndTopPadding) {
    // Cells keep about one shape throughout, near 2.77 wide to 1 high (844.05 / 304.725, 575.94 /
    // 207.93), so a change to one side needs the matching change to the other.
    const LayoutCase cases[] = {
        {500, 1000, false, {830.81f, 299.945f}, {0, 0, 30, 30}, {30, 30}, 0.9f, 250, 248},
        {1080, 2340, false, {830.81f, 299.945f}, {0, 0, 30, 30}, {30, 30}, 0.9f, 250, 253},
        {1080, 1920, false, {844.05f, 304.725f}, {0, 0, 30, 30}, {30, 30}, 0.9f, 250, 239},
        {1000, 1600, false, {844.05f, 304.725f}, {0, 0, 30, 30}, {30, 30}, 0.9f, 250, 230},
        {768, 1024, false, {853.98f, 308.31f}, {0, 0, 30, 30}, {30, 30}, 0.9f, 250, 212},
        {2000, 1000, true, {822.204f, 296.838f}, {0, 15, 24, 24}, {32, 50}, 0.9f, 250, 248},
        {1920, 1080, true, {695.1f, 250.95f}, {0, 13, 30, 30}, {28, 38}, 0.9f, 350, 239},
        {1600, 1000, true, {695.1f, 250.95f}, {0, 13, 30, 30}, {28, 38}, 0.9f, 350, 230},
        {1024, 768, true, {575.94f, 207.93f}, {0, 11, 36, 36}, {23, 33}, 0.6f, 400, 212},
        {1000, 1000, true, {575.94f, 207.93f}, {0, 11, 36, 36}, {23, 33}, 0.6f, 400, 176},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const float r = static_cast<float>(c.width) / static_cast<float>(c.height);
        // Strictly narrower than high, so the square 1000x1000 counts as landscape and gets two
        // columns.
        const bool portrait = c.width < c.height;
        const MoreGames::BannerLayout layout = MoreGames::LayoutFor(r, portrait);
        EXPECT_EQ(layout.twoColumns, c.twoColumns);
        EXPECT_FLOAT_EQ(layout.cellSize.x, c.cell.x);
        EXPECT_FLOAT_EQ(layout.cellSize.y, c.cell.y);
        EXPECT_EQ(layout.padding.left, c.padding.left);
        EXPECT_EQ(layout.padding.right, c.padding.right);
        EXPECT_EQ(layout.padding.top, c.padding.top);
        EXPECT_EQ(layout.padding.bottom, c.padding.bottom);
        EXPECT_FLOAT_EQ(layout.spacing.x, c.spacing.x);
        EXPECT_FLOAT_EQ(layout.spacing.y, c.spacing.y);
        EXPECT_FLOAT_EQ(layout.badgeScale, c.badgeScale);
        EXPECT_FLOAT_EQ(layout.maskPixelsPerUnit, c.maskPixelsPerUnit);
        EXPECT_EQ(MoreGames::ContentTopPadding(r, portrait), c.topPadding);
    }
}

// The popup layer and the catalogue together: a content server on a local port with games
// whose images are served (or not), the window table holding the more-games window, and a
// scripted desktop that records launches instead of starting anything.
class MoreGamesScreensTest : public ServerFixture {
protected:
    // 720x1280 is 0.5625 wide to high, the shape of the 1080x1920 row above, so tests that keep
    // this size expect cells 844.05 wide, a top padding of 239, badges at 0.9 and a mask density
    // of 250.
    void SetUp() override {
        ServerFixture::SetUp();
        Engine::Screen::SetSize(720, 1280);
        AndroidBridge::ClearCalls();
        AndroidBridge::SetRunner(GameScenario::BrowserOnlyDesktop(&launches));
        soundToken_ = TuvoCore::SoundManager::playCalled().Add(
            [this](const std::string& clip, float, float, int32_t, bool) { sounds.push_back(clip); });
    }
    // The sound event and the runner are reached through static calls, so the handler that
    // captures this fixture and the runner that writes into `launches` must be taken out before
    // those members are gone.
    void TearDown() override {
        TuvoCore::SoundManager::playCalled().Remove(soundToken_);
        AndroidBridge::SetRunner(Engine::AndroidSystemRunner{});
        ServerFixture::TearDown();
    }

    // Games "1".."n" (package com.test.g<id>, title "Game <id>"); images served unless told not.
    void Publish(int count, bool serveImages = true) {
        // {BASE} stands for the content address handed to the settings, so `{BASE}/icons/1.png` is
        // fetched from the route /content/icons/1.png below.
        Json games = Json::array();
        for (int i = 1; i <= count; ++i) {
            const std::string id = std::to_string(i);
            games.push_back(
                {{"gameID", id},
                 {"platforms", {"Android"}},
                 {"ribbon", "New"},
                 {"title", "Game " + id},
                 {"Android", {{"bundleIdentifier", "com.test.g" + id}}},
                 {"appStoreID", "9" + id},
                 {"urlScheme", "scheme" + id},
                 {"imageUrls",
                  {{"icon", "{BASE}/icons/" + id + ".png"}, {"wideBanner", "{BASE}/banners/" + id + ".png"}}}});
            if (!serveImages) continue;
            server.Route("/content/icons/" + id + ".png", Png(4, 4, static_cast<uint8_t>(i)));
            server.Route("/content/banners/" + id + ".png", Png(83, 30, static_cast<uint8_t>(i)));
        }
        // The empty strip list has to be there, because a portfolio without "Strips" is turned
        // down as a whole.
        server.Route("/content/TuvoPortfolioV2.json", Text(Json{{"Games", games}, {"Strips", Json::array()}}.dump()));
    }
    // A desktop entry in the home's applications folder makes a package count as installed, and
    // its file name carries the package id.
    void Install(const std::string& packageId) {
        TempHome::WriteFile(home.Path(".local/share/applications/" + packageId + ".desktop"),
                            "[Desktop Entry]\nType=Application\nName=Game\nExec=game\n");
    }

    // Settings, cache, sound, the window manager with the more-games window, and the catalogue
    // once its first build has finished.
    void Start() {
        // An ASSERT in here leaves just this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well. Sounds are cleared last, so a test sees those of its own
        // steps.
        MakeServices();
        catalogue = Engine::GameObject::Create("MoreGamesManager")->AddComponent<MoreGamesManager>();
        MoreGamesManager* m = catalogue;
        ASSERT_TRUE(StepUntil([m] { return m->startCompleted; }));
        sounds.clear();
    }
    // Makes what the window needs but not the catalogue, so a test can have a button waiting
    // before any catalogue exists. The key in the window table is the name that Open and OpenCopy
    // look for.
    void MakeServices() {
        auto* holder = MakeSettings(server.Url("/content"));
        auto extra = std::make_shared<TuvoCore::GameExtraSettings>();
        extra->defaultCloseWindowSound = ArtCatalog::Sounds::kWindowClose;
        holder->extraSettings = extra;
        MakeFileManager();
        Engine::GameObject::Create("SoundManager")->AddComponent<TuvoCore::SoundManager>();
        Engine::Instantiate(WindowManagerTemplate::Template(), nullptr);
        TuvoCore::WindowTemplateTable table;
        table.Add("MoreGames", MoreGamesTemplate::Template());
        windows()->AddWindows(table);
    }

    TuvoCore::WindowManager* windows() const { return TuvoCore::WindowManager::instance().get(); }
    TuvoCore::ParentalControl* gate() const { return windows()->parentalControl.get(); }
    MoreGames* Open() { return dynamic_cast<MoreGames*>(windows()->OpenWindow("MoreGames")); }
    // Looks for a child by name and passes over a copy already marked for destruction, so a closed
    // window does not count even while it still hangs in the tree.
    GameObject* OpenCopy() const {
        for (const auto& child : windows()->gameObject()->children())
            if (child->name == "MoreGames" && !child->destroyRequested()) return child.get();
        return nullptr;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Runtime::Step();
    }
    // Down and up go in before a single step, so one frame sees the complete tap. What the tap
    // sets off may need further frames, which is why callers step on before looking at the gate.
    static void Tap(Engine::Vector2 p) {
        Engine::Input::InjectPointerDown(0, p);
        Engine::Input::InjectPointerUp(0, p);
        Engine::Runtime::Step();
    }
    // Reads the rectangle as it is now. Taken while a window pops in or a button slides, the point
    // can miss the element later, so tap tests let the animation end first.
    static Engine::Vector2 Centre(const GameObject* g) {
        const Engine::Rect r = g->transform()->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Taps the digits of `answer` on the gate's pad, then its submit key.
    void TypeOnPad(int answer) {
        for (Engine::Button* key : gate()->KeysFor(answer)) Tap(Centre(key->gameObject()));
    }
    // One more than the right answer, so it is wrong for whatever question the gate is showing.
    // Read it while that gate is up; the tests also read the right answer again after reopening
    // it.
    int WrongAnswer() const { return gate()->RightAnswer() + 1; }
    // Counts the requests, not the pages that opened: a store page tried in the store app and then
    // in the browser makes two.
    int ViewIntents() const {
        int n = 0;
        for (const auto& call : AndroidBridge::Calls()) n += call.name == "StartViewIntent";
        return n;
    }

    MoreGamesManager* catalogue = nullptr;
    std::vector<std::vector<std::string>> launches;
    std::vector<std::string> sounds;

private:
    Engine::EventToken soundToken_ = 0;
};

// Game 1 is installed before the start, so the catalogue runs 2, 3, 1 and the last banner alone
// carries the play badge. Banner i must match game i, which ties the window to the catalogue's
// order instead of the portfolio's.
TEST_F(MoreGamesScreensTest, TheWindowShowsEveryGameOfTheCatalogueInItsOrderWithItsCachedBanner) {
    Publish(3);
    Install("com.test.g1");
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto games = catalogue->GetActivePromoGames();
    ASSERT_EQ(games.size(), 3u);
    ASSERT_EQ(games.back()->gameID, "1") << "installed games go last";

    MoreGames* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(sounds, std::vector<std::string>{ArtCatalog::Sounds::kWindowOpen});
    Frames(2);
    ASSERT_EQ(window->wideBanners.size(), 3u);
    EXPECT_EQ(MoreGames::bannerCount(), 3);
    EXPECT_EQ(window->scrollContent.get(), window->scrollView->content.get());
    EXPECT_EQ(window->contentLayoutGroup->padding.top, 239);
    EXPECT_FLOAT_EQ(window->bannerGridLayoutGroup->cellSize.x, 844.05f);
    ASSERT_TRUE(window->maskSprite);
    EXPECT_FLOAT_EQ(window->maskSprite->pixelsPerUnit(), 250);
    EXPECT_EQ(window->maskSprite->rect().width, window->maskSprite->texture()->width());

    // Indexed by isInstalled: 0 for the get badge, 1 for the play badge. The comparison below is
    // by address, so a banner must use the very sprite that Resources hands out.
    const Engine::Sprite* badges[] = {Engine::Resources::LoadSprite(ArtCatalog::Ui::kBadgeGet).get(),
                                      Engine::Resources::LoadSprite(ArtCatalog::Ui::kBadgePlay).get()};
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(i);
        WideBanner* banner = window->wideBanners[i].get();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->gameObject()->parent(), window->bannerGridLayoutGroup->gameObject());
        EXPECT_EQ(banner->gameObject()->GetSiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(banner->bannerIndex, static_cast<int>(i));
        EXPECT_EQ(banner->gameId, games[i]->gameID);
        EXPECT_EQ(banner->androidStoreId, games[i]->androidStoreId);
        EXPECT_EQ(banner->iosStoreId, games[i]->iosStoreId);
        EXPECT_EQ(banner->urlScheme, games[i]->urlScheme);
        EXPECT_EQ(banner->gameTitle->text, games[i]->gameTitle);
        ASSERT_TRUE(banner->bannerImage->sprite);
        // The cached file, not a fresh download: the picture the cache holds under the MD5 name,
        // shaped by the mask (its middle untouched).
        const Engine::Bitmap& shown = banner->bannerImage->sprite->texture()->bitmap();
        const Engine::Bitmap& cached = games[i]->GetBannerSprite()->texture()->bitmap();
        // Column 41, row 15 is the centre of the 83 by 30 banner, and four bytes make up one
        // pixel. Pixels near the corners are not compared, as the mask may change them.
        EXPECT_EQ(std::vector<uint8_t>(shown.at(41, 15), shown.at(41, 15) + 4),
                  std::vector<uint8_t>(cached.at(41, 15), cached.at(41, 15) + 4));
        EXPECT_EQ(banner->bannerImage->sprite->rect().width, 83);
        EXPECT_EQ(banner->btnGetFreeImage->sprite.get(), badges[games[i]->isInstalled ? 1 : 0]);
        EXPECT_FLOAT_EQ(banner->btnGetFreeImage->transform()->localScale.x, 0.9f);
        EXPECT_EQ(banner->maskImage->sprite, window->maskSprite);
        // The denser mask sprite keeps the sliced frame of the packaged one.
        EXPECT_FLOAT_EQ(window->maskSprite->border().left, 40);
        EXPECT_EQ(banner->maskImage->type, Engine::Image::Type::Sliced);
        // The tag follows the measured title, while its height stays 64. The check for a positive
        // text width is needed because with an unmeasured title the tag could match on the margin
        // alone.
        const float width = banner->gameTitle->preferredWidth() + WideBanner::kNameTagMargin;
        EXPECT_GT(banner->gameTitle->preferredWidth(), 0);
        EXPECT_NEAR(banner->bannerNameTag->size().x, width, 0.01);
        EXPECT_FLOAT_EQ(banner->bannerNameTag->size().y, 64);
    }
}

TEST_F(MoreGamesScreensTest, ALandscapeTabletGetsTwoColumnsOfSmallCellsAndSmallerBadges) {
    Engine::Screen::SetSize(1024, 768);
    Publish(3);
    ASSERT_NO_FATAL_FAILURE(Start());
    MoreGames* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(2);
    EXPECT_EQ(window->bannerGridLayoutGroup->constraint, Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(window->bannerGridLayoutGroup->constraintCount, 2);
    EXPECT_EQ(window->contentLayoutGroup->padding.top, 212);
    EXPECT_FLOAT_EQ(window->maskSprite->pixelsPerUnit(), 400);
    ASSERT_EQ(window->wideBanners.size(), 3u);
    const GameObject* first = window->wideBanners[0]->gameObject();
    const GameObject* second = window->wideBanners[1]->gameObject();
    const GameObject* third = window->wideBanners[2]->gameObject();
    EXPECT_NEAR(first->transform()->size().x, 575.94, 0.01);
    EXPECT_FLOAT_EQ(first->GetComponent<WideBanner>()->btnGetFreeImage->transform()->localScale.x, 0.6f);
    EXPECT_NEAR(first->transform()->localPosition().y, second->transform()->localPosition().y, 0.01) << "one row";
    EXPECT_LT(third->transform()->localPosition().y, first->transform()->localPosition().y) << "then the next";
}

// Game 1 is not installed and comes first, so installed game 2 sits at index 1. Under the
// fixture's own settings its package passes as one of the maker's, and the tap goes straight to
// gtk-launch.
TEST_F(MoreGamesScreensTest, AnInstalledGamesBannerStartsItWithoutTheGate) {
    Publish(2);
    Install("com.test.g2");
    ASSERT_NO_FATAL_FAILURE(Start());
    MoreGames* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(30);  // past the pop-in
    WideBanner* installed = window->wideBanners[1].get();
    ASSERT_EQ(installed->gameId, "2");
    launches.clear();
    Tap(Centre(installed->bannerImage->gameObject()));
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0], (std::vector<std::string>{"gtk-launch", "com.test.g2"}));
    // Other tests find the gate up two frames after a tap, so three are enough to show that none
    // is coming.
    Frames(3);
    EXPECT_FALSE(gate()->IsShown());
    EXPECT_EQ(ViewIntents(), 0);
}

// An installed program that is not one of the maker's games is started by a grown-up only.
TEST_F(MoreGamesScreensTest, AnInstalledProgramOfAnotherMakerStartsOnlyAfterTheRightAnswer) {
    Publish(2);
    Install("com.test.g2");
    ASSERT_NO_FATAL_FAILURE(Start());
    // The settings object is replaced by a changed copy, so the remaining values stay as they
    // were. With the prefix com.tuvo. the package com.test.g2 no longer counts as the maker's.
    auto settings = std::make_shared<TuvoCore::GameSettings>(TuvoCore::SettingsManager::instance()->MainSettings());
    settings->makerPackagePrefix = "com.tuvo.";
    TuvoCore::SettingsManager::instance()->settings = settings;
    MoreGames* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(30);
    WideBanner* installed = window->wideBanners[1].get();
    ASSERT_EQ(installed->gameId, "2");
    const Engine::Vector2 centre = Centre(installed->bannerImage->gameObject());
    launches.clear();
    Tap(centre);
    Frames(2);
    ASSERT_TRUE(gate()->IsShown());
    EXPECT_TRUE(launches.empty());
    TypeOnPad(WrongAnswer());
    EXPECT_TRUE(launches.empty()) << "a wrong answer starts nothing";
    Tap(centre);
    Frames(2);
    ASSERT_TRUE(gate()->IsShown());
    TypeOnPad(gate()->RightAnswer());
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0], (std::vector<std::string>{"gtk-launch", "com.test.g2"}));
    EXPECT_EQ(ViewIntents(), 0);
}

TEST_F(MoreGamesScreensTest, AGameNotInstalledOpensItsStorePageOnlyAfterTheRightAnswer) {
    Publish(2);
    ASSERT_NO_FATAL_FAILURE(Start());
    MoreGames* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(30);
    WideBanner* banner = window->wideBanners[0].get();
    const Engine::Vector2 centre = Centre(banner->bannerImage->gameObject());

    // A wrong answer first: the gate goes, nothing opens; then the right one.
    Tap(centre);
    Frames(2);
    ASSERT_TRUE(gate()->IsShown());
    EXPECT_EQ(ViewIntents(), 0);
    TypeOnPad(WrongAnswer());
    EXPECT_FALSE(gate()->IsShown());
    EXPECT_EQ(ViewIntents(), 0);
    EXPECT_TRUE(launches.empty());

    Tap(centre);
    Frames(2);
    ASSERT_TRUE(gate()->IsShown());
    TypeOnPad(gate()->RightAnswer());
    EXPECT_FALSE(gate()->IsShown());
    // The store app is not on this desktop, so its web page opens.
    ASSERT_EQ(ViewIntents(), 2);
    // The second-last call is the market address, tried before the web address. Just the latter
    // shows up among the launches, as this desktop has a browser and no store app.
    EXPECT_EQ(AndroidBridge::Calls()[AndroidBridge::Calls().size() - 2].args[0],
              "market://details?id=com.test.g" + banner->gameId);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0],
              (std::vector<std::string>{"xdg-open",
                                        "https://play.google.com/store/apps/details?id=com.test.g" + banner->gameId}));
    EXPECT_NE(OpenCopy(), nullptr) << "the window stays open behind the store";
}

TEST_F(MoreGamesScreensTest, AGameInstalledFromTheStoreShowsThePlayBadgeAfterTheResume) {
    Publish(2);
    ASSERT_NO_FATAL_FAILURE(Start());
    MoreGames* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(2);
    WideBanner* banner = window->wideBanners[0].get();
    const auto play = Engine::Resources::LoadSprite(ArtCatalog::Ui::kBadgePlay);
    ASSERT_NE(banner->btnGetFreeImage->sprite, play);
    Install(banner->androidStoreId);
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    // At 60 frames to the second these three make 0.05 seconds, still short of the delay; the six
    // that follow bring it to 0.15.
    Frames(3);
    EXPECT_NE(banner->btnGetFreeImage->sprite, play) << "the badge waits a tenth of a second";
    Frames(6);
    EXPECT_EQ(banner->btnGetFreeImage->sprite, play);
    // The catalogue sorted it last; the window keeps its own order.
    EXPECT_EQ(catalogue->GetActivePromoGames().back()->gameID, banner->gameId);
    EXPECT_EQ(window->wideBanners[0].get(), banner);
}

// With nothing to promote the window is refused quietly: no copy, no sound and, at the end, no
// complaint about a missing window. The button keeps the picture it was built with.
TEST_F(MoreGamesScreensTest, AnEmptyCatalogueKeepsTheWindowShutAndTheButtonWaitingAtItsOffset) {
    Publish(2, false);  // no image can be fetched: every game is cleaned out
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(catalogue->GetActivePromoGames().empty());
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(OpenCopy(), nullptr);
    EXPECT_TRUE(sounds.empty());

    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->transform()->Stretch();
    // Rest position 0 plus offset 300 keeps the button at x 300 while it waits. The 120 frames
    // below are two seconds, well past the three quarters of a second a button needs to arrive
    // once a catalogue is ready.
    GameObject* button = MoreGamesButtonTemplate::Make(canvas, {0.5f, 0.5f}, {0, 0}, {300, 0});
    auto* moreGames = button->GetComponent<MoreGamesButton>();
    const Engine::Sprite* builtPicture = moreGames->moreGamesImage->sprite.get();
    Frames(120);
    EXPECT_FLOAT_EQ(button->transform()->anchoredPosition.x, 300);
    EXPECT_EQ(moreGames->moreGamesImage->sprite.get(), builtPicture);
    Tap(Centre(button));
    Frames(2);
    EXPECT_EQ(OpenCopy(), nullptr);
    EXPECT_FALSE(Engine::Log::Contains("No window found"));
}

struct ButtonCase {
    MoreGamesButton::Type type;
    int pick;
};

class MoreGamesButtonTest : public MoreGamesScreensTest, public ::testing::WithParamInterface<ButtonCase> {};

// The button gets its type, badge and draw before the first frame, while no catalogue exists. Game
// 1 is installed, so the catalogue becomes 2, 1: pick 0 is a game to fetch, pick 1 an installed
// one.
TEST_P(MoreGamesButtonTest, SlidesInOnceTheCatalogueIsReadyShowsTheRandomGameAndOpensTheWindow) {
    Publish(2);
    Install("com.test.g1");
    MakeServices();
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->transform()->Stretch();
    GameObject* button = MoreGamesButtonTemplate::Make(canvas, {0.5f, 0.5f}, {100, 50}, {300, -40});
    auto* moreGames = button->GetComponent<MoreGamesButton>();
    moreGames->type = GetParam().type;
    auto* badge = Engine::GameObject::Create("Badge", button)->AddComponent<Engine::Image>();
    moreGames->btBannerIcon = badge;
    int drawnFrom = 0;
    // Replaces the random draw by a fixed index and records how many games it was offered. If
    // drawnFrom stayed 0, no draw took place.
    moreGames->randomIndex = [&drawnFrom](int count) {
        drawnFrom = count;
        return GetParam().pick;
    };
    // The catalogue comes after the button: the button must wait for it.
    Frames(1);
    // The waiting position is the rest position (100, 50) plus the offset (300, -40), which gives
    // (400, 10).
    EXPECT_FLOAT_EQ(button->transform()->anchoredPosition.x, 400);
    EXPECT_FLOAT_EQ(button->transform()->anchoredPosition.y, 10);
    catalogue = Engine::GameObject::Create("MoreGamesManager")->AddComponent<MoreGamesManager>();
    MoreGamesManager* m = catalogue;
    ASSERT_TRUE(StepUntil([m] { return m->IsReady(); }));
    Frames(1);
    ASSERT_EQ(drawnFrom, 2);
    const auto game = catalogue->GetActivePromoGames()[GetParam().pick];
    const auto& shown = moreGames->moreGamesImage->sprite;
    ASSERT_TRUE(shown);
    if (GetParam().type == MoreGamesButton::Type::Icon) {
        // Textures are compared and not sprites, so the button is free to wrap the cached picture
        // in a sprite of its own.
        EXPECT_EQ(shown->texture(), game->GetIconSprite()->texture());
        // An icon button leaves the badge empty, even though pick 1 is an installed game.
        EXPECT_EQ(badge->sprite, nullptr);
    } else {
        EXPECT_EQ(shown->texture(), game->GetBannerSprite()->texture());
        EXPECT_EQ(badge->sprite, game->isInstalled ? moreGames->btPlayIcon : moreGames->btCloudIcon);
    }
    // Half a second at the offset, then a quarter of a second into place.
    Frames(25);
    // With the frame after the ready check this makes 26 frames, about 0.43 seconds, so the slide
    // has not begun. The 25 that follow reach 51, about 0.85 seconds, past the 0.75 at which the
    // button is in place.
    EXPECT_FLOAT_EQ(button->transform()->anchoredPosition.x, 400);
    Frames(25);
    EXPECT_NEAR(button->transform()->anchoredPosition.x, 100, 0.01);
    EXPECT_NEAR(button->transform()->anchoredPosition.y, 50, 0.01);

    Tap(Centre(button));
    EXPECT_NE(OpenCopy(), nullptr);
}

// Gives test names such as Icon_Pick1 and Banner_Pick0. GoogleTest wants them unique, so a new
// case needs a pair of type and pick of its own.
INSTANTIATE_TEST_SUITE_P(Types, MoreGamesButtonTest,
                         ::testing::Values(ButtonCase{MoreGamesButton::Type::Icon, 1},
                                           ButtonCase{MoreGamesButton::Type::Banner, 0},
                                           ButtonCase{MoreGamesButton::Type::Banner, 1}),
                         [](const auto& info) {
                             return std::string(info.param.type == MoreGamesButton::Type::Icon ? "Icon" : "Banner") +
                                    "_Pick" + std::to_string(info.param.pick);
                         });

TEST_F(MoreGamesScreensTest, ClosingDestroysTheWindowAtOnceAndBannersLetGoOfTheirPictures) {
    Publish(1);
    ASSERT_NO_FATAL_FAILURE(Start());
    MoreGames* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(2);
    WideBanner* banner = window->wideBanners[0].get();
    // A weak pointer, so the test itself does not keep the picture alive. It expires only if the
    // banner was its last owner.
    std::weak_ptr<Engine::Sprite> picture = banner->bannerImage->sprite;
    banner->ClearTextures();
    EXPECT_EQ(banner->bannerImage->sprite, nullptr);
    EXPECT_EQ(banner->maskImage->sprite, nullptr);
    EXPECT_EQ(banner->btnGetFreeImage->sprite, nullptr);
    EXPECT_TRUE(picture.expired());

    sounds.clear();
    window->CloseWindow();
    // The second call must do nothing: one close sound is expected from both.
    window->CloseWindow();
    EXPECT_EQ(sounds, std::vector<std::string>{ArtCatalog::Sounds::kWindowClose});
    Frames(1);
    EXPECT_EQ(OpenCopy(), nullptr);
    EXPECT_NE(Open(), nullptr) << "a new window can open";
}

// Two frames in, the animation is still running; after 62 frames, a little over a second, it must
// have ended and turned its animator off.
TEST_F(MoreGamesScreensTest, TheOpenAnimationSwitchesItselfOffWhenItEnds) {
    Publish(1);
    ASSERT_NO_FATAL_FAILURE(Start());
    MoreGames* window = Open();
    ASSERT_NE(window, nullptr);
    auto* animator = window->GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    Frames(2);
    EXPECT_TRUE(animator->enabled());
    Frames(60);
    EXPECT_FALSE(animator->enabled());
}

}  // namespace
