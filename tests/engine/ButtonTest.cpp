/*
 * Presses buttons from code and records which click listeners run. One test changes the listener
 * list during a click; the other blocks clicks through the button itself and then through a
 * CanvasGroup on its parent.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/ui/CanvasGroup.h"

using namespace Engine;

namespace {
class ButtonTest : public UiTestFixture {};
}  // namespace

TEST_F(ButtonTest, AClickRunsTheListenersPresentWhenItBegan) {
    auto* button = Box("button", canvasObject, {100, 100})->gameObject()->AddComponent<Button>();
    std::vector<std::string> calls;
    EventToken self = 0;
    // The token is known only after Add returns, so the lambda captures it by reference and reads
    // the finished value when clicked.
    self = button->onClick.Add([&] {
        calls.push_back("first");
        button->onClick.Remove(self);
        button->onClick.Add([&] { calls.push_back("added"); });
    });
    button->onClick.Add([&] { calls.push_back("second"); });
    button->Press();
    // The removal must not make the walk skip "second", and the listener added during this click
    // waits for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

TEST_F(ButtonTest, NonInteractableButtonsAndGroupsIgnoreClicks) {
    auto* panel = Box("panel", canvasObject, {100, 100});
    auto* button = Box("button", panel->gameObject(), {100, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    button->SetInteractable(false);
    button->Press();
    button->SetInteractable(true);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The button itself is interactable again here, so only the parent's group can be what blocks
    // this press.
    group->interactable = false;
    button->Press();
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    button->Press();
    EXPECT_EQ(clicks, 1);
}
