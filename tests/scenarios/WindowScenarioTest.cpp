/*
 * Runs the game without a display and checks its windows and screen changes: the category window,
 * dressing by drag, the back key, the parental gate and the music on the home screen. A test boots
 * into a scene, sends pointer or back-key input through the fixture, steps frames so the game can
 * react, then reads the state from the game's singletons and the active scene. Sounds are
 * collected by a listener for the length of a test, so a test clears the list just before the
 * action whose clips it counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "core/ScreenLoader.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/os/SystemDialog.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "localization/LocalizationManager.h"
#include "play/items/ItemsInPlay.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/Categories.h"
#include "play/strip/ThumbnailItem.h"
#include "scenes/SceneBuilders.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/ArtCatalog.h"
#include "tables/GameIdentity.h"
#include "windows/AndroidDialog.h"
#include "windows/ExitDialog.h"
#include "windows/ParentalControl.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

// The whole game booted headless through its real start scene (so the popup layer is the
// one the game ships), then sent straight to a scene. Pointer helpers take world positions.
class WindowScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        // The script and the list of shown dialogs are static and outlive a test, so what an
        // earlier one left must go; the parental gate test expects the list to be empty.
        Engine::SystemDialog::ClearScript();
        Engine::SystemDialog::ClearShown();
        // The listener captures `this`. Its token is kept so that TearDown can remove it before
        // the fixture is destroyed; otherwise the next sound would write into a dead object.
        soundToken_ = TuvoCore::SoundManager::playCalled().Add(
            [this](const std::string& clip, float, float, int32_t, bool) { sounds.push_back(clip); });
    }
    void TearDown() override {
        TuvoCore::SoundManager::playCalled().Remove(soundToken_);
        Engine::SystemDialog::ClearScript();
        Engine::AppPaths::SetIdentity("", "");
    }

    // ASSERT macros return from the function they stand in, which is why the helpers using them
    // return void.
    void OpenScene(const std::string& scene) { ASSERT_TRUE(GameScenario::BootInto(app, scene)); }
    void OpenPlay() {
        OpenScene("Play");
        ASSERT_NE(play(), nullptr);
        Wait(0.2);
    }

    GamePlayManager* play() const { return GamePlayManager::instance().get(); }
    TuvoCore::WindowManager* windows() const { return TuvoCore::WindowManager::instance().get(); }
    // Finds the open category window, or null. A closed window may stay among the children until
    // it is really destroyed, so one already marked for destruction is passed over; tests can then
    // expect null right after a close.
    Categories* categoryWindow() const {
        for (const auto& child : windows()->gameObject()->children())
            if (child->name == "Categories" && !child->destroyRequested()) return child->GetComponent<Categories>();
        return nullptr;
    }
    // The window's first child holds the tiles in category order, and the first child of a tile
    // carries the icon picture. There is no null check, so the window must be open.
    Engine::GameObject* icon(int i) const { return categoryWindow()->window->GetChild(0)->GetChild(i)->GetChild(0); }
    std::string iconName(int i) const {
        auto* image = icon(i)->GetComponent<Engine::Image>();
        return image->sprite ? image->sprite->name() : "";
    }
    std::vector<std::string> iconNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < ArtCatalog::kCategoryCount; ++i) names.push_back(iconName(i));
        return names;
    }

    // Pointer input counts y from the top while world positions count it from the bottom, hence
    // the flip: on a screen 960 high, world y 100 is pressed at 860. Press and release get a frame
    // each.
    void Tap(Engine::GameObject* target) {
        const Engine::Vector3 p = target->transform()->position();
        app.Press(p.x, app.height() - p.y);
        app.Step();
        app.Release(p.x, app.height() - p.y);
        app.Step();
    }
    // Opens the category window with the play screen's own button and lets it pop in.
    void OpenCategoryWindow() {
        Tap(play()->categoryButton->gameObject());
        ASSERT_NE(categoryWindow(), nullptr);
        // Gives the pop-in animation time to end, so that sizes and icon positions are read at
        // rest.
        Wait(0.6);
    }
    // Turns seconds into frames at 60 a second, rounding up: 0.33 s is 19.8 frames, and 19.8 +
    // 0.999 cut to a whole number gives 20. A whole result such as 0.2 s stays at 12.
    void Wait(double seconds) { app.Step(static_cast<int>(seconds * 60.0 + 0.999)); }
    int Count(const std::string& clip) const {
        int n = 0;
        for (const auto& s : sounds) n += s == clip ? 1 : 0;
        return n;
    }

    // Declared before the app, so the temporary home exists when the app is built and is removed
    // only after the app is gone.
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
    std::vector<std::string> sounds;

private:
    Engine::EventToken soundToken_ = 0;
};

namespace {
// Names the whole row with one icon highlighted, so a comparison also fails when a second icon is
// lit or the order differs.
std::vector<std::string> ExpectedIcons(int highlighted) {
    std::vector<std::string> names;
    for (int i = 0; i < ArtCatalog::kCategoryCount; ++i) names.push_back(Categories::IconName(i, i == highlighted));
    return names;
}
}  // namespace

TEST_F(WindowScenario, TheCategoryButtonOpensFifteenIconsWithTheCurrentOneHighlighted) {
    OpenPlay();
    // Drops the clips played during start-up, so the count covers the opening alone.
    sounds.clear();
    OpenCategoryWindow();
    EXPECT_EQ(Count("window_open"), 1);
    EXPECT_EQ(iconNames(), ExpectedIcons(0));
    EXPECT_EQ(categoryWindow()->window->transform()->localScale, categoryWindow()->startScale);
    // The icons sit inside the screen, each a whole 180-unit tile.
    for (int i = 0; i < ArtCatalog::kCategoryCount; ++i) {
        const Engine::Rect r = icon(i)->transform()->WorldRect();
        EXPECT_GE(r.min().x, 0.f);
        EXPECT_LE(r.max().x, static_cast<float>(app.width()));
        EXPECT_GE(r.min().y, 0.f);
        EXPECT_LE(r.max().y, static_cast<float>(app.height()));
    }
}

TEST_F(WindowScenario, TheHighlightFollowsTheCategoryShownWhenTheWindowOpens) {
    OpenPlay();
    play()->LoadCategory(9);
    // The category button does not react while the strip is being rebuilt, so the window can be
    // opened only after this wait.
    Wait(1.0);
    OpenCategoryWindow();
    EXPECT_EQ(iconNames(), ExpectedIcons(9));
}

TEST_F(WindowScenario, TheBackKeyClosesTheWindowAndKeepsTheCategory) {
    OpenPlay();
    OpenCategoryWindow();
    // Remembers the first thumbnail itself. A rebuilt strip would hold a new object in its place,
    // even if it looked the same.
    Engine::Ref<Engine::GameObject> firstThumb(play()->itemsContent->gameObject()->GetChild(0));
    sounds.clear();
    app.Back();
    app.Step();
    EXPECT_EQ(categoryWindow(), nullptr);
    EXPECT_EQ(Count("window_close"), 1);
    // One more frame, in which the play screen could wrongly take the same key press for itself
    // and leave; the scene name below shows that it did not.
    app.Step();
    EXPECT_EQ(play()->currentCategory, 0);
    EXPECT_TRUE(play()->categoryButton->interactable());
    EXPECT_EQ(play()->itemsContent->gameObject()->GetChild(0), firstThumb.get());  // the strip was not rebuilt
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Play");
}

TEST_F(WindowScenario, TappingTheCurrentCategoryReloadsIt) {
    OpenPlay();
    OpenCategoryWindow();
    // A Ref becomes false once its object is destroyed, which is how the rebuild is noticed
    // further down.
    Engine::Ref<Engine::GameObject> firstThumb(play()->itemsContent->gameObject()->GetChild(0));
    Tap(icon(0));
    EXPECT_EQ(categoryWindow(), nullptr);
    EXPECT_EQ(play()->currentCategory, 0);
    // The strip dropped out of view and is being built again.
    EXPECT_FALSE(play()->categoryButton->interactable());
    EXPECT_FALSE(firstThumb);
    Wait(1.0);
    EXPECT_TRUE(play()->categoryButton->interactable());
    EXPECT_NEAR(play()->scrollPanel->transform()->position().y, play()->scrollPanelStartPos.y, 0.5f);
}

TEST_F(WindowScenario, PickingTopsThenDraggingOneOntoTheGirlDressesHer) {
    OpenPlay();
    OpenCategoryWindow();
    Tap(icon(7));
    EXPECT_EQ(categoryWindow(), nullptr);
    EXPECT_EQ(play()->currentCategory, 7);
    Wait(1.0);
    ASSERT_TRUE(play()->categoryButton->interactable());
    Engine::GameObject* top = play()->character->Find("top");
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->CompareTag("DressTop"));
    auto* thumb = play()->itemsContent->gameObject()->GetChild(0)->GetComponent<ThumbnailItem>();
    ASSERT_EQ(thumb->ItemNumber(), 1);

    // Pull the first top up out of the strip, let the zoom settle, then hold it over her top.
    Engine::Vector3 at = thumb->transform()->position();
    app.Press(at.x, app.height() - at.y);
    app.Step();
    // Six moves of 40 units lift the item 240 units, a frame at a time like a real finger, which
    // is enough to take it out of the strip.
    for (int i = 0; i < 6; ++i) {
        at.y += 40;
        app.Move(at.x, app.height() - at.y);
        app.Step();
    }
    ASSERT_TRUE(ItemsInPlay::ItemInHand());
    Wait(0.6);
    // Read after the zoom has settled, because the stage has moved since the top was found.
    const Engine::Vector3 target = top->transform()->position();
    for (int i = 0; i < 3; ++i) {
        // The pointer swings 4 units left, right and left again, so each frame brings a real move
        // while the item stays over the top.
        app.Move(target.x + (i % 2 ? 4.f : -4.f), app.height() - target.y);
        app.Step();
    }
    app.Release(target.x, app.height() - target.y);
    Wait(1.0);
    EXPECT_TRUE(top->activeSelf());
    auto* worn = top->GetComponent<Engine::Image>();
    ASSERT_NE(worn->sprite, nullptr);
    EXPECT_NE(worn->sprite->name().find("shirt_1"), std::string::npos) << worn->sprite->name();
    EXPECT_FALSE(thumb->GetComponent<Engine::Image>()->enabled());  // worn: the thumbnail stays hidden
}

TEST_F(WindowScenario, TheBackKeyOnThePlayScreenSlidesBackToTheSelection) {
    OpenPlay();
    app.Back();
    app.Step();
    EXPECT_TRUE(TuvoCore::ScreenLoader::instance()->IsLoadingScreen());
    // The scene change takes several frames. The wait ends as soon as the loader is idle, or gives
    // up after 120 frames, and only then is the active scene's name meaningful.
    ASSERT_TRUE(app.RunUntil([] { return !TuvoCore::ScreenLoader::instance()->IsLoadingScreen(); }, 120));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "CharacterSelect");
    app.Back();
    app.Step();
    ASSERT_TRUE(app.RunUntil([] { return !TuvoCore::ScreenLoader::instance()->IsLoadingScreen(); }, 120));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Home");
}

// The padlock tapped and the back key pressed while the gate still sets its task up.
TEST_F(WindowScenario, TheBackKeyDuringTheGatesSetUpBelongsToTheGate) {
    OpenScene("Home");
    app.Step(30);
    // The rounds share one running game, so each also needs the gate to have closed properly in
    // the round before.
    for (int setUpFrames : {0, 1, 2}) {
        SCOPED_TRACE(std::to_string(setUpFrames) + " frames into the set-up");
        windows()->OpenWindowWithParentalControl("ForParents");
        app.Step(setUpFrames);
        ASSERT_TRUE(windows()->parentalControl->IsSettingUp() || windows()->parentalControl->IsShown());
        app.Back();
        // Five frames give a wrongly triggered exit dialog, or a gate that finishes its set-up
        // late, time to appear.
        app.Step(5);
        TuvoCore::ExitDialog* exitDialog = windows()->androidDialog->exitDialog.get();
        // The exit question can be a system dialog or the game's own window, so both must be
        // absent. The game's own may not have been created, hence the null check.
        EXPECT_TRUE(Engine::SystemDialog::Shown().empty() && !(exitDialog && exitDialog->IsShown()))
            << "no exit dialog";
        EXPECT_FALSE(windows()->parentalControl->IsShown()) << "the gate is cancelled, not opened over it";
        EXPECT_FALSE(windows()->parentalControl->IsSettingUp());
    }
}

// The music of a screen is a loop: it plays on long after its clip has ended once.
TEST_F(WindowScenario, MusicStillPlaysOnHomeAfterTwentySeconds) {
    ASSERT_TRUE(GameScenario::BootInto(app, "Home", 270, 480));
    TuvoCore::BackgroundMusic* music = TuvoCore::BackgroundMusic::instance().get();
    ASSERT_NE(music, nullptr);
    // Steps 1200 frames.
    Wait(20);
    ASSERT_NE(music->player(), nullptr);
    EXPECT_TRUE(music->player()->isPlaying());
    EXPECT_TRUE(music->player()->loop);
}
