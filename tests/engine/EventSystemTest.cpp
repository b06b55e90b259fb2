/*
 * Tests how raycasts and pointer input turn into events on UI objects. Components that record what
 * they receive write to one shared log, and the tests compare its order with the expected gesture.
 * Injected or fed input is taken up when a frame is stepped, so where a test places its Frame
 * calls decides which events fall together. The raycast tests need no input and ask the event
 * system directly what lies under a point.
 */
#include "engine/ui/EventSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerCancelHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace Engine;

namespace {
// Shared by all recorders, so it shows the order of events across objects. It holds plain strings
// and can still be read after the object that wrote them is destroyed.
std::vector<std::string> gLog;

// Writes every pointer event it gets as "name.event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerCancelHandler {
public:
    void OnPointerDown(PointerEventData&) override { gLog.push_back(name + ".down"); }
    void OnPointerUp(PointerEventData&) override { gLog.push_back(name + ".up"); }
    void OnPointerClick(PointerEventData&) override { gLog.push_back(name + ".click"); }
    void OnPointerCancel(PointerEventData&) override { gLog.push_back(name + ".cancel"); }
};

// Adds the drag events to the press events of Recorder, so one object can own both halves of a
// gesture and the log shows how they interleave. The delta of the first drag event is copied,
// because the test reads it after the callback has returned.
class DragRecorder : public Recorder,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { gLog.push_back(name + ".init"); }
    void OnBeginDrag(PointerEventData& e) override {
        gLog.push_back(name + ".begin");
        beginDelta = e.delta;
    }
    void OnDrag(PointerEventData& e) override {
        gLog.push_back(name + ".drag");
        EXPECT_TRUE(e.dragging);
    }
    void OnEndDrag(PointerEventData&) override { gLog.push_back(name + ".end"); }
    Vector2 beginDelta;
};

// A raycast filter that refuses every point. The tests put it on the item itself and on its
// parent, since a filter must also count for what lies below it.
class RejectAll : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2) const override { return false; }
};

// Gives the tests a known drag threshold and an empty log, as the log outlives a single test.
// Target builds an object that can be hit and listens, Names lists what a point hits from front to
// back, and Frame steps the engine once so that waiting input is handled.
class EventSystemTest : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        EventSystem::SetPixelDragThreshold(10);
        gLog.clear();
    }
    void TearDown() override { UiTestFixture::TearDown(); }
    // An image-backed box with a component of type T, centred at `centre`.
    template <typename T>
    T* Target(const char* name, GameObject* parent, Vector2 centre, Vector2 size = {100, 100}) {
        // Anchoring to the corner {0, 0} makes the centre count in the same coordinates as the
        // pointer positions. The Image is what the raycast hits; T only receives the events.
        RectTransform* t = Box(name, parent, size, centre, {0, 0});
        t->gameObject()->AddComponent<Image>();
        return t->gameObject()->AddComponent<T>();
    }
    std::vector<std::string> Names(Vector2 p) {
        std::vector<std::string> out;
        for (const auto& r : EventSystem::RaycastAll(p)) out.push_back(r.gameObject->name);
        return out;
    }
    static void Frame() { Runtime::Step(); }
};
}  // namespace

