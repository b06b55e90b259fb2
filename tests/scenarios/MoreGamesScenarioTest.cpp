/*
 * Plays the whole game headless with simulated touches and checks the window that promotes other
 * games, from the home button through the parental gate to a store page or an installed game. The
 * fixture builds a clean profile and a recorded desktop, a test boots the game on them, and the
 * helpers turn objects into touches. Results are read from three places: the window objects, the
 * calls recorded by AndroidBridge, and the process starts collected in `launches`. What the game
 * reads while starting, such as installed games or the server's address, has to be in place before
 * the boot. The last test boots by itself, because it has to wait for a real local HTTP server.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ScreenLoader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PngCodec.h"
#include "engine/net/WebRequests.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tween.h"
#include "scenes/MoreGamesButtonTemplate.h"
#include "scenes/OverlayTemplates.h"
#include "scenes/SceneBuilders.h"
#include "server/MoreGamesManager.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/LocalHttpServer.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"
#include "windows/MoreGames.h"
#include "windows/ParentalControl.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace {

using Engine::AndroidBridge;
using Engine::GameObject;
using TuvoCore::MoreGames;
using TuvoCore::MoreGamesManager;
using TuvoCore::WideBanner;

// The whole game from its first scene with the packaged content server, on a desktop that
// knows only a web browser and records what it is asked to start.
class MoreGamesScenario : public ::testing::Test {
protected:
    // The preferences are reloaded under the game's identity and then emptied, so a session count
    // from an earlier test in the same process cannot open a window here. The recorded calls are
    // cleared for the same reason, since ViewIntents counts all that are there.
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        AndroidBridge::ClearCalls();
        AndroidBridge::SetRunner(GameScenario::BrowserOnlyDesktop(&launches));
        SceneBuilders::RegisterScenes();
    }
    void TearDown() override {
        // The runner was made with the address of `launches`, a member of this fixture, so it is
        // replaced before the fixture is destroyed.
        AndroidBridge::SetRunner(Engine::AndroidSystemRunner{});
        Engine::AppPaths::SetIdentity("", "");
    }

    // A fatal assertion only leaves this helper, not the test that called it, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void BootToHome() {
        ASSERT_TRUE(app.Boot(SceneBuilders::BuildList(), kWidth, kHeight));
        ASSERT_TRUE(app.RunUntil([] { return ActiveScene() == "Home" && Settled() && Ready(); }, 3000));
        // The overlay comes after the slide; the button slides in half a second later.
        ASSERT_TRUE(app.RunUntil([] { return Button() && !Engine::Tweens::IsTweening(Button()); }, 300));
        // A button with no tween running may have arrived or may not have started yet; 60 more
        // frames make sure it stands still where a tap will aim.
        app.Step(60);
    }

    // Polled while the game is still starting, so a missing scene gives an empty name that matches
    // no scene instead of a null access.
    static std::string ActiveScene() {
        Engine::Scene* s = Engine::SceneManager::GetActiveScene();
        return s ? s->name() : "";
    }
    static bool Settled() {
        TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance().get();
        return loader && !loader->IsLoadingScreen();
    }
    static MoreGamesManager* Catalogue() { return MoreGamesManager::instance().get(); }
    static bool Ready() { return Catalogue() && Catalogue()->IsReady(); }
    static TuvoCore::WindowManager* Windows() { return TuvoCore::WindowManager::instance().get(); }
    static TuvoCore::ParentalControl* Gate() { return Windows()->parentalControl.get(); }
    // Null as long as the scene, its overlay or the button is missing, which lets the waits above
    // poll it from the first frame.
    static GameObject* Button() {
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        GameObject* overlay = scene ? scene->Find(OverlayTemplates::kHomeOverlayName) : nullptr;
        return overlay ? overlay->FindDescendant(MoreGamesButtonTemplate::kName) : nullptr;
    }
    // A closed window can still be among the children until its destruction is carried out; one
    // with that request counts as closed.
    static MoreGames* OpenWindow() {
        for (const auto& child : Windows()->gameObject()->children())
            if (child->name == "MoreGames" && !child->destroyRequested()) return child->GetComponent<MoreGames>();
        return nullptr;
    }
    // Works from the rectangle and not the position, so it finds the middle wherever the object's
    // pivot lies.
    static Engine::Vector2 Centre(const GameObject* g) {
        const Engine::Rect r = g->transform()->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // World y grows upwards and touch y downwards: world y 300 on the 1280 high screen is touched
    // at 980. Press and release get a frame each, so the game sees both states.
    void TapAt(Engine::Vector2 world) {
        app.Press(world.x, kHeight - world.y);
        app.Step();
        app.Release(world.x, kHeight - world.y);
        app.Step();
    }
    void Tap(const GameObject* g) {
        ASSERT_NE(g, nullptr);
        TapAt(Centre(g));
    }
    // A finger pulls the list up by `pixels`, then the list comes to rest.
    void PullUp(float pixels) {
        // The finger starts low to have room for a long pull: with 896 pixels it goes from y 1024
        // to 128, in 12 moves of about 75 pixels, each in its own frame so that it reads as a drag
        // and not a jump.
        const float x = kWidth / 2.f, y = kHeight * 0.8f;
        app.Press(x, y);
        app.Step();
        for (int i = 1; i <= 12; ++i) {
            app.Move(x, y - pixels * i / 12.f);
            app.Step();
        }
        app.Release(x, y - pixels);
        app.Step(180);
    }
    int ViewIntents() const {
        int n = 0;
        for (const auto& call : AndroidBridge::Calls()) n += call.name == "StartViewIntent";
        return n;
    }
    // The per-user application folder of the Linux desktop. The file's name without its ending is
    // the id that gtk-launch takes, so the package id serves as both.
    static void Install(TestSupport::TempHome& home, const std::string& packageId) {
        TestSupport::TempHome::WriteFile(home.Path(".local/share/applications/" + packageId + ".desktop"),
                                         "[Desktop Entry]\nType=Application\nName=Game\nExec=game\n");
    }

    // The banner's top left corner shows what lies behind the banner (the mask is clear there);
    // its middle shows the picture.
    void ExpectRoundCorners(WideBanner& banner, const Engine::Sprite& picture) {
        // The world rectangle has its origin at the bottom, the captured bitmap at the top, hence
        // the subtraction from kHeight. Rounding up picks the first pixel wholly inside the
        // banner: a top edge at world y 1100.4 lies at 179.6 from above, so row 180 is read.
        const Engine::Rect r = banner.bannerImage->transform()->WorldRect();
        const int left = static_cast<int>(std::ceil(r.x)), top = static_cast<int>(std::ceil(kHeight - r.y - r.height));
        const int middleX = static_cast<int>(r.x + r.width / 2),
                  middleY = static_cast<int>(kHeight - r.y - r.height / 2);
        const Engine::Bitmap shown = app.Capture();
        // Hiding the banner for one frame measures the real background at the corner instead of
        // assuming a colour. It is switched on again with a frame of its own, since the caller
        // taps it next.
        banner.gameObject()->SetActive(false);
        app.Step();
        const Engine::Bitmap behind = app.Capture();
        banner.gameObject()->SetActive(true);
        app.Step();
        const Engine::Bitmap& source = picture.texture()->bitmap();
        // The sprite may cover just a part of its texture, so the middle is taken from the
        // sprite's rectangle and not from the bitmap's size.
        const uint8_t* middle = source.at(static_cast<int>(picture.rect().x + picture.rect().width / 2),
                                          static_cast<int>(picture.rect().y + picture.rect().height / 2));
        // The corner must match exactly, as the same background is drawn both times. The picture
        // passes through drawing at another size, so its middle may differ by 4 in each colour
        // channel; the fourth channel is not compared.
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(shown.at(left, top)[c], behind.at(left, top)[c]) << "channel " << c << " of the corner";
            EXPECT_NEAR(shown.at(middleX, middleY)[c], middle[c], 4) << "channel " << c << " of the middle";
        }
    }

    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    // Declared before `app` and so destroyed after it: the game has its temporary home for its
    // whole life.
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
    // One entry for each started process, holding the program and then its arguments.
    std::vector<std::vector<std::string>> launches;
};

TEST_F(MoreGamesScenario, TheHomeButtonOpensTheCatalogueAndAStorePageWaitsForTheRightAnswer) {
    ASSERT_NO_FATAL_FAILURE(BootToHome());
    const auto games = Catalogue()->GetActivePromoGames();
    ASSERT_GE(games.size(), 3u);
    // In place, showing one of the promoted games' icons instead of its own picture.
    auto* buttonImage = Button()->GetComponent<Engine::Image>();
    ASSERT_TRUE(buttonImage->sprite);
    bool showsAGame = false;
    // Compares textures by identity, so whichever game the button has picked passes, while a
    // picture of its own does not.
    for (const auto& game : games) showsAGame |= buttonImage->sprite->texture() == game->GetIconSprite()->texture();
    EXPECT_TRUE(showsAGame);

    Tap(Button());
    MoreGames* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Lets the window finish popping in; the capture and the taps below need banners at their
    // final place and size.
    app.Step(30);
    ASSERT_EQ(window->wideBanners.size(), games.size());
    // The banners must stand in the catalogue's order, so index i means the same game on both
    // sides.
    for (size_t i = 0; i < games.size(); ++i) {
        WideBanner* banner = window->wideBanners[i].get();
        EXPECT_EQ(banner->gameId, games[i]->gameID);
        EXPECT_EQ(banner->gameTitle->text, games[i]->gameTitle);
        ASSERT_TRUE(banner->bannerImage->sprite);
        EXPECT_EQ(banner->bannerImage->sprite->rect(), games[i]->GetBannerSprite()->rect());
    }
    ExpectRoundCorners(*window->wideBanners[0], *games[0]->GetBannerSprite());

    WideBanner* first = window->wideBanners[0].get();
    Tap(first->bannerImage->gameObject());
    app.Step(2);
    ASSERT_TRUE(Gate()->IsShown());
    EXPECT_EQ(ViewIntents(), 0);
    // The back key dismisses the gate: still nothing opens, and the window stays.
    app.Back();
    app.Step(2);
    EXPECT_FALSE(Gate()->IsShown());
    EXPECT_EQ(ViewIntents(), 0);
    ASSERT_EQ(OpenWindow(), window);

    Tap(first->bannerImage->gameObject());
    app.Step(2);
    ASSERT_TRUE(Gate()->IsShown());
    // There is no confirming key to tap: the gate closes by itself on the last digit of the
    // answer.
    for (Engine::Button* key : Gate()->KeysFor(Gate()->RightAnswer())) Tap(key->gameObject());
    EXPECT_FALSE(Gate()->IsShown());
    ASSERT_EQ(ViewIntents(), 2) << "the store app first, then its web page";
    // The count of 2 asserted above guarantees this index is valid. The store app's address is the
    // call before the last, and the last is the web page.
    EXPECT_EQ(AndroidBridge::Calls()[AndroidBridge::Calls().size() - 2].args[0],
              "market://details?id=" + first->androidStoreId);
    // Two intents but one process: this desktop has no program for the market address, so only the
    // web page reaches the browser.
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0], (std::vector<std::string>{
                               "xdg-open", "https://play.google.com/store/apps/details?id=" + first->androidStoreId}));

    // Back closes the window itself.
    app.Back();
    app.Step(2);
    EXPECT_EQ(OpenWindow(), nullptr);
}

TEST_F(MoreGamesScenario, TheBannerOfAnInstalledGameStartsItStraightAway) {
    // Written before the boot, so the game is already installed when the catalogue sorts its list.
    Install(home, "com.tuvo.petsalon");
    ASSERT_NO_FATAL_FAILURE(BootToHome());
    const auto games = Catalogue()->GetActivePromoGames();
    ASSERT_GE(games.size(), 2u);
    ASSERT_EQ(games.back()->androidStoreId, "com.tuvo.petsalon") << "installed games go last";
    ASSERT_TRUE(games.back()->isInstalled);

    Tap(Button());
    MoreGames* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    app.Step(30);
    // The last banner is below the screen's edge: the finger pulls the list up.
    PullUp(kHeight * 0.7f);
    WideBanner* installed = window->wideBanners.back().get();
    // Read after the pull, because the list has moved. The two checks that follow make a banner
    // that is still off the screen fail here, and not as a tap that hits nothing.
    const Engine::Vector2 centre = Centre(installed->bannerImage->gameObject());
    ASSERT_GT(centre.y, 0);
    ASSERT_LT(centre.y, kHeight);
    // Leaves only what this one tap starts, so the exact count below holds.
    launches.clear();
    TapAt(centre);
    app.Step(2);
    EXPECT_FALSE(Gate()->IsShown());
    EXPECT_EQ(ViewIntents(), 0);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0], (std::vector<std::string>{"gtk-launch", "com.tuvo.petsalon"}));
}

TEST_F(MoreGamesScenario, TheSecondSnapshotVisitOpensTheWindowUnlessTheCatalogueIsEmpty) {
    ASSERT_NO_FATAL_FAILURE(BootToHome());
    const size_t count = Catalogue()->GetActivePromoGames().size();
    ASSERT_GT(count, 0u);
    // Loading the snapshot scene adds one to the stored count, so 1 makes this the second visit.
    Engine::PlayerPrefs::SetInt("sessions played", 1);
    Engine::SceneManager::LoadScene("Snapshot");
    app.Step(3);
    MoreGames* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->wideBanners.size(), count);
    app.Step(30);  // past the pop-in
    Tap(window->gameObject()->FindDescendant("Close"));
    app.Step(2);
    ASSERT_EQ(OpenWindow(), nullptr);

    // Nothing left to promote: the 5th visit asks for the window and none opens; the home
    // button asks too, in vain.
    Catalogue()->activePromoGames.clear();
    Engine::PlayerPrefs::SetInt("sessions played", 4);
    Engine::SceneManager::LoadScene("Snapshot");
    app.Step(3);
    // Proves that the visit ran and was counted, 4 becoming 5, so the absent window comes from the
    // empty list and not from a scene that did nothing.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("sessions played"), 5);
    EXPECT_EQ(OpenWindow(), nullptr);
    Engine::SceneManager::LoadScene("Home");
    ASSERT_TRUE(app.RunUntil([] { return Button() != nullptr; }, 300));
    app.Step(60);
    Tap(Button());
    app.Step(2);
    EXPECT_EQ(OpenWindow(), nullptr);
    // A window template that cannot be found would also leave nothing open; the log tells the two
    // cases apart.
    EXPECT_FALSE(app.LogContains("No window found with name MoreGames"));
}

}  // namespace

// A tester's or the maker's own catalogue server, named by TUVO_CONTENT_URL at start, replaces
// the packaged catalogue in the whole game.
TEST_F(MoreGamesScenario, TheContentUrlSettingShowsTheCatalogueOfAnotherServer) {
    TestSupport::LocalHttpServer server;
    Engine::Bitmap pixels;
    pixels.width = pixels.height = 8;
    // Four bytes for each of the 8 x 8 pixels, 256 in all.
    pixels.pixels.assign(8 * 8 * 4, 200);
    const auto png = Engine::PngCodec::Encode(pixels);
    TestSupport::LocalHttpServer::Response image;
    image.body.assign(png.bytes.begin(), png.bytes.end());
    image.contentType = "image/png";
    server.Route("/content/icons/far.png", image);
    server.Route("/content/banners/far.png", image);
    TestSupport::LocalHttpServer::Response document;
    document.contentType = "application/json";
    // The inner braces make "Games" an array with one object. {BASE} has to be replaced by the
    // server's content address for the pictures to reach the routes set above.
    document.body =
        nlohmann::json{
            {"Games",
             {{{"gameID", "far"},
               {"platforms", {"Android"}},
               {"ribbon", "New"},
               {"title", "Far Away Game"},
               {"Android", {{"bundleIdentifier", "com.tuvo.faraway"}}},
               {"appStoreID", "977"},
               {"urlScheme", "faraway"},
               {"imageUrls", {{"icon", "{BASE}/icons/far.png"}, {"wideBanner", "{BASE}/banners/far.png"}}}}}},
            {"Strips", nlohmann::json::array()}}
            .dump();
    server.Route("/content/TuvoPortfolioV2.json", document);
    // The pictures the packaged document names under the server ({BASE}/common/...), as a
    // maker's server holds them too.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(Engine::Resources::Root()) /
                                                                 "ContentServer/common")) {
        std::ifstream file(entry.path(), std::ios::binary);
        image.body.assign(std::istreambuf_iterator<char>(file), {});
        server.Route("/content/common/" + entry.path().filename().string(), image);
    }
    // Set for the boot alone and removed before the result is asserted, so a failed boot does not
    // leave it behind for later tests.
    setenv("TUVO_CONTENT_URL", server.Url("/content/").c_str(), 1);
    const bool booted = app.Boot(SceneBuilders::BuildList(), kWidth, kHeight);
    unsetenv("TUVO_CONTENT_URL");
    ASSERT_TRUE(booted);
    // Between frames it waits on the network, so a busy machine cannot use up the frames.
    bool ready = false;
    for (int frame = 0; frame < 3000 && !ready; ++frame) {
        app.Step();
        // Ready() also holds for the packaged catalogue, so the loop goes on until the catalogue
        // says it no longer uses that one.
        ready = ActiveScene() == "Home" && Ready() && !Catalogue()->UsesPackagedPortfolio();
        if (Engine::WebRequests::ActiveCount() > 0) Engine::WebRequests::WaitForActivity(5);
    }
    ASSERT_TRUE(ready) << "the catalogue never came from " << server.Url("/content/");
    const auto games = Catalogue()->GetActivePromoGames();
    // Exactly one game: the server's document replaces the packaged list and is not merged into
    // it.
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]->gameTitle, "Far Away Game");
    // A lower bound, because the shared pictures may be requested too.
    EXPECT_GE(server.RequestCount(), 3) << "the document, the icon and the banner";
    EXPECT_TRUE(app.LogContains("fetched from TUVO_CONTENT_URL"));
    EXPECT_FALSE(app.LogContains("404")) << "every address asked for lies on the server";
}
