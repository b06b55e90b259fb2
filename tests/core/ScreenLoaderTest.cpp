/*
 * Moves between five small scenes through one ScreenLoader and checks what is on screen during and
 * after a change. SetUp boots the scenes, creates the loader and listens to its static start and
 * end events. A test usually opens a scene directly, asks the loader for another and steps frames
 * until it is no longer busy. The start listener notes positions and sorting order at that very
 * moment, since the slide changes them afterwards, and the end listener collects the objects that
 * were carried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScreenLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"

using namespace Engine;
using TuvoCore::ScreenLoader;
using TuvoCore::ScreenTransition;
using TuvoCore::ScreenTransitionDirection;

namespace {

constexpr int kWidth = 800;
// One above or below any of these orders is no order in the list, so an adjusted canvas cannot
// pass for an untouched one.
constexpr int kOrders[] = {0, 3, 5, 7};

// Scenes S0..S3 as the game builds them: a root "Canvas" (with a sorting order of its own) whose
// first child is the full-size panel; S2's panel is scaled, so carrying into it must convert.
// S4 has no canvas at all.
std::vector<SceneEntry> BuildList() {
    std::vector<SceneEntry> list;
    for (int i = 0; i < 4; ++i) {
        // i is captured by value because the builder runs when its scene loads, after this loop
        // has ended.
        list.push_back({"S" + std::to_string(i), [i](Scene&) {
                            auto* canvas = GameObject::Create("Canvas");
                            canvas->AddComponent<Canvas>()->sortingOrder = kOrders[i];
                            auto* panel = GameObject::Create("Panel" + std::to_string(i), canvas);
                            panel->transform()->Stretch();
                            if (i == 2) panel->transform()->localScale = {1.5f, 1.5f, 1};
                        }});
    }
    list.push_back({"S4", [](Scene&) { GameObject::Create("NotACanvas"); }});
    return list;
}

class ScreenLoaderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Log::SetQuiet(true);
        Screen::SetSize(kWidth, 600);
        Runtime::Boot(BuildList());
        loader = GameObject::Create("ScreenLoader")->AddComponent<ScreenLoader>();
        // The listeners hold this fixture's address in events that are not tied to the loader
        // object, so TearDown has to remove them.
        startToken = ScreenLoader::OnStartLoadingScreenCallback().Add([this](GameObject* moved) { OnStart(moved); });
        endToken =
            ScreenLoader::OnEndLoadingScreenCallback().Add([this](GameObject* moved) { ended.push_back(moved); });
        Runtime::Step();
    }
    void TearDown() override {
        ScreenLoader::OnStartLoadingScreenCallback().Remove(startToken);
        ScreenLoader::OnEndLoadingScreenCallback().Remove(endToken);
        Log::SetQuiet(false);
        EngineFixture::TearDown();
    }
    void OpenScene(int index) {
        // Goes past the loader, so its progress stays as it was; the frame after it lets the
        // previous scene's objects go.
        SceneManager::LoadSceneNow(index);
        Runtime::Step();
    }
    void OnStart(GameObject*) {
        starts++;
        // Both canvases must exist here, which holds for a slide; a plain change raises no start
        // event.
        newPanelXAtStart = Panel(loader->nextCanvas.get())->transform()->localPosition().x;
        oldPanelXAtStart = Panel(loader->currentCanvas.get())->transform()->localPosition().x;
        newOrderAtStart = loader->nextCanvas->sortingOrder;
    }
    bool FinishChange() {
        // False after 200 frames, so a change that hangs fails the test and does not block it.
        return Runtime::RunUntil([this] { return !loader->IsLoadingScreen(); }, 200);
    }
    static GameObject* Panel(Canvas* canvas) { return canvas->gameObject()->GetChild(0); }
    static Canvas* ActiveCanvas() { return SceneManager::GetActiveScene()->Find("Canvas")->GetComponent<Canvas>(); }
    static int ActiveIndex() { return SceneManager::GetActiveScene()->buildIndex(); }

    ScreenLoader* loader = nullptr;
    EventToken startToken = 0, endToken = 0;
    int starts = 0;
    float newPanelXAtStart = 0, oldPanelXAtStart = 0;
    int newOrderAtStart = 0;
    std::vector<GameObject*> ended;
};

TEST_F(ScreenLoaderTest, ASecondRequestWhileBusyIsDropped) {
    EXPECT_EQ(loader->Progress(), 0.f);
    loader->MoveToScene(2, 0.5f, ScreenTransition::None);
    EXPECT_TRUE(loader->IsLoadingScreen());
    loader->MoveToScene(3, 0.5f, ScreenTransition::None);
    loader->MoveToScene("S1", ScreenTransitionDirection::Left, 0.5f, ScreenTransition::Slide);
    ASSERT_TRUE(FinishChange());
    // Five idle frames give a request that was queued instead of dropped the time to show itself.
    Runtime::StepFrames(5);
    EXPECT_EQ(ActiveIndex(), 2);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(starts, 0) << "a plain change raises no start event";
    EXPECT_EQ(loader->Progress(), 1.f);
}

// By index the side follows the order of the scenes: 2 to 3 comes from the right, 3 to 2 from the
// left, and direction is not passed on. By name the direction decides: 2 to S3 with Left comes
// from the left although the index grows.
struct SlideCase {
    int from;
    int toIndex;  // -1: move by name
    std::string toName;
    ScreenTransitionDirection direction;  // given for a move by name
    float expectedSign;                   // +1: the new screen comes in from the right
};

TEST_F(ScreenLoaderTest, SlidesComeInFromTheSideTheMoveSays) {
    const SlideCase cases[] = {
        {2, 3, "", ScreenTransitionDirection::Left, +1},     {3, 2, "", ScreenTransitionDirection::Right, -1},
        {1, 3, "", ScreenTransitionDirection::Left, +1},     {2, -1, "S3", ScreenTransitionDirection::Left, -1},
        {3, -1, "S1", ScreenTransitionDirection::Right, +1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from S" + std::to_string(c.from) + " to " +
                     (c.toIndex >= 0 ? std::to_string(c.toIndex) : c.toName));
        OpenScene(c.from);
        starts = 0;
        Ref<GameObject> oldCanvas = SceneManager::GetActiveScene()->Find("Canvas");
        if (c.toIndex >= 0)
            loader->MoveToScene(c.toIndex, 0.5f, ScreenTransition::Slide);
        else
            loader->MoveToScene(c.toName, c.direction, 0.5f, ScreenTransition::Slide);
        // The start event comes some frames after the request, once the new scene is there, so the
        // recorded values are not valid before it.
        ASSERT_TRUE(Runtime::RunUntil([this] { return starts > 0; }, 30));
        EXPECT_EQ(newPanelXAtStart, c.expectedSign * kWidth);
        EXPECT_EQ(oldPanelXAtStart, 0.f);
        // 10 frames are about 0.17 s of the 0.5 s slide, so both screens must still exist.
        Runtime::StepFrames(10);
        EXPECT_TRUE(loader->IsLoadingScreen()) << "still sliding";
        EXPECT_TRUE(oldCanvas) << "both screens show during the slide";
        ASSERT_TRUE(FinishChange());
        // The old canvas is destroyed at the end of a frame, so one more has to pass.
        Runtime::Step();
        EXPECT_FALSE(oldCanvas) << "only the new screen remains";
        EXPECT_EQ(Panel(ActiveCanvas())->transform()->localPosition().x, 0.f);
    }
}

TEST_F(ScreenLoaderTest, SortingOrdersAfterPlainAndSlideChanges) {
    OpenScene(1);                                           // order 3
    loader->MoveToScene(3, 0.5f, ScreenTransition::Slide);  // loaded with 7
    ASSERT_TRUE(FinishChange());
    // S1 has order 3: the new canvas slides at 4, then takes over 3 in place of its own 7.
    EXPECT_EQ(newOrderAtStart, kOrders[1] + 1) << "above the old screen while sliding";
    EXPECT_EQ(ActiveCanvas()->sortingOrder, kOrders[1]) << "the old canvas's order after a slide";

    loader->MoveToScene(2, 0, ScreenTransition::None);  // loaded with 5
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(ActiveCanvas()->sortingOrder, kOrders[2] - 1) << "one below its own after a plain change";
    EXPECT_EQ(loader->currentCanvas.get(), ActiveCanvas());
}

TEST_F(ScreenLoaderTest, TheCarriedObjectKeepsItsPlaceAndScale) {
    OpenScene(1);
    auto* carried = GameObject::Create("Character", Panel(ActiveCanvas()));
    carried->transform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {120, -40}, {50, 80});
    carried->transform()->localScale = {0.7f, 0.7f, 1};
    Vector3 world = carried->transform()->position();
    // S2's panel is scaled by 1.5, so an offset of 120 has to become 80 there to stay at the same
    // world place.
    loader->MoveToScene(2, 0, ScreenTransition::None, carried);
    ASSERT_TRUE(FinishChange());
    Runtime::Step();
    ASSERT_TRUE(carried->IsAlive());
    EXPECT_EQ(carried->parent(), Panel(ActiveCanvas()));
    EXPECT_NEAR(carried->transform()->position().x, world.x, 1e-3);
    EXPECT_NEAR(carried->transform()->position().y, world.y, 1e-3);
    // Only the position is converted: the local scale stays 0.7 and is not divided by 1.5.
    EXPECT_EQ(carried->transform()->localScale.x, 0.7f);
    EXPECT_EQ(carried->transform()->localScale.y, 0.7f);
    EXPECT_EQ(ended, (std::vector<GameObject*>{carried}));
    EXPECT_FALSE(loader->objectToMove) << "forgotten once the end event has it";
}

// The old screen is destroyed only at the frame's end; drawn once more it would show without
// the carried object, under the new scene's overlays.
TEST_F(ScreenLoaderTest, TheOldScreenIsHiddenTheMomentTheChangeEnds) {
    for (ScreenTransition transition : {ScreenTransition::None, ScreenTransition::Slide}) {
        SCOPED_TRACE(transition == ScreenTransition::Slide ? "slide" : "plain");
        OpenScene(1);
        Ref<GameObject> old = SceneManager::GetActiveScene()->Find("Canvas");
        // -1 stands for an event that never came, which fails the check just as 1 does.
        int shownAtEnd = -1;
        const EventToken token = ScreenLoader::OnEndLoadingScreenCallback().Add(
            [&](GameObject*) { shownAtEnd = old && old->activeInHierarchy() ? 1 : 0; });
        loader->MoveToScene(3, 0.5f, transition);
        ASSERT_TRUE(FinishChange());
        // The listener refers to locals of this pass, so it must be gone before they are.
        ScreenLoader::OnEndLoadingScreenCallback().Remove(token);
        EXPECT_EQ(shownAtEnd, 0);
    }
}

TEST_F(ScreenLoaderTest, AnUnknownSceneEndsTheChangeWithAnErrorAndKeepsTheScreen) {
    for (ScreenTransition transition : {ScreenTransition::None, ScreenTransition::Slide}) {
        SCOPED_TRACE(transition == ScreenTransition::Slide ? "slide" : "plain");
        OpenScene(1);
        Log::ClearCaptured();
        Ref<GameObject> shown = SceneManager::GetActiveScene()->Find("Canvas");
        auto* carried = GameObject::Create("Character", Panel(ActiveCanvas()));
        Ref<GameObject> carriedRef(carried);
        ended.clear();
        loader->MoveToScene("Nowhere", ScreenTransitionDirection::Right, 0.5f, transition, carried);
        ASSERT_TRUE(FinishChange());
        // Destruction waits for the end of a frame, so a wrongly destroyed screen could still look
        // alive without these steps.
        Runtime::StepFrames(3);
        EXPECT_TRUE(shown) << "the screen in view is not destroyed";
        EXPECT_TRUE(carriedRef);
        EXPECT_EQ(ActiveIndex(), 1);
        EXPECT_TRUE(ended.empty()) << "no change ended";
        EXPECT_TRUE(Log::Contains("the next scene did not load", LogLevel::Error));
        // A failed change must also clear the busy state, or this request would be dropped.
        loader->MoveToScene(3, 0, ScreenTransition::None);
        ASSERT_TRUE(FinishChange());
        EXPECT_EQ(ActiveIndex(), 3) << "the loader takes the next request";
        EXPECT_FALSE(shown);
    }
}

TEST_F(ScreenLoaderTest, ASceneWithoutCanvasRefusesToMove) {
    OpenScene(4);
    loader->MoveToScene(1, 0.5f, ScreenTransition::Slide);
    EXPECT_FALSE(loader->IsLoadingScreen());
    // The refusal is immediate; these frames would reveal a load that started anyway.
    Runtime::StepFrames(5);
    EXPECT_EQ(ActiveIndex(), 4);
    EXPECT_EQ(loader->Progress(), 0.f) << "nothing was loaded";
}

}  // namespace