TEST_F(EventSystemTest, RaycastListsHitsFrontMostFirst) {
    auto* back = GameObject::Create("Back");
    back->AddComponent<Canvas>()->sortingOrder = 0;
    auto* front = GameObject::Create("Front");
    front->AddComponent<Canvas>()->sortingOrder = 5;
    Runtime::Step();
    RectTransform* parent = Box("parent", back, {300, 300}, {500, 500}, {0, 0});
    parent->gameObject()->AddComponent<Image>();
    Box("older", parent->gameObject(), {100, 100})->gameObject()->AddComponent<Image>();
    Box("younger", parent->gameObject(), {100, 100})->gameObject()->AddComponent<Image>();
    Box("top", front, {50, 50}, {500, 500}, {0, 0})->gameObject()->AddComponent<Image>();
    // A nested canvas that overrides sorting goes under the back canvas's other graphics.
    RectTransform* nested = Box("nested", parent->gameObject(), {100, 100});
    // Without the override the nested canvas would be drawn with its parent's graphics. With it,
    // order -1 sorts below the back canvas at 0, although the object is a child of "parent".
    auto* nc = nested->gameObject()->AddComponent<Canvas>();
    nc->overrideSorting = true;
    nc->sortingOrder = -1;
    nested->gameObject()->AddComponent<Image>();
    // The higher canvas comes first, then within a canvas later siblings before earlier ones and
    // children before their parent. The parent spans 350 to 650 on both axes and its children only
    // 450 to 550, so {400, 400} hits the parent alone.
    EXPECT_EQ(Names({500, 500}), (std::vector<std::string>{"top", "younger", "older", "parent", "nested"}));
    EXPECT_EQ(Names({400, 400}), (std::vector<std::string>{"parent"}));
    EXPECT_TRUE(Names({100, 100}).empty());
}

TEST_F(EventSystemTest, RaycastSkipsWhatCannotBeHit) {
    struct Case {
        const char* name;
        // Gets the item and the panel holding it, so a case can block the hit on the item itself
        // or on something above it.
        void (*spoil)(GameObject* g, GameObject* panel);
    };
    const Case cases[] = {
        {"not a raycast target", [](GameObject* g, GameObject*) { g->GetComponent<Image>()->raycastTarget = false; }},
        {"filter rejects every point", [](GameObject* g, GameObject*) { g->AddComponent<RejectAll>(); }},
        {"filter on a parent", [](GameObject*, GameObject* p) { p->AddComponent<RejectAll>(); }},
        {"group does not block",
         [](GameObject*, GameObject* p) { p->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"inactive", [](GameObject* g, GameObject*) { g->SetActive(false); }},
        {"image disabled", [](GameObject* g, GameObject*) { g->GetComponent<Image>()->SetEnabled(false); }},
        {"outside a mask",
         [](GameObject*, GameObject* p) {
             // The mask shrinks to 10 pixels around 500, that is 495 to 505. The point at 540
             // still lies within the item, which spans 490 to 590, but outside the mask.
             p->AddComponent<RectMask2D>();
             p->transform()->sizeDelta = {10, 10};
         }},
        {"canvas switched off",
         [](GameObject*, GameObject* p) { p->parent()->GetComponent<Canvas>()->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        RectTransform* panel = Box("panel", canvasObject, {300, 300}, {500, 500}, {0, 0});
        RectTransform* t = Box("item", panel->gameObject(), {100, 100}, {40, 0});
        t->gameObject()->AddComponent<Image>();
        // The item must be hit before it is spoiled, or the empty list below would prove nothing.
        // The panel has no graphic and so never appears in the list itself.
        ASSERT_EQ(Names({540, 500}), std::vector<std::string>{"item"}) << c.name;
        c.spoil(t->gameObject(), panel->gameObject());
        EXPECT_TRUE(Names({540, 500}).empty()) << c.name;
        // The canvas is shared by the cases and one of them switches it off. The old panel is
        // hidden so that its item cannot be hit in the next case.
        canvas->SetEnabled(true);
        panel->gameObject()->SetActive(false);
    }
}

TEST_F(EventSystemTest, APressBecomesADragOnlyPastTheThreshold) {
    auto* r = Target<DragRecorder>("thing", canvasObject, {500, 500});
    Input::InjectPointerDown(0, {500, 500});
    Frame();
    // The distance is measured from the press: 6 and 7 give the root of 85, about 9.2, which is
    // still a press. With 6 and 8 it is exactly 10, and reaching the threshold is enough to start
    // the drag.
    Input::InjectPointerMove(0, {506, 507});  // 9.2 pixels away
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"thing.down", "thing.init"}));
    Input::InjectPointerMove(0, {506, 508});  // exactly 10
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"thing.down", "thing.init", "thing.begin", "thing.drag"}));
    // The delta is the step since the last frame, from {506, 507} to {506, 508}, not the whole way
    // from the press.
    EXPECT_EQ(r->beginDelta, (Vector2{0, 1}));
    Input::InjectPointerUp(0, {506, 508});
    Frame();
    EXPECT_EQ(gLog.back(), "thing.end");
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "thing.click"), 0);  // a drag is no tap
}

