/*
 * Checks how the home and end-session overlays come up, hide and go away, both where the game
 * draws them and where the iOS host does. Boot picks the platform, installs a recording host and
 * opens one scene holding both layouts. On Android a layout makes its canvas copy in the first
 * frame, so canvasInstance is filled only after one step; on iOS no copy appears and the layouts
 * speak to the host, whose recorded calls are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/os/IosHost.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "scenes/OverlayTemplates.h"
#include "shell/EndSessionLayout.h"
#include "shell/ForParentsButton.h"
#include "shell/HomeLayout.h"
#include "support/HeadlessApp.h"
#include "support/RecordingIosHost.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

using Engine::GameObject;
using Engine::RecordingIosHost;
using TuvoCore::EndSessionLayout;
using TuvoCore::HomeLayout;

namespace {

// One scene holding an overlay component of each kind (no screen loader: no change runs).
class OverlayLayoutTest : public ::testing::Test {
protected:
    // Runs while app is still alive, so the app closes with no host set; platform and host are
    // global and would otherwise reach the next test.
    void TearDown() override {
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        Engine::IosHost::SetCurrent(nullptr);
    }

    // Platform and host go in before the app boots, so they are in place when the scene's
    // components are made. The templates are set before the first step, which is when the copies
    // are made. A second Boot in the same test brings a new host with an empty call list.
    void Boot(Engine::RuntimePlatform platform) {
        Engine::Application::SetPlatform(platform);
        host = std::make_shared<RecordingIosHost>();
        Engine::IosHost::SetCurrent(host);
        ASSERT_TRUE(app.Boot({{"Screen",
                               [](Engine::Scene&) {
                                   GameObject::Create("WindowManager")->AddComponent<TuvoCore::WindowManager>();
                                   GameObject::Create("Home")->AddComponent<HomeLayout>()->overlayTemplate =
                                       OverlayTemplates::HomeOverlay();
                                   GameObject::Create("End")->AddComponent<EndSessionLayout>()->overlayTemplate =
                                       OverlayTemplates::EndSessionOverlay();
                               }}},
                             360, 640));
    }
    Engine::Scene* scene() const { return Engine::SceneManager::GetActiveScene(); }

    TestSupport::HeadlessApp app;
    std::shared_ptr<RecordingIosHost> host;
};

TEST_F(OverlayLayoutTest, WithoutASceneChangeBothOverlaysAppearInTheFirstFrame) {
    Boot(Engine::RuntimePlatform::Android);
    ASSERT_TRUE(HomeLayout::instance());
    ASSERT_TRUE(EndSessionLayout::instance());
    EXPECT_EQ(scene()->Find(OverlayTemplates::kHomeOverlayName), nullptr);  // nothing before the first frame
    app.Step();
    EXPECT_EQ(HomeLayout::instance()->canvasInstance.get(), scene()->Find(OverlayTemplates::kHomeOverlayName));
    EXPECT_EQ(EndSessionLayout::instance()->canvasInstance.get(),
              scene()->Find(OverlayTemplates::kEndSessionOverlayName));
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(OverlayLayoutTest, HideThenShowBringsBackTheSameButtonsInTheSameState) {
    Boot(Engine::RuntimePlatform::Android);
    app.Step();
    EndSessionLayout* end = EndSessionLayout::instance().get();
    GameObject* copy = end->canvasInstance.get();
    GameObject* button = copy->Find(OverlayTemplates::kForParentsButtonName);
    ASSERT_NE(button, nullptr);
    // Changes only this copy: the flag has to be still false after Hide and Show, and a copy made
    // anew from the template would lack the change.
    button->GetComponent<Engine::Button>()->SetInteractable(false);
    end->Hide();
    app.Step();
    EXPECT_FALSE(copy->activeSelf());
    end->Show();
    app.Step();
    EXPECT_EQ(end->canvasInstance.get(), copy);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->Find(OverlayTemplates::kForParentsButtonName), button);
    EXPECT_FALSE(button->GetComponent<Engine::Button>()->interactable());
}

TEST_F(OverlayLayoutTest, ShowBeforeTheFirstFrameHasNothingToShow) {
    Boot(Engine::RuntimePlatform::Android);
    // No step has run, so there is no copy yet; Show must neither fail nor make one early.
    EndSessionLayout::instance()->Show();
    EXPECT_FALSE(EndSessionLayout::instance()->canvasInstance);
    EXPECT_EQ(scene()->Find(OverlayTemplates::kEndSessionOverlayName), nullptr);
}

TEST_F(OverlayLayoutTest, HideAndDestroyRemovesTheCopyAndTheComponent) {
    Boot(Engine::RuntimePlatform::Android);
    app.Step();
    EndSessionLayout::instance()->HideAndDestroy();
    // Removal is checked after a frame; the layout's own object End goes along with its canvas
    // copy.
    app.Step();
    EXPECT_FALSE(EndSessionLayout::instance());
    EXPECT_EQ(scene()->Find(OverlayTemplates::kEndSessionOverlayName), nullptr);
    EXPECT_EQ(scene()->Find("End"), nullptr);
}

TEST_F(OverlayLayoutTest, OnIosTheHostHearsOpenShowHideAndCloseAndNoCopyIsMade) {
    Boot(Engine::RuntimePlatform::IPhonePlayer);
    app.Step();
    EXPECT_EQ(scene()->Find(OverlayTemplates::kHomeOverlayName), nullptr);
    EXPECT_EQ(scene()->Find(OverlayTemplates::kEndSessionOverlayName), nullptr);
    EndSessionLayout::instance()->Hide();
    EndSessionLayout::instance()->Show();
    // End is destroyed ahead of Home, which fixes the order of the two close events; the step lets
    // both removals happen before the lists are compared.
    Engine::Destroy(scene()->Find("End"));
    Engine::Destroy(scene()->Find("Home"));
    app.Step();
    using Call = RecordingIosHost::Call;
    const std::vector<Call> expected = {{"EventHappened", "OnHomeLayerOpen"},
                                        {"EventHappened", "OnSnapshotLayerOpen"},
                                        {"HideHud", ""},
                                        {"ShowHud", ""},
                                        {"EventHappened", "OnSnapshotLayerClose"},
                                        {"EventHappened", "OnHomeLayerClose"}};
    // The whole list is compared in order, so an extra or repeated call fails too.
    EXPECT_EQ(host->calls, expected);
}

TEST_F(OverlayLayoutTest, TheForParentsButtonGoesAwayOnIosAndAsksForTheGateElsewhere) {
    for (auto platform : {Engine::RuntimePlatform::IPhonePlayer, Engine::RuntimePlatform::Android}) {
        Boot(platform);
        GameObject* button = GameObject::Create("ForParents");
        button->AddComponent<Engine::Button>();
        button->AddComponent<TuvoCore::ForParentsButton>();
        // A Ref turns false once its object is destroyed, while the raw pointer would be left
        // dangling; on iOS the loop moves on before button is used again.
        Engine::Ref<GameObject> ref(button);
        app.Step();
        const bool ios = platform == Engine::RuntimePlatform::IPhonePlayer;
        ASSERT_EQ(static_cast<bool>(ref), !ios);
        if (ios) continue;
        // Earlier log lines are dropped so the two checks see only what the press and the next
        // frame wrote.
        Engine::Log::ClearCaptured();
        button->GetComponent<Engine::Button>()->Press();
        app.Step();
        // Only a right answer at the gate may look the window up; nobody has answered.
        EXPECT_FALSE(Engine::Log::Contains("No window found with name ForParents"));
        EXPECT_FALSE(Engine::Log::Contains("WindowManager: windows cannot open yet; ForParents"));
    }
}

}  // namespace
