/*
 * Feeds keyboard, controller and mouse input to the engine and checks which button FocusNavigator
 * focuses, when its ring shows, what it clicks and how it drags a held object. A test places
 * objects on the fixture's canvas, sends events and steps the runtime, then reads the navigator's
 * static state. Tap and Stick step frames themselves, while Key runs none, so a test that uses Key
 * has to call Frames before it checks. Clicks gather in one list by button name, in the order they
 * happen.
 */
#include <SDL.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace Engine;

// Keeps the whole path of the pointer, so that back() is where the load was last dragged to. Check
// that the list is not empty before calling back().
class DragRecorder : public Component, public IDragHandler {
public:
    void OnDrag(PointerEventData& e) override { positions.push_back(e.position); }
    std::vector<Vector2> positions;
};

// Keys and controller input arrive as SDL events through the input system, as from a window.
class FocusNavigatorTest : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        // Ten pixels is far less than the holds below travel (y 300 to 400, then 800), so their
        // movement counts as a drag.
        EventSystem::SetPixelDragThreshold(10);
    }
    // The button is 100 x 100 around its centre, so {500, 500} covers 450 to 550 each way. Without
    // a parent it goes straight on the canvas.
    Button* MakeButton(const char* name, Vector2 centre, GameObject* parent = nullptr) {
        RectTransform* t = Box(name, parent ? parent : canvasObject, {100, 100}, centre, {0, 0});
        t->gameObject()->AddComponent<Image>();
        auto* button = t->gameObject()->AddComponent<Button>();
        // The lambda keeps the pointer, not a copy of the text, so the name must outlive the
        // button; a string literal does.
        button->onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }
    static void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        // Escape alone carries a scancode here; the other keys are told apart by their keysym
        // only.
        e.key.keysym.scancode = key == SDLK_ESCAPE ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_UNKNOWN;
        Input::FeedEvent(e);
    }
    // Press and release are both fed before a frame runs, so they fall within one step. To keep a
    // key down over several frames, call Key and Frames instead.
    static void Tap(SDL_Keycode key) {
        Key(key, true);
        Key(key, false);
        Frames(2);
    }
    // SDL's axis runs from -32768 to 32767, so 20000 is about 61% of the way right. The stick
    // stays where it was put until the next call, and a push ends only with Stick(0).
    static void Stick(Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = value;
        Input::FeedEvent(e);
        Frames(1);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Step();
    }
    // The placeholder keeps a lost focus from dereferencing null and makes the failed comparison
    // readable.
    static std::string Focused() { return FocusNavigator::focused() ? FocusNavigator::focused()->name : "(none)"; }

    std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest, ArrowsMoveTheRingAndEnterPressesAsATapWouldWhileItIsHeld) {
    // left, middle, right on one row, one above the middle (world space: y up).
    MakeButton("left", {200, 500});
    Button* middle = MakeButton("middle", {500, 500});
    MakeButton("right", {800, 500});
    MakeButton("above", {520, 1700});
    Frames(1);
    EXPECT_FALSE(FocusNavigator::ringShown());

    // From (500, 1000) the middle button is 500 away, left and right about 583 and the one above
    // about 700, so the direction of this first key plays no part.
    Tap(SDLK_RIGHT);
    EXPECT_TRUE(FocusNavigator::ringShown()) << "the first key only shows the ring";
    EXPECT_EQ(Focused(), "middle") << "nearest the middle of the screen (500, 1000)";
    const Rect ring = FocusNavigator::ringRect();
    EXPECT_TRUE(ring.Contains({450, 450}) && ring.Contains({550, 550})) << "round the button";

    // Each step starts where the one before it ended, so the order matters. The repeated Right and
    // Left check that focus stays put at the end of the row instead of wrapping. Down from "above"
    // at x 520 picks "middle", only 20 to the side, over "left" and "right", 320 and 280 away.
    const std::vector<std::pair<SDL_Keycode, const char*>> steps = {{SDLK_RIGHT, "right"}, {SDLK_RIGHT, "right"},
                                                                    {SDLK_UP, "above"},    {SDLK_DOWN, "middle"},
                                                                    {SDLK_LEFT, "left"},   {SDLK_LEFT, "left"}};
    for (const auto& [key, name] : steps) {
        Tap(key);
        EXPECT_EQ(Focused(), name) << SDL_GetKeyName(key);
    }
    // Focus was left on "left", so one step right brings it back to "middle" for the press.
    Tap(SDLK_RIGHT);
    // Key rather than Tap, so that Enter stays down over the three frames; the click must come
    // with the release, not with the press.
    Key(SDLK_RETURN, true);
    Frames(3);
    EXPECT_TRUE(middle->isPressed()) << "held down while Enter is";
    EXPECT_TRUE(clicks.empty());
    Key(SDLK_RETURN, false);
    Frames(2);
    EXPECT_FALSE(middle->isPressed());
    EXPECT_EQ(clicks, std::vector<std::string>{"middle"});
    Tap(SDLK_SPACE);
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(clicks, (std::vector<std::string>{"middle", "middle"}));
}