TEST_F(EventSystemTest, ATapOnTheSameObjectClicksAndAReleaseElsewhereDoesNot) {
    Target<Recorder>("a", canvasObject, {200, 200});
    Target<Recorder>("b", canvasObject, {800, 200});
    // Press and release arrive in the same frame and must both be delivered, in order. The pointer
    // moves about 3.2 pixels between them, well below the threshold.
    Input::InjectPointerDown(0, {200, 200});
    Input::InjectPointerUp(0, {203, 201});
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.down", "a.up", "a.click"}));
    gLog.clear();
    Input::InjectPointerDown(0, {200, 200});
    Frame();
    Input::InjectPointerUp(0, {800, 200});  // no drag handler anywhere: just a release
    Frame();
    // The release goes to the object that was pressed, and "b" under the pointer hears nothing. No
    // click follows, because press and release hit different objects.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.down", "a.up"}));
}

TEST_F(EventSystemTest, AScrollViewAboveAButtonTakesTheDragAndTheButtonIsCancelled) {
    RectTransform* view = Box("view", canvasObject, {400, 200}, {300, 300}, {0, 0});
    view->gameObject()->AddComponent<Image>();
    RectTransform* content = Box("content", view->gameObject(), {2000, 200}, {0, 0}, {0, 0.5f}, {0, 0.5f});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    // Without inertia only the drag moves the content, so its offsets can be checked exactly. The
    // content is 1600 wider than the view, so an offset of -20 is well within its range.
    scroll->inertia = false;
    RectTransform* b = Box("button", content->gameObject(), {100, 100}, {100, 0}, {0, 0.5f});
    b->gameObject()->AddComponent<Image>();
    auto* button = b->gameObject()->AddComponent<Button>();
    // Recorder handles presses but no drags. The press therefore stays with the button's object,
    // while the drag is taken by the ScrollRect further up.
    b->gameObject()->AddComponent<Recorder>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    Input::InjectPointerDown(0, {200, 300});
    Frame();
    EXPECT_TRUE(button->isPressed());
    // The view's left edge is at 100 and the button sits 100 further in, so the press at 200 hit
    // its centre. These 30 pixels pass the threshold and hand the gesture to the scroll view.
    Input::InjectPointerMove(0, {170, 300});
    Frame();
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(scroll->isDragging());
    // The content follows from where the drag began, so it does not jump by the threshold.
    EXPECT_NEAR(content->anchoredPosition.x, 0, 1e-3);
    Input::InjectPointerMove(0, {150, 302});
    Frame();
    EXPECT_NEAR(content->anchoredPosition.x, -20, 1e-3);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);  // vertical scrolling is off
    Input::InjectPointerUp(0, {150, 302});
    Frame();
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_EQ(clicks, 0);
    // The button gets a cancel in place of the release, so it neither stays pressed nor clicks.
    // Had the dragged object been the pressed one, no cancel would come, as the threshold test
    // shows.
    EXPECT_EQ(gLog, (std::vector<std::string>{"button.down", "button.cancel"}));
}

