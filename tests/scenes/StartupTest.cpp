/*
 * Runs the game's start-up against the engine and checks what is alive afterwards. Scenes are
 * built by plain functions, passed as a list to Runtime::Boot and stepped frame by frame; the
 * tests then count components, read the service singletons and search the captured log. One test
 * boots the real scene list once per platform. The others boot small made-up scenes whose Loaders
 * are filled from MarkedRecords, so a value found in a service can be traced back to the record it
 * came from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "core/AudioSimultaneousConfigCollection.h"
#include "core/ScreenLoader.h"
#include "core/SettingsManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "localization/LocalizationManager.h"
#include "scenes/SceneBuilders.h"
#include "server/FileManager.h"
#include "server/MoreGamesManager.h"
#include "startup/GameSettingsValues.h"
#include "startup/Loader.h"
#include "startup/ServiceTemplates.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"
#include "windows/WindowManager.h"

using namespace Engine;
using namespace TuvoCore;

namespace {

// Every live component of type T in every loaded scene, the persistent set included.
template <typename T>
int CountLive() {
    int n = 0;
    for (Scene* scene : SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (T* c : root->GetComponentsInChildren<T>(true)) n += !c->gameObject()->destroyRequested();
    // An object whose destruction was requested may still hang in the tree, so it is left out: one
    // kept service plus one rejected duplicate counts as 1.
    return n;
}

// Pairs a CountLive instantiation with a printable name, so services of unrelated types fit in one
// table and a failed count says which one it was.
struct ServiceCount {
    const char* name;
    std::function<int()> count;
};

// MoreGamesManager is absent because its expected count depends on the platform; the platform test
// checks it separately.
const std::vector<ServiceCount> kCommonServices = {
    {"SettingsManager", CountLive<SettingsManager>}, {"FileManager", CountLive<FileManager>},
    {"BackgroundMusic", CountLive<BackgroundMusic>}, {"LocalizationManager", CountLive<LocalizationManager>},
    {"ScreenLoader", CountLive<ScreenLoader>},       {"SoundManager", CountLive<SoundManager>},
    {"WindowManager", CountLive<WindowManager>},
};

class StartupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The identity comes before the preferences are reloaded and emptied, so both calls work
        // under the test's own name rather than the one set before.
        AppPaths::SetIdentity("Tuvo Test", "Startup Test");
        PlayerPrefs::Reload();
        PlayerPrefs::DeleteAll();
        Screen::SetSize(720, 1280);
        Log::SetQuiet(true);
        // Log::Contains is used to prove that messages are absent as well as present, so records
        // from an earlier test must not linger.
        Log::ClearCaptured();
    }
    void TearDown() override {
        // The engine goes down first, while the test identity and the quiet log still apply; only
        // then are both put back.
        EngineFixture::TearDown();
        AppPaths::SetIdentity("", "");
        Log::SetQuiet(false);
    }
    static int ActiveIndex() { return SceneManager::GetActiveScene()->buildIndex(); }
    static void ExpectEachServiceOnce() {
        for (const auto& service : kCommonServices) EXPECT_EQ(service.count(), 1) << service.name;
    }
};

// Records that carry one row in every table, so each hand-over can be seen at its receiver.
struct MarkedRecords {
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    std::shared_ptr<GameExtraSettings> extra = std::make_shared<GameExtraSettings>();
    std::shared_ptr<GameLocalizationFontsSettings> fonts = std::make_shared<GameLocalizationFontsSettings>();
    // Counts runs of the "Extra" factory, not living objects, so a repeated creation shows even if
    // the object were gone again.
    int persistentMade = 0;

    MarkedRecords() {
        settings->androidIdentifier = "com.test.marked";
        extra->windows.Add("TestWindow",
                           Prefab("TestWindow", [](GameObject* p) { return GameObject::Create("TestWindow", p); }));
        extra->nameBackScene.Add("Later", {"AndroidDialog", false});
        extra->audioEvents.Add("TestEvent", std::make_shared<AudioSimultaneousConfigCollection>());
        fonts->localizationFonts->push_back({LocalizationManager::FontType::Hebrew, nullptr, FontStyle::Bold});
        extra->localizationSettings.localizationFontsSettings = fonts;
        // The factory captures this, as does the builder in SceneWithLoader, so the records must
        // stay at their address for as long as scenes can be built from them.
        extra->persistentObjects.push_back(Prefab("Extra", [this](GameObject* p) {
            ++persistentMade;
            auto* go = GameObject::Create("Extra", p);
            DontDestroyOnLoad(go);
            return go;
        }));
    }
    // Entries made from one MarkedRecords share the same settings and extra pointers, so two such
    // scenes offer identical rows to the services.
    SceneEntry SceneWithLoader(const std::string& name) {
        return {name, [this](Scene&) {
                    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
                    ServiceTemplates::FillLoader(*loader, settings, extra);
                }};
    }
};

const SceneEntry kEmpty0{"Empty0", [](Scene&) {}};
const SceneEntry kEmpty1{"Empty1", [](Scene&) {}};

// Each platform takes its own path through the start: Android (and the desktop) adds the
// more-games catalogue, iOS does without it.
struct PlatformCase {
    RuntimePlatform platform;
    // Expected number of live MoreGamesManager components, 1 or 0; with 0, instance() must be
    // empty too.
    int moreGames;
};

class StartupPlatformTest : public StartupTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(StartupPlatformTest, TheGameStartEndsInTheSplashWithEveryServiceOnce) {
    Application::SetPlatform(GetParam().platform);
    // Switched on beforehand so that finding it off at the end proves the start-up did it,
    // whatever the default is.
    Application::SetMultiTouchEnabled(true);
    SceneBuilders::RegisterScenes();
    Runtime::Boot(SceneBuilders::BuildList());
    // Leaving build index 0 is the sign that the first scene has finished; the limit turns a start
    // that hangs into a failure.
    ASSERT_TRUE(Runtime::RunUntil([] { return ActiveIndex() != 0; }, 5));
    Runtime::StepFrames(2);
    EXPECT_EQ(ActiveIndex(), 1);
    ExpectEachServiceOnce();
    EXPECT_EQ(CountLive<MoreGamesManager>(), GetParam().moreGames);
    EXPECT_EQ(static_cast<bool>(MoreGamesManager::instance()), GetParam().moreGames == 1);
    EXPECT_EQ(CountLive<Loader>(), 0) << "the start-up object ends with the first scene";
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::sleepTimeout(), -1);
    EXPECT_FALSE(Application::multiTouchEnabled());
    EXPECT_EQ(SettingsManager::instance()->MainSettings().androidIdentifier, "com.tuvo.dressup");
}

INSTANTIATE_TEST_SUITE_P(Platforms, StartupPlatformTest,
                         ::testing::Values(PlatformCase{RuntimePlatform::Android, 1},
                                           PlatformCase{RuntimePlatform::LinuxPlayer, 1},
                                           PlatformCase{RuntimePlatform::IPhonePlayer, 0}),
                         [](const auto& info) {
                             const RuntimePlatform p = info.param.platform;
                             // Test name suffixes must be unique, and any platform not named here
                             // falls through to "Linux", so a further case needs its own branch.
                             return std::string(p == RuntimePlatform::Android        ? "Android"
                                                : p == RuntimePlatform::IPhonePlayer ? "IPhone"
                                                                                     : "Linux");
                         });

TEST_F(StartupTest, ALoaderInALaterSceneOnlyFillsIn) {
    MarkedRecords records;
    Runtime::Boot({kEmpty0, records.SceneWithLoader("Later"), kEmpty1});
    // One service made by hand before; the Loader must keep it and make the rest.
    auto* own = GameObject::Create("OwnScreenLoader")->AddComponent<ScreenLoader>();
    // "Later" has build index 1 and Empty1 has index 2. Still being at 1 after ten frames shows
    // that a Loader outside the first scene does not move the game on.
    SceneManager::LoadSceneNow(1);
    Runtime::StepFrames(10);
    EXPECT_EQ(ActiveIndex(), 1);
    ExpectEachServiceOnce();
    // A count of one would also hold if the Loader had replaced the component, so the pointer
    // itself is compared.
    EXPECT_EQ(ScreenLoader::instance().get(), own);
    EXPECT_EQ(records.persistentMade, 1);
}

TEST_F(StartupTest, ASecondSettingsHolderWarnsAndChangesNothing) {
    MarkedRecords records;
    Runtime::Boot({records.SceneWithLoader("Start"), kEmpty1});
    Runtime::StepFrames(3);
    SettingsManager* first = SettingsManager::instance().get();
    ASSERT_TRUE(first);
    auto other = std::make_shared<GameSettings>();
    // Differs from the "com.test.marked" of the records, so settings taken over from the second
    // holder would show in the identifier checked below.
    other->androidIdentifier = "com.test.other";
    Instantiate(ServiceTemplates::SettingsManager(other, std::make_shared<GameExtraSettings>()));
    Runtime::Step();
    EXPECT_TRUE(Log::Contains("a previously awakened SettingsManager exists", LogLevel::Warning));
    EXPECT_EQ(SettingsManager::instance().get(), first);
    EXPECT_EQ(SettingsManager::instance()->MainSettings().androidIdentifier, "com.test.marked");
    EXPECT_EQ(CountLive<SettingsManager>(), 1);
}

TEST_F(StartupTest, TheTablesAreHandedOverOnceToServicesThatExist) {
    MarkedRecords records;
    // A second Loader in the next scene must not hand anything over again.
    Runtime::Boot({records.SceneWithLoader("Start"), records.SceneWithLoader("Later")});
    // The Loader in "Start", at index 0, leads on to "Later" at index 1, so both Loaders have run
    // by the time the tables are read.
    Runtime::StepFrames(10);
    ASSERT_EQ(ActiveIndex(), 1);
    ASSERT_TRUE(WindowManager::instance());
    EXPECT_EQ(WindowManager::instance()->windowTable().Count(), 1u);
    EXPECT_TRUE(WindowManager::instance()->windowTable().Find("TestWindow"));
    ASSERT_EQ(WindowManager::instance()->backSceneTable().Count(), 1u);
    EXPECT_EQ(WindowManager::instance()->backSceneTable().Find("Later")->backScene, "AndroidDialog");
    EXPECT_EQ(LocalizationManager::instance()->localizationFonts(), records.fonts->localizationFonts)
        << "the font list is shared, not copied";
    SoundManager::instance()->PlayEvent("TestEvent");
    EXPECT_FALSE(Log::Contains("The eventName [TestEvent] was not found!"));
    EXPECT_FALSE(Log::Contains("already been added"));
    // Unlike the tables, these objects are made per Loader: one from "Start" and one from "Later"
    // give 2.
    EXPECT_EQ(records.persistentMade, 2) << "each Loader makes the persistent objects once";
}

}  // namespace
