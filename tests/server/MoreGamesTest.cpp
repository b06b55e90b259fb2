/*
 * Follows the catalogue from a portfolio on a local content server to the ordered list of promoted
 * games it offers. A typical test lays out routes, starts the manager against them, steps the
 * engine until the first build has ended, and then compares the ids in order, often with the
 * request count, the failure count or the log. Pause and focus events play the part of a resume,
 * which may start another build. Tests with several cases restart the engine between them, so that
 * one case does not feed the next. Where the served portfolio cannot be used, the packaged one has
 * to take its place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/TextHash.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Application.h"
#include "server/ContentServer.h"
#include "server/MoreGamesManager.h"
#include "server/PortfolioReader.h"
#include "server/ServerFixture.h"

using Engine::Log;
using Engine::LogLevel;
using TestSupport::TempHome;
using TuvoCore::GameParams;
using TuvoCore::GameSettings;
using TuvoCore::MoreGamesManager;
using Json = nlohmann::ordered_json;
using Store = GameSettings::AndroidStoreType;

namespace {

// One portfolio entry in short form. The constructor is not explicit and has defaults, so `{"4"}`
// in a list is enough for a game on both stores with a scheme made from its id.
struct GameRow {
    GameRow(std::string gameId, std::vector<std::string> on = {"Android", "Amazon"}, std::string ownScheme = "")
        : id(std::move(gameId)), platforms(std::move(on)), scheme(std::move(ownScheme)) {}
    std::string id;
    std::vector<std::string> platforms;
    std::string scheme;  // empty: "scheme" + id
};

// The packaged portfolio, as a Google Play build orders it (strips lift 103 and 105; our own
// entry 100 is left out).
const std::vector<std::string> kPackagedOrder = {"103", "105", "101", "102", "104", "106"};

class MoreGamesTest : public ServerFixture {
protected:
    // Settings and the file manager are made before the manager is added, since its first build
    // needs the content address and a place to keep pictures.
    void Start(Store store = Store::GooglePlay) {
        MakeSettings(server.Url("/content"), store);
        MakeFileManager();
        manager = Engine::GameObject::Create("MoreGames")->AddComponent<MoreGamesManager>();
    }
    // False when StepUntil gives up, so tests assert on it before reading the catalogue. It
    // follows the first build; later ones are followed through downloadInProgress.
    bool StartCompleted() {
        MoreGamesManager* m = manager;
        return StepUntil([m] { return m->startCompleted; });
    }
    // App Store identifiers are digits: "9" + the id when it is a number, else its first letter's code.
    static std::string AppStoreIdOf(const std::string& id) {
        // Id 4 gives 94, and id A gives 965 because the character code of A is 65. An empty id
        // passes the digit test, so id[0] is not read for it.
        const bool digits = std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
        return "9" + (digits ? id : std::to_string(static_cast<unsigned char>(id[0])));
    }
    static std::string PathOf(const std::string& id, const char* kind) {
        return std::string("/content/") + kind + "/" + id + ".png";
    }

    // Routes a portfolio of these games (images at {BASE}/<kind>/<id>.png, all served).
    // `failFirst`: the document's first requests answer 503.
    void Publish(const std::vector<GameRow>& rows, const Json& strips = Json::array(), int failFirst = 0) {
        // Pictures are routed here too, so a test that wants one to fail sets its own route for
        // that path after this call; set before it, the route would be replaced by a good picture.
        Json games = Json::array();
        for (const GameRow& row : rows) {
            games.push_back(
                {{"gameID", row.id},
                 {"platforms", row.platforms},
                 {"ribbon", "New"},
                 {"title", "Game " + row.id},
                 {"Android", {{"bundleIdentifier", "com.test.g" + row.id}}},
                 {"appStoreID", AppStoreIdOf(row.id)},
                 {"urlScheme", row.scheme.empty() ? "scheme" + row.id : row.scheme},
                 {"imageUrls",
                  {{"icon", "{BASE}/icons/" + row.id + ".png"}, {"wideBanner", "{BASE}/banners/" + row.id + ".png"}}}});
            server.Route(PathOf(row.id, "icons"), Png(4, 4));
            server.Route(PathOf(row.id, "banners"), Png(8, 3));
        }
        PublishText(Json{{"Games", games}, {"Strips", strips}}.dump(), 200, failFirst);
    }
    void PublishText(const std::string& text, int status = 200, int failFirst = 0) {
        auto response = Text(text, status);
        response.failFirst = failFirst;
        server.Route("/content/TuvoPortfolioV2.json", response);
    }
    std::vector<std::string> CatalogueIds() const {
        std::vector<std::string> ids;
        for (const auto& game : manager->GetActivePromoGames()) ids.push_back(game->gameID);
        return ids;
    }
    void Install(const std::string& packageId) {
        TempHome::WriteFile(home.Path(".local/share/applications/" + packageId + ".desktop"),
                            "[Desktop Entry]\nType=Application\nName=Game\nExec=game\n");
    }

    MoreGamesManager* manager = nullptr;
};

// Game 1 is for Google Play, 2 for Amazon, 3 and 4 for both. Game 3 carries this game's own url
// scheme and drops out either way, which leaves 1, 4 and 2, 4.
TEST_F(MoreGamesTest, TheCatalogueTakesThisStoresGamesButNotThisGame) {
    struct Case {
        Store store;
        std::vector<std::string> ids;
    };
    const Case cases[] = {{Store::GooglePlay, {"1", "4"}}, {Store::AmazonAppStore, {"2", "4"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.store));
        // Each case gets a fresh engine with an empty scene, so the manager of the case before
        // does not linger.
        RestartEngine();
        Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
        Publish({{"1", {"Android"}}, {"2", {"Amazon"}}, {"3", {"Android", "Amazon"}, "tuvodressup"}, {"4"}});
        Start(c.store);
        ASSERT_TRUE(StartCompleted());
        EXPECT_EQ(CatalogueIds(), c.ids);
        EXPECT_TRUE(manager->IsReady());
        EXPECT_FALSE(manager->UsesPackagedPortfolio());
        EXPECT_EQ(manager->thisGameUrlScheme, "tuvodressup");
        auto game = manager->GetActivePromoGameWithID("4");
        ASSERT_TRUE(game);
        EXPECT_EQ(game->sort, 1);
        EXPECT_EQ(game->androidStoreId, "com.test.g4");
        EXPECT_EQ(game->iosStoreId, "94");
        EXPECT_EQ(game->ribbonTitle, GameParams::RibbonTitle::New);
        // The name is the MD5 of the full address with {BASE} filled in, not of the text in the
        // portfolio. A change to how addresses are put together would therefore make pictures
        // already cached go unfound.
        const std::string iconName = TuvoCore::TextHash::CalculateMD5Hash(server.Url(PathOf("4", "icons")));
        EXPECT_EQ(game->iconTextureName, iconName);
        EXPECT_TRUE(std::filesystem::exists(DataPath(iconName + ".png")));
        ASSERT_TRUE(game->GetBannerSprite());
        EXPECT_EQ(game->GetBannerSprite()->rect().width, 8);
        EXPECT_FALSE(manager->GetActivePromoGameWithID("3")) << "our own scheme is left out";
    }
}

// A wideBanner strip brings its first game to the front, while other strip types and empty strips
// change nothing. Being installed outweighs a strip: C is lifted to the front in one case and
// still ends last once it is installed. The strip's order may come as a number or as text.
TEST_F(MoreGamesTest, InstalledGamesGoLastAndStripsLiftTheirFirstGame) {
    struct Case {
        const char* what;
        Json strips;
        std::vector<std::string> installed;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"document order", Json::array(), {}, {"A", "B", "C"}},
        {"installed last", Json::array(), {"com.test.gA"}, {"B", "C", "A"}},
        {"strip order 10",
         Json::array({{{"type", "wideBanner"}, {"gameID", {"C"}}, {"order", 10}}}),
         {},
         {"C", "A", "B"}},
        {"strip as text",
         Json::array({{{"type", "wideBanner"}, {"gameID", {"B", "A"}}, {"order", "9"}}}),
         {},
         {"B", "A", "C"}},
        {"other strip kinds",
         Json::array({{{"type", "icons"}, {"gameID", {"C"}}, {"order", 10}}}),
         {},
         {"A", "B", "C"}},
        {"empty strip", Json::array({{{"type", "wideBanner"}, {"gameID", Json::array()}}}), {}, {"A", "B", "C"}},
        {"installed stays last",
         Json::array({{{"type", "wideBanner"}, {"gameID", {"C"}}, {"order", 10}}}),
         {"com.test.gC"},
         {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
        // The home folder lasts for the whole test, so entries installed by an earlier case would
        // otherwise still push their game to the end.
        std::filesystem::remove_all(home.Path(".local/share/applications"));
        for (const auto& id : c.installed) Install(id);
        Publish({{"A"}, {"B"}, {"C"}}, c.strips);
        Start();
        ASSERT_TRUE(StartCompleted());
        EXPECT_EQ(CatalogueIds(), c.order);
        for (const auto& game : manager->GetActivePromoGames())
            EXPECT_EQ(game->isInstalled, game->androidStoreId == (c.installed.empty() ? "" : c.installed[0]));
    }
}

// Of a portfolio of many games only the first `promotedGameCount` in the catalogue's order are
// promoted: only their pictures are fetched, and a game whose picture fails gives way to the
// next one; an installed game comes only when too few others are left.
TEST_F(MoreGamesTest, OnlyThePromotedGamesAreFetchedAndAFailedOneGivesWayToTheNext) {
    // The strip and the installed game give the order 30, 2, 3, 4 and so on, with 1 at the very
    // end. The first six would be 30 and 2 to 6; the banner of 2 fails, so 7 moves up.
    std::vector<GameRow> rows;
    for (int i = 1; i <= 40; ++i) rows.emplace_back(std::to_string(i));
    Publish(rows, Json::array({{{"type", "wideBanner"}, {"gameID", {"30"}}, {"order", 100}}}));
    server.Route(PathOf("2", "banners"), Text("gone", 404));
    Install("com.test.g1");
    Start();
    ASSERT_TRUE(StartCompleted());
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"30", "3", "4", "5", "6", "7"}));
    // One portfolio plus icon and banner for seven games makes 15. Game 2 counts in full, as both
    // its pictures are asked for although one fails, and game 1 is not fetched because enough
    // others are left.
    EXPECT_EQ(server.RequestCount(), 1 + 2 * 7) << "the portfolio and the pictures of 30, 2 to 7 only";
    EXPECT_EQ(manager->downloadFailCount, 1);
}

// A single field of the wrong kind discards the whole document, unlike a badly formed store
// identifier, which costs just its own game. The log has to name the cause as well as announce the
// packaged catalogue.
TEST_F(MoreGamesTest, AnUnusablePortfolioGivesWayToThePackagedOne) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const Json validGame = {{"gameID", "7"},
                            {"platforms", {"Android"}},
                            {"ribbon", "New"},
                            {"title", "x"},
                            {"Android", {{"bundleIdentifier", "com.x"}}},
                            {"appStoreID", "1"},
                            {"urlScheme", "x"},
                            {"imageUrls", {{"icon", "{BASE}/i.png"}, {"wideBanner", "{BASE}/b.png"}}}};
    // Copies the valid game and replaces one field, so the field under test is the one thing
    // wrong.
    auto with = [&validGame](const char* key, const Json& value) {
        Json game = validGame;
        game[key] = value;
        return Json{{"Games", {game}}, {"Strips", Json::array()}}.dump();
    };
    struct Case {
        const char* what;
        std::string body;
        int status;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"not JSON", "{\"Games\": [", 200, "the portfolio is unusable"},
        {"an array", "[]", 200, "not an object"},
        {"too deep", "{\"Games\": " + deep + "}", 200, "the portfolio is unusable"},
        {"too large", "{\"pad\": \"" + std::string(TuvoCore::ContentServer::kMaxDocumentBytes, 'x') + "\"}", 200,
         "bytes, more than"},
        {"Games not an array", "{\"Games\": {}, \"Strips\": []}", 200, "\"Games\" is missing or not an array"},
        {"no Strips", "{\"Games\": []}", 200, "\"Strips\" is missing"},
        {"platforms a string", with("platforms", "Android"), 200, "\"platforms\" is missing or not an array"},
        {"title an object", with("title", Json::object()), 200, "\"title\" is missing or not a scalar"},
        {"Android an array", with("Android", Json::array()), 200, "\"Android\" is missing or not an object"},
        {"server error", "{}", 500, "HTTP/1.1 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
        // Otherwise a message left by an earlier case could satisfy the check for this one.
        Log::ClearCaptured();
        PublishText(c.body, c.status);
        Start();
        ASSERT_TRUE(StartCompleted());
        EXPECT_EQ(CatalogueIds(), kPackagedOrder);
        EXPECT_TRUE(manager->UsesPackagedPortfolio());
        EXPECT_TRUE(Log::Contains(c.log)) << c.log;
        EXPECT_TRUE(Log::Contains("showing the packaged one", LogLevel::Warning));
    }
}

// The unacceptable address is the icon's, while the banner of the same game can be fetched, so the
// icon alone costs the game its place. The addresses include local files outside the packaged
// folder, climbing paths both plain and percent-encoded, other schemes and a raw space.
TEST_F(MoreGamesTest, HostileImageAddressesAreRefusedAndNothingLeavesTheDataFolder) {
    const std::string embedded = TuvoCore::ContentServer::EmbeddedFolderUrl();
    const std::vector<std::string> hostile = {"file:///etc/passwd",
                                              embedded + "/../../../../etc/passwd",
                                              embedded + "/icons/%2e%2e/x.png",
                                              "ftp://127.0.0.1/x.png",
                                              "javascript:alert(1)",
                                              "http://127.0.0.1/a b.png",
                                              ""};
    Json games = Json::array();
    for (size_t i = 0; i < hostile.size(); ++i)
        games.push_back({{"gameID", std::to_string(i)},
                         {"platforms", {"Android"}},
                         {"ribbon", "x"},
                         {"title", "t"},
                         {"Android", {{"bundleIdentifier", "com.evil.g" + std::to_string(i)}}},
                         {"appStoreID", "1"},
                         {"urlScheme", "evil"},
                         {"imageUrls", {{"icon", hostile[i]}, {"wideBanner", "{BASE}/b.png"}}}});
    // An address inside the packaged folder is accepted, so file addresses are judged by place and
    // not refused by scheme. Ribbon and app store id arrive as numbers here, and the id must come
    // out as the text 5.
    games.push_back({{"gameID", "ok"},
                     {"platforms", {"Android"}},
                     {"ribbon", 2},
                     {"title", "t"},
                     {"Android", {{"bundleIdentifier", "com.good.g"}}},
                     {"appStoreID", 5},
                     {"urlScheme", "good"},
                     {"imageUrls", {{"icon", embedded + "/icons/space.png"}, {"wideBanner", "{BASE}/b.png"}}}});
    server.Route("/content/b.png", Png(8, 3));
    PublishText(Json{{"Games", games}, {"Strips", Json::array()}}.dump());
    Start();
    ASSERT_TRUE(StartCompleted());
    EXPECT_EQ(CatalogueIds(), std::vector<std::string>{"ok"});
    EXPECT_EQ(manager->GetActivePromoGameWithID("ok")->iosStoreId, "5");
    EXPECT_EQ(manager->downloadFailCount, int(hostile.size()));
    EXPECT_TRUE(Log::Contains("refused image URL \"file:///etc/passwd\"", LogLevel::Error));
    EXPECT_TRUE(FilesOutsideGameFolders().empty());
    // Cached pictures are named by 32 upper-case hex digits, so no name from the portfolio may
    // appear on disk. The name list is the one other file allowed in the folder.
    const std::regex md5Png("[0-9A-F]{32}\\.png");
    for (const auto& entry : std::filesystem::directory_iterator(Engine::AppPaths::DataDir())) {
        const std::string file = entry.path().filename().string();
        EXPECT_TRUE(std::regex_match(file, md5Png) || file == TuvoCore::FileManager::kNameListFile) << entry.path();
    }
}

// Store identifiers go into store addresses and program launches: only their own form passes.
TEST_F(MoreGamesTest, AGameWithAStoreIdentifierOfAnotherFormIsLeftOutWithAWarning) {
    struct Case {
        std::string android;
        std::string ios;
    };
    // Each row spoils one identifier and keeps the other valid. By these rows a package name needs
    // at least two parts joined by single dots, each starting with a letter and free of hyphens
    // and spaces, while an app store id is digits throughout. The good game below shows that
    // capitals and underscores pass.
    const std::vector<Case> bad = {{"intent://scan/#Intent;scheme=zxing;package=com.evil;end", "1"},
                                   {"com.evil&referrer=x", "1"},
                                   {"com evil.app", "1"},
                                   {"com..evil", "1"},
                                   {"com.evil.", "1"},
                                   {"evil", "1"},
                                   {"com.1evil", "1"},
                                   {"com.evil-app", "1"},
                                   {"com.good.ios", "12a"},
                                   {"com.good.ios", "../1"}};
    Json games = Json::array();
    auto add = [&games](const std::string& id, const std::string& android, const std::string& ios) {
        games.push_back({{"gameID", id},
                         {"platforms", {"Android"}},
                         {"ribbon", "New"},
                         {"title", "t"},
                         {"Android", {{"bundleIdentifier", android}}},
                         {"appStoreID", ios},
                         {"urlScheme", "s" + id},
                         {"imageUrls", {{"icon", "{BASE}/i.png"}, {"wideBanner", "{BASE}/b.png"}}}});
    };
    for (size_t i = 0; i < bad.size(); ++i) add("bad" + std::to_string(i), bad[i].android, bad[i].ios);
    add("good", "com.tuvo.Good_Game2", "123");
    server.Route("/content/i.png", Png(4, 4));
    server.Route("/content/b.png", Png(8, 3));
    PublishText(Json{{"Games", games}, {"Strips", Json::array()}}.dump());
    Start();
    ASSERT_TRUE(StartCompleted());
    EXPECT_EQ(CatalogueIds(), std::vector<std::string>{"good"});
    // Zero, although ten games are missing: they are turned away for their identifiers and do not
    // count as failed downloads.
    EXPECT_EQ(manager->downloadFailCount, 0);
    for (size_t i = 0; i < bad.size(); ++i)
        EXPECT_TRUE(Log::Contains("game bad" + std::to_string(i) + " left out", LogLevel::Warning)) << i;
}

// A 200,000-character title stalled the window; texts are cut to what the banner can show,
// between two characters.
TEST_F(MoreGamesTest, AnEndlessTitleIsCutAtACharacterBoundary) {
    // The single-byte A puts the three-byte characters off the multiples of three, so a cut at a
    // plain byte count could split one. The finished text has 200002 bytes: 1 plus 66667 times 3.
    std::string title = "A";
    while (title.size() < 200000) title += "\xe2\x99\xa5";  // three bytes each
    Json games = Json::array();
    games.push_back({{"gameID", "long"},
                     {"platforms", {"Android"}},
                     {"ribbon", "New"},
                     {"title", title},
                     {"Android", {{"bundleIdentifier", "com.test.glong"}}},
                     {"appStoreID", "1"},
                     {"urlScheme", "s"},
                     {"imageUrls", {{"icon", "{BASE}/i.png"}, {"wideBanner", "{BASE}/b.png"}}}});
    server.Route("/content/i.png", Png(4, 4));
    server.Route("/content/b.png", Png(8, 3));
    PublishText(Json{{"Games", games}, {"Strips", Json::array()}}.dump());
    Start();
    ASSERT_TRUE(StartCompleted());
    auto game = manager->GetActivePromoGameWithID("long");
    ASSERT_TRUE(game);
    // The limit counts characters: one byte for the A and three for each of the others. A limit of
    // 4 would keep 1 + 3 * 3 = 10 bytes.
    EXPECT_EQ(game->gameTitle, title.substr(0, 1 + 3 * (TuvoCore::PortfolioReader::kMaxTitleCharacters - 1)));
}

// B drops out because its banner answers 404, though its icon arrives and is kept. A resume
// retries just what is missing, without asking for the portfolio again, and a second resume during
// that build must not begin another.
TEST_F(MoreGamesTest, AFailedBannerIsFetchedAgainOnResumeAndTwoResumesBuildOnce) {
    Publish({{"A"}, {"B"}});
    server.Route(PathOf("B", "banners"), Text("gone", 404));
    Start();
    ASSERT_TRUE(StartCompleted());
    EXPECT_EQ(CatalogueIds(), std::vector<std::string>{"A"});
    EXPECT_EQ(manager->downloadFailCount, 1);
    const int requestsBefore = server.RequestCount();
    server.Route(PathOf("B", "banners"), Png(8, 3));
    for (int resume = 0; resume < 2; ++resume) {
        Engine::Application::NotifyPause(true);
        Engine::Application::NotifyPause(false);
    }
    // The build is already under way here, with no frame stepped since the resumes, so the wait
    // below cannot succeed before it has begun.
    EXPECT_TRUE(manager->downloadInProgress);
    MoreGamesManager* m = manager;
    ASSERT_TRUE(StepUntil([m] { return !m->downloadInProgress; }));
    Engine::Runtime::Step();
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(server.RequestCount() - requestsBefore, 1) << "only B's banner; its icon comes from the cache";
    EXPECT_EQ(manager->downloadFailCount, 0);

    // Installing a promoted game and coming back sorts it last on that resume.
    Install("com.test.gA");
    // Regaining focus works as a resume too, without a pause, and one frame has to be enough for
    // the new order.
    Engine::Application::NotifyFocus(false);
    Engine::Application::NotifyFocus(true);
    Engine::Runtime::Step();
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(manager->GetActivePromoGameWithID("A")->isInstalled);
}

// The packaged content is reached through a file:// address built from the install folder.
TEST_F(MoreGamesTest, AnInstallFolderWithASpaceAndAHashStillShowsThePackagedCatalogue) {
    namespace fs = std::filesystem;
    // The root is global state shared with other tests, so it is put back before the first ASSERT;
    // a failure would otherwise leave this test early with the root on a temporary folder.
    const std::string original = Engine::Resources::Root();
    // A space may not stand in an address and a hash would begin its fragment, so both have to be
    // escaped: `My Games #1` becomes `My%20Games%20%231`.
    const fs::path copy = home.Path("My Games #1/Tuvo/assets");
    fs::create_directories(copy / "TuvoCore");
    fs::copy(fs::path(original) / "ContentServer", copy / "ContentServer", fs::copy_options::recursive);
    fs::copy(fs::path(original) / "TuvoCore/default_portfolio.json", copy / "TuvoCore/default_portfolio.json");
    Engine::Resources::SetRoot(copy.string());
    // Drops what was loaded from the former root, so that the copy is really read.
    Engine::Resources::ClearCache();
    MakeSettings("");
    MakeFileManager();
    manager = Engine::GameObject::Create("MoreGames")->AddComponent<MoreGamesManager>();
    const bool completed = StartCompleted();
    // Asked for while the root still points at the copy; after the reset it would name the
    // original folder.
    const std::string folderUrl = TuvoCore::ContentServer::EmbeddedFolderUrl();
    Engine::Resources::SetRoot(original);
    Engine::Resources::ClearCache();
    ASSERT_TRUE(completed);
    EXPECT_NE(folderUrl.find("/My%20Games%20%231/Tuvo/"), std::string::npos) << folderUrl;
    EXPECT_EQ(CatalogueIds(), kPackagedOrder);
    EXPECT_EQ(manager->downloadFailCount, 0);
}

// The trickling banner must run into a web limit and then count as a plain failure: A is shown,
// and B waits for the next resume. The limits are shortened before the start, so the first build
// already runs under them.
TEST_F(MoreGamesTest, ATricklingServerEndsTheBuildAndTheNextResumeTriesAgain) {
    ShortenWebLimits();
    Publish({{"A"}, {"B"}});
    server.Route(PathOf("B", "banners"), Trickle());
    Start();
    ASSERT_TRUE(StartCompleted()) << "the trickling banner held the build";
    EXPECT_FALSE(manager->downloadInProgress);
    EXPECT_EQ(CatalogueIds(), std::vector<std::string>{"A"});
    EXPECT_EQ(manager->downloadFailCount, 1);
    server.Route(PathOf("B", "banners"), Png(8, 3));
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    MoreGamesManager* m = manager;
    ASSERT_TRUE(StepUntil([m] { return !m->downloadInProgress; }));
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(MoreGamesTest, TheContentServerDownGivesThePackagedCatalogueAndAResumeAsksAgain) {
    // The last argument makes the first request fail, so the first build ends with the packaged
    // games. The resume follows without a wait: a failed answer is not subject to the refresh
    // interval that a good one has to outlive before it is asked for again.
    Publish({{"Z"}}, Json::array(), 1);
    Start();
    ASSERT_TRUE(StartCompleted());
    EXPECT_EQ(CatalogueIds(), kPackagedOrder) << "the first answer was a 503";
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    MoreGamesManager* m = manager;
    ASSERT_TRUE(StepUntil([m] { return !m->downloadInProgress; }));
    EXPECT_FALSE(manager->UsesPackagedPortfolio());
    EXPECT_EQ(CatalogueIds(), std::vector<std::string>{"Z"}) << "the server's answer replaces the stand-in";
}

// A build that ends half-way, stopped or with its object switched off, does not keep the
// catalogue busy: the next build runs to the end.
TEST_F(MoreGamesTest, ABuildEndedHalfWayLeavesTheCatalogueFreeForTheNextOne) {
    struct Case {
        const char* name;
        void (*end)(MoreGamesManager*);
    };
    const Case cases[] = {
        {"stopped", [](MoreGamesManager* m) { m->StopAllCoroutines(); }},
        {"object switched off and on",
         [](MoreGamesManager* m) {
             m->gameObject()->SetActive(false);
             m->gameObject()->SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        Engine::Runtime::Boot({{"Empty", [](Engine::Scene&) {}}});
        auto stalled = Text("");
        // The portfolio does not arrive, which keeps the build waiting at its first request until
        // the case cuts it off.
        stalled.stall = true;
        server.Route("/content/TuvoPortfolioV2.json", stalled);
        Start();
        Engine::Runtime::Step();
        ASSERT_TRUE(manager->downloadInProgress) << "the portfolio is still on its way";
        c.end(manager);
        // Checked with no frame in between: ending the coroutine must itself clear the flag, as no
        // later step of that build will run to do it.
        ASSERT_FALSE(manager->downloadInProgress);

        Publish({{"A"}, {"B"}});
        manager->StartCoroutine(manager->DownloadMoreGames());
        // StartCoroutine has already run the build to its first wait, so the flag is up before
        // another frame. This also keeps the wait below from succeeding at once.
        EXPECT_TRUE(manager->downloadInProgress);
        MoreGamesManager* m = manager;
        ASSERT_TRUE(StepUntil([m] { return !m->downloadInProgress; }));
        EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"A", "B"}));
    }
}

// After a good answer a resume asks again only once the answer is old; games it then no
// longer lists go, new ones come.
TEST_F(MoreGamesTest, AResumeRefreshesAnOldPortfolioAndWithdrawnGamesGo) {
    Publish({{"A"}, {"B"}});
    Start();
    ASSERT_TRUE(StartCompleted());
    ASSERT_EQ(CatalogueIds(), (std::vector<std::string>{"A", "B"}));
    Publish({{"B"}, {"C"}});
    MoreGamesManager* m = manager;
    // Steps until no build is running, which is at once when the resume started none. Hence the
    // extra frames after the first call, in which a late request would show in the count.
    auto resume = [m] {
        Engine::Application::NotifyPause(true);
        Engine::Application::NotifyPause(false);
        return StepUntil([m] { return !m->downloadInProgress; });
    };
    const int requests = server.RequestCount();
    ASSERT_TRUE(resume());
    Engine::Runtime::StepFrames(3);
    EXPECT_EQ(server.RequestCount(), requests) << "a fresh answer is not asked for again";
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"A", "B"}));

    // At 60 frames a second this is one frame past the refresh interval, so the answer now counts
    // as old.
    Engine::Runtime::StepFrames(int(MoreGamesManager::kRefreshIntervalSeconds * 60) + 1);
    ASSERT_TRUE(resume());
    Engine::Runtime::StepFrames(3);
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"B", "C"}));
    // The refreshed answer is new again, so one more resume must send nothing.
    const int afterRefresh = server.RequestCount();
    ASSERT_TRUE(resume());
    EXPECT_EQ(server.RequestCount(), afterRefresh);
}

}  // namespace

namespace {

// No case handles the value 3, so both games are passed over with a message each. The build still
// completes, but with an empty catalogue that does not report itself ready.
TEST_F(MoreGamesTest, AnUnknownStoreKindTakesNoGame) {
    Publish({{"A"}, {"B"}});
    Start(static_cast<Store>(3));
    ASSERT_TRUE(StartCompleted());
    EXPECT_TRUE(CatalogueIds().empty());
    EXPECT_FALSE(manager->IsReady());
    int logged = 0;
    for (const auto& entry : Log::Captured()) logged += entry.message == "No case found for 3";
    EXPECT_EQ(logged, 2) << "once per game";
}

}  // namespace