TEST_F(FocusNavigatorTest, WhatAPopupCoversIsLeftOutAndAPointerHidesTheRing) {
    MakeButton("under", {500, 1000});
    Frames(1);
    Tap(SDLK_DOWN);
    ASSERT_EQ(Focused(), "under");
    // A popup: a blocking backdrop over the whole screen, its own button on top.
    RectTransform* popup = Box("popup", canvasObject, {1000, 2000}, {500, 1000}, {0, 0});
    popup->gameObject()->AddComponent<Image>();
    MakeButton("ok", {500, 400}, popup->gameObject());
    // No key is pressed here: the ring has to leave the covered button by itself.
    Frames(2);
    EXPECT_EQ(Focused(), "ok") << "the covered button is no stop";
    // "under" lies straight above "ok" (y 1000 against 400), so Up would reach it if covered
    // buttons still counted.
    Tap(SDLK_UP);
    EXPECT_EQ(Focused(), "ok");
    popup->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(Focused(), "under");

    // The point (10, 10) is well outside the button, which spans 450 to 550 by 950 to 1050, so the
    // press hides the ring without adding a click.
    Input::InjectPointerDown(Input::kMouseId, {10, 10});
    Input::InjectPointerUp(Input::kMouseId, {10, 10});
    Frames(1);
    EXPECT_FALSE(FocusNavigator::ringShown());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusNavigatorTest, TheStickStepsOncePerPushAndAScrollViewBringsItsStopsIn) {
    // A 300 pixel wide view over a row of five buttons, 200 apart: only the first two show.
    RectTransform* view = Box("view", canvasObject, {300, 150}, {0, 500}, {0, 0}, {0, 0});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = Box("content", view->gameObject(), {1000, 150}, {0, 0}, {0, 0}, {0, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    for (int i = 0; i < 5; ++i) {
        // The centres lie at x 100, 300, 500, 700 and 900 within the content, so "b2" starts at
        // the screen's middle x, beyond the view's right edge at 300.
        static const char* kNames[] = {"b0", "b1", "b2", "b3", "b4"};
        MakeButton(kNames[i], {100.f + 200 * i, 75}, content->gameObject());
    }
    Frames(1);
    Tap(SDLK_LEFT);
    ASSERT_EQ(Focused(), "b2") << "the stop nearest the middle, though scrolled out of the view";
    Stick(20000);
    EXPECT_EQ(Focused(), "b3");
    // Pushing further without passing through the centre is still the same push; only the return
    // to 0 below allows another step.
    Stick(30000);
    EXPECT_EQ(Focused(), "b3") << "one step per push";
    Stick(0);
    Stick(20000);
    EXPECT_EQ(Focused(), "b4");
    // Child 4 is "b4", the last one created. Unscrolled it spans x 850 to 950, so the content must
    // have moved left by at least 650 for it to fit within 0 to 300.
    const Rect shown = content->gameObject()->GetChild(4)->transform()->WorldRect();
    EXPECT_GE(shown.x, 0.f);
    EXPECT_LE(shown.x + shown.width, 300.f) << "scrolled into the view";
    Stick(0);
    Stick(-20000);
    EXPECT_EQ(Focused(), "b3");
}

TEST_F(FocusNavigatorTest, AHeldPointerIsPulledMovedByTheArrowsAndLetGoWhereTheHolderSays) {
    RectTransform* t = Box("thing", canvasObject, {200, 200}, {500, 300}, {0, 0});
    t->gameObject()->AddComponent<Image>();
    auto* drags = t->gameObject()->AddComponent<DragRecorder>();
    bool movedWhenLetGo = false;
    // The first point is where the pointer goes down, on the thing, and the second is where it is
    // pulled. The first callback names the target to carry to; the second learns whether the
    // arrows moved the load and returns the point to let go at.
    FocusNavigator::Hold(
        {500, 300}, {500, 400},
        [] {
            return Vector2{500, 800};
        },
        [&movedWhenLetGo](bool moved, Vector2 at) {
            movedWhenLetGo = moved;
            return Vector2{at.x, 100};
        });
    // The pull and the carry are spread over frames, so a few must pass before the last drag
    // position is the target.
    Frames(4);
    ASSERT_TRUE(FocusNavigator::IsHolding());
    ASSERT_FALSE(drags->positions.empty());
    EXPECT_EQ(drags->positions.back().y, 800.f) << "carried to the holder's target";
    Tap(SDLK_LEFT);
    EXPECT_LT(drags->positions.back().x, 500.f);
    // The hold shows up as the left mouse button being down, which is why the touch count stays at
    // zero.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0) << "the ring's pointer is no finger";
    // Enter ends the hold. The callback keeps x and returns y 100, so a last drag at 100 shows
    // that the load was moved there before the release.
    Tap(SDLK_RETURN);
    Frames(1);
    EXPECT_FALSE(FocusNavigator::IsHolding());
    EXPECT_TRUE(movedWhenLetGo);
    EXPECT_EQ(drags->positions.back().y, 100.f) << "moved where the holder lets go";
    EXPECT_FALSE(Input::GetMouseButton(0));

    // The back key while holding puts the load back where the hold began, and is no back key.
    FocusNavigator::Hold(
        {500, 300}, {500, 400},
        [] {
            return Vector2{500, 800};
        },
        [](bool, Vector2 at) { return at; });
    Frames(4);
    ASSERT_TRUE(FocusNavigator::IsHolding());
    // An ordinary release would end at y 800, because this callback returns the point it is given;
    // a last position of 300 therefore shows that the hold was called off.
    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(Input::BackKeyDown());
    Frames(1);
    EXPECT_FALSE(FocusNavigator::IsHolding());
    EXPECT_EQ(drags->positions.back().y, 300.f);
    Key(SDLK_ESCAPE, true);
    Frames(1);
    EXPECT_TRUE(Input::BackKeyDown()) << "without a hold it is the back key";
}

}  // namespace
