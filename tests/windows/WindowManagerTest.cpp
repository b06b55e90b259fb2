/*
 * Tests the popup canvas: how windows are opened by name from a table of templates, where they are
 * placed among the standing popups, which events and sounds they cause, and what the back key
 * does. The key is ignored while it is switched off or a screen change runs. Otherwise it goes to
 * the front popup, where the banner comes before the gate and the gate before ordinary windows.
 * With no popup open, a pushed hook is asked before the back-scene entry of the active scene.
 * Boot() has to come before windows are added, since the table belongs to the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/ScreenLoader.h"
#include "engine/app/EngineContext.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "windows/BackKeyHandlers.h"
#include "windows/PopupLayerFixture.h"

using TuvoCore::Window;
using TuvoCore::WindowManager;

TEST_F(PopupLayerTest, OpeningAnUnknownNameLogsItAndOpensNothing) {
    Boot();
    EXPECT_EQ(manager()->OpenWindow("Nowhere"), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("No window found with name Nowhere", Engine::LogLevel::Error));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(PopupLayerTest, AnEntryWithoutTemplateLogsItAndOpensNothing) {
    Boot();
    TuvoCore::WindowTemplateTable table;
    // An empty prefab still registers the name, so the lookup succeeds and the failure comes
    // later, with a different message from that for an unknown name.
    table.Add("Broken", Engine::Prefab());
    manager()->AddWindows(table);
    EXPECT_EQ(manager()->OpenWindow("Broken"), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("Window is null for name Broken", Engine::LogLevel::Error));
}

TEST_F(PopupLayerTest, OpeningTwiceGivesOneWindowAndTheSecondCallIsSilent) {
    Boot();
    AddWindows({"RateUs"});
    Window* first = manager()->OpenWindow("RateUs");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Count("window_open"), 1);
    // The second call returns null, not the window already open, so a caller cannot use the result
    // to reach it.
    EXPECT_EQ(manager()->OpenWindow("RateUs"), nullptr);
    EXPECT_EQ(Count("window_open"), 1);
    Frames(1);
    int copies = 0;
    for (const auto& name : ChildNames()) copies += name == "RateUs" ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

TEST_F(PopupLayerTest, TheCopyIsNamedLikeTheTemplateAndSitsJustBelowTheGate) {
    Boot();
    AddWindows({"Categories", "RateUs"});
    manager()->OpenWindow("RateUs");
    manager()->OpenWindow("Categories");
    // Windows follow the order of opening, not of the table: Categories was added first but opened
    // second. Both come before the three standing popups, so those are drawn on top.
    EXPECT_EQ(ChildNames(),
              (std::vector<std::string>{"RateUs", "Categories", "ParentalControl", "Notification", "ExitDialog"}));
}

TEST_F(PopupLayerTest, AWindowOpenedWhileTheGateIsUpIsDrawnBelowIt) {
    Boot();
    AddWindows({"ForParents"});
    RaiseGate();
    manager()->OpenWindow("ForParents");
    const int window = OpenChild("ForParents")->GetSiblingIndex();
    EXPECT_LT(window, gate()->gameObject()->GetSiblingIndex());
    // Opening a window under the gate does not make it the active one, so the gate keeps the back
    // key.
    EXPECT_EQ(manager()->GetActiveWindow(), gate());
}

TEST_F(PopupLayerTest, OpenAndCloseEventsCarryTheWindowAndTheDefaultCloseSoundIsKept) {
    Boot();
    AddWindows({"Message"});
    std::vector<Window*> opened, closing;
    auto openToken = Window::OnWindowOpenEvent().Add([&](Window* w) { opened.push_back(w); });
    auto closeToken = Window::OnWindowCloseEvent().Add([&](Window* w) { closing.push_back(w); });
    Window* window = manager()->OpenWindow("Message");
    // The event is raised inside OpenWindow, before any frame runs, and carries the same pointer
    // the caller gets back.
    EXPECT_EQ(opened, std::vector<Window*>{window});
    window->CloseWindow();
    EXPECT_EQ(closing, std::vector<Window*>{window});
    EXPECT_EQ(window->closeWindowSoundName, kDefaultClose);
    EXPECT_EQ(Count(kDefaultClose), 1);
    // Both listeners refer to local vectors and must be removed before the test returns.
    Window::OnWindowOpenEvent().Remove(openToken);
    Window::OnWindowCloseEvent().Remove(closeToken);
    Frames(1);
    EXPECT_EQ(OpenChild("Message"), nullptr);
}

TEST_F(PopupLayerTest, AWindowWithItsOwnCloseSoundPlaysThatOne) {
    Boot();
    TuvoCore::WindowTemplateTable table;
    table.Add("SignIn", PlainTemplate("SignIn", "", "gate_hide"));
    manager()->AddWindows(table);
    manager()->OpenWindow("SignIn")->CloseWindow();
    // The window's own sound replaces the default close sound; the two are not played together.
    EXPECT_EQ(sounds, std::vector<std::string>{"gate_hide"});
}

TEST_F(PopupLayerTest, ATemplateThatRefusesOpensNothingAndSaysNothing) {
    Boot();
    AddWindows({"MoreGames"});
    bool mayOpen = false;
    // The rule is asked at each OpenWindow call, so changing `mayOpen` between the calls is enough
    // to let the window open.
    Window::SetOpenRule("MoreGames", [&] { return mayOpen; });
    EXPECT_EQ(manager()->OpenWindow("MoreGames"), nullptr);
    EXPECT_TRUE(sounds.empty());
    mayOpen = true;
    EXPECT_NE(manager()->OpenWindow("MoreGames"), nullptr);
}

TEST_F(PopupLayerTest, ADuplicateNameFailsAndKeepsTheEntriesBeforeIt) {
    Boot();
    AddWindows({"Categories"});
    TuvoCore::WindowTemplateTable more;
    more.Add("RateUs", PlainTemplate("RateUs"));
    more.Add("Categories", PlainTemplate("Categories"));
    more.Add("Message", PlainTemplate("Message"));
    // Entries are added in order up to the first duplicate, and nothing is rolled back: RateUs
    // goes in, Categories fails, and Message is never reached.
    manager()->AddWindows(more);
    EXPECT_TRUE(Engine::Log::Contains("An item with the same key has already been added. Key: Categories",
                                      Engine::LogLevel::Error));
    EXPECT_TRUE(manager()->windows.ContainsKey("RateUs"));
    EXPECT_FALSE(manager()->windows.ContainsKey("Message"));
    TuvoCore::BackKeyTable scenes;
    scenes.Add("Home", {"AndroidDialog", false});
    manager()->AddNameBackScene(scenes);
    // Adding the same table again hits the same kind of error: Home is logged as a duplicate and
    // the count stays at 1.
    manager()->AddNameBackScene(scenes);
    EXPECT_EQ(manager()->nameBackScene.Count(), 1u);
    EXPECT_TRUE(Engine::Log::Contains("Key: Home", Engine::LogLevel::Error));
}

struct ScalerCase {
    int width, height;
    Engine::Vector2 reference;
    float match;
};

class PopupCanvasScaler : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(PopupCanvasScaler, FollowsTheScreenShapeAtCreation) {
    Engine::EngineContext context(TuvoCore::GameSession::AddTo);
    // The size must be set before the canvas is created, because the scaler picks its settings at
    // that moment.
    Engine::Screen::SetSize(GetParam().width, GetParam().height);
    auto* object = Engine::Instantiate(WindowManagerTemplate::Template(), nullptr);
    auto* scaler = object->GetComponent<Engine::CanvasScaler>();
    EXPECT_EQ(scaler->uiScaleMode, Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution.x, GetParam().reference.x);
    EXPECT_EQ(scaler->referenceResolution.y, GetParam().reference.y);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, GetParam().match);
}

// Landscape needs a width strictly greater than the height: 1001x1000 gets the wide reference and
// match 0.95, while the square 1000x1000 is treated as portrait with 0.05.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PopupCanvasScaler,
    ::testing::Values(ScalerCase{1920, 1080, {2048, 945}, 0.95f}, ScalerCase{1001, 1000, {2048, 945}, 0.95f},
                      ScalerCase{1000, 1000, {945, 2048}, 0.05f}, ScalerCase{1080, 1920, {945, 2048}, 0.05f}),
    [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

TEST_F(PopupLayerTest, ASecondManagerGoesAndTheFirstStaysInstance) {
    Boot();
    WindowManager* first = manager();
    // Held by Ref because the extra manager destroys itself within a frame, and the instance must
    // still be the first one.
    Engine::Ref<Engine::GameObject> second = Engine::Instantiate(WindowManagerTemplate::Template(), nullptr);
    Frames(1);
    EXPECT_EQ(manager(), first);
    EXPECT_FALSE(second);
}

TEST_F(PopupLayerTest, TheFrontPopupIsTheFirstOpenWindowInTableOrder) {
    Boot();
    AddWindows({"ForParents", "PrivacyPolicy"});
    EXPECT_EQ(manager()->GetActiveWindow(), nullptr);
    Window* privacy = manager()->OpenWindow("PrivacyPolicy");
    Window* parents = manager()->OpenWindow("ForParents");
    EXPECT_EQ(manager()->GetActiveWindow(), parents);
    BackKey();
    EXPECT_EQ(OpenChild("ForParents"), nullptr);
    EXPECT_EQ(OpenChild("PrivacyPolicy"), privacy->gameObject());
}

// What the back key does with each kind of front popup, one row each.
enum class Front { TwoWindows, GateOverWindow, BannerOverGate, Stranger };

struct BackCase {
    const char* title;
    Front front;
    std::vector<std::string> openAfter;  // direct children of the canvas after the key
    bool gateUpAfter;
    // Means up and not closing; a banner on its way out counts as down.
    bool bannerUpAfter;
    std::vector<std::string> soundsOfTheKey;
};

class BackKeyOnPopups : public PopupLayerTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyOnPopups, ClosesOnlyTheFrontOne) {
    Boot();
    AddWindows({"ForParents", "RateUs"});
    const BackCase& c = GetParam();
    switch (c.front) {
        case Front::TwoWindows:
            manager()->OpenWindow("RateUs");
            manager()->OpenWindow("ForParents");
            break;
        case Front::GateOverWindow:
            manager()->OpenWindow("RateUs");
            RaiseGate();
            break;
        case Front::BannerOverGate:
            RaiseGate();
            manager()->OpenNotification("Saved!");
            break;
        case Front::Stranger:
            // Something that is no window under a window's name.
            Engine::GameObject::Create("RateUs", canvas())->SetSiblingIndex(0);
            break;
    }
    Frames(1);
    // Drops the sounds made while the popups were raised, so the comparison below sees only those
    // of the key.
    sounds.clear();
    BackKey();
    std::vector<std::string> open;
    // The three standing popups are children of the canvas in every row, so they are left out and
    // only opened windows, or the stranger, are compared.
    for (const auto& name : ChildNames())
        if (name != "ParentalControl" && name != "Notification" && name != "ExitDialog") open.push_back(name);
    EXPECT_EQ(open, c.openAfter);
    EXPECT_EQ(gate()->IsShown(), c.gateUpAfter);
    // The banner object stays active during its close animation, so activeSelf alone would report
    // a dismissed banner as still up.
    EXPECT_EQ(manager()->notification->activeSelf() &&
                  !manager()->notification->GetComponent<TuvoCore::TuvoNotification>()->IsClosing(),
              c.bannerUpAfter);
    EXPECT_EQ(sounds, c.soundsOfTheKey);
    // Taking the gate down with the back key must not count as a right answer.
    EXPECT_EQ(guardedRuns, 0);
    EXPECT_EQ(Engine::Log::Contains("No case found for a window RectTransform", Engine::LogLevel::Error),
              c.front == Front::Stranger);
}

// In the banner row the gate stays up and the key makes no sound. In the stranger row the object
// is left in place and the key only causes a logged error.
INSTANTIATE_TEST_SUITE_P(
    Popups, BackKeyOnPopups,
    ::testing::Values(BackCase{"TableOrderNotRecency", Front::TwoWindows, {"RateUs"}, false, false, {"window_close"}},
                      BackCase{"GateBeforeWindow", Front::GateOverWindow, {"RateUs"}, false, false, {"gate_hide"}},
                      BackCase{"BannerBeforeGate", Front::BannerOverGate, {}, true, false, {}},
                      BackCase{"UnknownKind", Front::Stranger, {"RateUs"}, false, false, {}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(PopupLayerTest, TheBackKeyIsIgnoredWhileSwitchedOffOrWhileAScreenChangeRuns) {
    Boot();
    AddWindows({"RateUs"});
    manager()->OpenWindow("RateUs");
    manager()->isBackButtonEnable = false;
    BackKey();
    EXPECT_NE(OpenChild("RateUs"), nullptr);
    manager()->isBackButtonEnable = true;
    Engine::GameObject::Create("ScreenLoader")->AddComponent<TuvoCore::ScreenLoader>();
    TuvoCore::ScreenLoader::instance()->MoveToScene("CharacterSelect", TuvoCore::ScreenTransitionDirection::Right, 0.5f,
                                                    TuvoCore::ScreenTransition::Slide);
    // Makes sure the change is really under way; otherwise the key press below would not test the
    // block.
    ASSERT_TRUE(TuvoCore::ScreenLoader::instance()->IsLoadingScreen());
    BackKey();
    EXPECT_NE(OpenChild("RateUs"), nullptr);
    // The limit of 120 makes a screen change that never ends fail here instead of hanging the
    // test.
    ASSERT_TRUE(Engine::Runtime::RunUntil([] { return !TuvoCore::ScreenLoader::instance()->IsLoadingScreen(); }, 120));
    BackKey();
    EXPECT_EQ(OpenChild("RateUs"), nullptr);
}

TEST_F(PopupLayerTest, TheGameHookIsAskedBeforeTheBackSceneTable) {
    Boot();
    TuvoCore::BackKeyTable scenes;
    scenes.Add("Home", {"CharacterSelect", false});
    manager()->AddNameBackScene(scenes);
    int asked = 0;
    // `++asked == 1` is true only on the first call, so the hook takes the first key and declines
    // the second. The handle needs a name, because releasing it removes the hook.
    const TuvoCore::BackKeyHandlers::Handle hook = TuvoCore::BackKeyHandlers::Push([&] { return ++asked == 1; });
    BackKey();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Home");
    BackKey();  // the hook declines this time
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "CharacterSelect");
}

// What the back key does with no popup open, by the active scene's entry.
struct SceneCase {
    const char* title;
    // False registers no table at all, and `entry` is then unused.
    bool hasEntry;
    TuvoCore::BackSceneLoadConfig entry;
    const char* sceneAfter;
    // Whether the screen loader is busy right after the key, before any waiting.
    bool slides;
    size_t dialogsShown;
};

class BackKeyOnScenes : public PopupLayerTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    // The loader is created for every row, since the test asks its instance even where nothing
    // slides.
    void MakeServices() override {
        PopupLayerTest::MakeServices();
        Engine::GameObject::Create("ScreenLoader")->AddComponent<TuvoCore::ScreenLoader>();
    }
};

TEST_P(BackKeyOnScenes, FollowsTheEntryOfTheActiveScene) {
    // The first name is the scene the test starts in, the one the back-key entry is registered
    // for.
    Boot({"Play", "CharacterSelect", "AndroidDialog"});
    const SceneCase& c = GetParam();
    if (c.hasEntry) {
        TuvoCore::BackKeyTable scenes;
        scenes.Add("Play", c.entry);
        manager()->AddNameBackScene(scenes);
    }
    BackKey();
    EXPECT_EQ(TuvoCore::ScreenLoader::instance()->IsLoadingScreen(), c.slides);
    EXPECT_EQ(Engine::SystemDialog::Shown().size(), c.dialogsShown);
    // Returns at once in the rows that do not slide. The result is not checked, because a change
    // that failed to finish shows up in the scene name below.
    Engine::Runtime::RunUntil([] { return !TuvoCore::ScreenLoader::instance()->IsLoadingScreen(); }, 120);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), c.sceneAfter);
}

// AndroidDialog is among the scenes given to Boot, yet its entry shows a system dialog and leaves
// Play active. The flag in the other entries chooses between a slide through the loader and a
// plain load that never makes it busy.
INSTANTIATE_TEST_SUITE_P(
    Entries, BackKeyOnScenes,
    ::testing::Values(SceneCase{"NoEntryDoesNothing", false, {}, "Play", false, 0},
                      SceneCase{"ExitDialogNotAScene", true, {"AndroidDialog", false}, "Play", false, 1},
                      SceneCase{"SlideBack", true, {"CharacterSelect", true}, "CharacterSelect", true, 0},
                      SceneCase{"PlainLoad", true, {"CharacterSelect", false}, "CharacterSelect", false, 0}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(PopupLayerTest, TheSlideBackComesInFromTheLeft) {
    Boot({"Play", "CharacterSelect"});
    Engine::GameObject::Create("ScreenLoader")->AddComponent<TuvoCore::ScreenLoader>();
    TuvoCore::BackKeyTable scenes;
    scenes.Add("Play", {"CharacterSelect", true});
    manager()->AddNameBackScene(scenes);
    BackKey();
    // The incoming canvas does not exist right after the key, so the test waits for it, at most 30
    // frames, before reading its panel.
    ASSERT_TRUE(
        Engine::Runtime::RunUntil([] { return TuvoCore::ScreenLoader::instance()->nextCanvas.get() != nullptr; }, 30));
    Engine::GameObject* panel = TuvoCore::ScreenLoader::instance()->nextCanvas->gameObject()->GetChild(0);
    // Early in the slide the panel is still off centre; a negative x puts it on the left.
    EXPECT_LT(panel->transform()->localPosition().x, 0.f);
}