TEST_F(EventSystemTest, AHandlerHiddenOrDestroyedMidDragEndsTheGestureAndInputGoesOn) {
    for (bool destroy : {false, true}) {
        gLog.clear();
        auto* r = Target<DragRecorder>("held", canvasObject, {500, 500});
        // This object is left in place after the first round, so the second has two at the same
        // spot. Both log the same name, so the check does not depend on which one is hit.
        Target<Recorder>("other", canvasObject, {100, 100});
        Input::InjectPointerDown(0, {500, 500});
        Frame();
        Input::InjectPointerMove(0, {550, 500});
        Frame();
        if (destroy)
            Destroy(r->gameObject());
        else
            r->gameObject()->SetActive(false);
        // By the end of this frame the held object must have had both its cancel and its end of
        // drag, in that order, whether it was hidden or destroyed.
        Frame();
        EXPECT_EQ(gLog, (std::vector<std::string>{"held.down", "held.init", "held.begin", "held.drag", "held.cancel",
                                                  "held.end"}))
            << (destroy ? "destroyed" : "hidden");
        // The first pointer is still down though its handler is gone. Its move and release must do
        // no harm, and a second pointer must be able to tap another object in the same frame.
        Input::InjectPointerMove(0, {600, 500});
        Input::InjectPointerUp(0, {600, 500});
        Input::InjectPointerDown(1, {100, 100});
        Input::InjectPointerUp(1, {100, 100});
        Frame();
        EXPECT_EQ(gLog.back(), "other.click");
        EXPECT_FALSE(Input::GetMouseButton(0));
        if (!destroy) Destroy(r->gameObject());
        Frame();
    }
}

TEST_F(EventSystemTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    Target<Recorder>("a", canvasObject, {200, 200});
    Target<Recorder>("b", canvasObject, {800, 200});
    Application::SetMultiTouchEnabled(false);
    Input::InjectPointerDown(0, {200, 200});
    Input::InjectPointerDown(1, {800, 200});
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    // The ignored finger is also released first. That release must neither reach "b" nor end the
    // press of the first finger, which still becomes a click.
    Input::InjectPointerUp(1, {800, 200});
    Input::InjectPointerUp(0, {200, 200});
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.down", "a.up", "a.click"}));
    Application::SetMultiTouchEnabled(true);
    Input::InjectPointerDown(0, {200, 200});
    Input::InjectPointerDown(1, {800, 200});
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{800, 200}));
}

TEST_F(EventSystemTest, BackKeyAndPrimaryPointerReportTheFrameTheyHappened) {
    Input::InjectBackKey();
    Input::InjectPointerDown(Input::kMouseId, {10, 10});
    Frame();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // A frame without new input: the back key and the button's down flag last one frame only,
    // while the held state stays until the release.
    Frame();
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectPointerUp(Input::kMouseId, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(EventSystemTest, SdlEventsBecomePointersWithYUpAndTouchMouseCopiesDropped) {
    Target<Recorder>("low", canvasObject, {500, 100});
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;  // a copy of a touch: ignored
    e.button.x = 500;
    // SDL counts y from the top and the engine from the bottom. On this screen, 2000 high, 1900
    // becomes 100, the centre of "low".
    e.button.y = 1900;
    Input::FeedEvent(e);
    Frame();
    EXPECT_TRUE(gLog.empty());
    // The same event from a real mouse is now accepted. The release below reuses its position, so
    // press and release meet on one object and make a click.
    e.button.which = 0;
    Input::FeedEvent(e);
    e.type = SDL_MOUSEBUTTONUP;
    Input::FeedEvent(e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    Input::FeedEvent(key);
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"low.down", "low.up", "low.click"}));
    EXPECT_TRUE(Input::BackKeyDown());
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // The finger id is not an index: this finger is the only one down, so it is read as touch 0.
    // SDL gives finger positions as fractions, so 0.95 of 2000 is 1900 from the top and again 100
    // from the bottom.
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.95f;  // near the bottom of the screen
    Input::FeedEvent(finger);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 100, 1e-3);
    EXPECT_EQ(gLog.back(), "low.down");
}
