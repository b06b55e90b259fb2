/*
 * Plays a finger on a Slider and a Toggle with injected pointer events and checks the value, the
 * callbacks and where the parts stand on screen. Input goes in first, then Runtime::Step runs a
 * frame, and only then are results read. The fixture's two callbacks append to changes and
 * commits, so a test can tell how often each one fired as well as with what value.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestFixture.h"
#include "engine/scene/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

namespace {

// A 400 x 60 slider whose left edge is at x 300, centred on y 500, with a fill and a handle.
class SliderTest : public UiTestFixture {
protected:
    // The base fixture runs first, since the boxes hang under its canvasObject. The fill and
    // handle are given to the slider before the first Step, so that frame already knows them.
    void SetUp() override {
        UiTestFixture::SetUp();
        EventSystem::SetPixelDragThreshold(10);
        RectTransform* area = Box("slider", canvasObject, {400, 60}, {500, 500}, {0, 0});
        area->gameObject()->AddComponent<Image>();
        fill = Box("fill", area->gameObject(), {0, 0});
        handle = Box("handle", area->gameObject(), {60, 60});
        slider = area->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
        slider->onValueCommitted.Add([this](float v) { commits.push_back(v); });
        Runtime::Step();
    }
    void TearDown() override { UiTestFixture::TearDown(); }
    // Turns a share of the width into a screen point: 0.25 gives x 400 and 1 gives x 700. Shares
    // outside 0 to 1 are allowed and land beside the slider, as 1.5 does at x 900.
    static Vector2 At(float share) { return {300 + 400 * share, 500}; }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;
    std::vector<float> commits;
};

// Right to left, the value is one minus the share: a tap a quarter of the way from the left edge
// gives 0.75.
struct TapCase {
    Slider::Direction direction;
    float share;  // of the width from the left edge
    float value;
};
const TapCase kTapCases[] = {
    {Slider::Direction::LeftToRight, 0.25f, 0.25f}, {Slider::Direction::LeftToRight, 1.f, 1.f},
    {Slider::Direction::LeftToRight, 0.f, 0.f},     {Slider::Direction::RightToLeft, 0.25f, 0.75f},
    {Slider::Direction::RightToLeft, 0.9f, 0.1f},
};

}  // namespace

TEST_F(SliderTest, ATapSetsTheValueUnderTheFingerInEitherReadingDirection) {
    for (const TapCase& c : kTapCases) {
        slider->direction = c.direction;
        // No case expects 0.5, so every tap is a real change and must report exactly once.
        // Clearing the list afterwards keeps reports of earlier passes out of the count.
        slider->SetValueWithoutNotify(0.5f);
        changes.clear();
        Input::InjectPointerDown(0, At(c.share));
        Runtime::Step();
        EXPECT_NEAR(slider->value(), c.value, 1e-3) << c.share;
        ASSERT_EQ(changes.size(), 1u) << c.share;
        Input::InjectPointerUp(0, At(c.share));
        Runtime::Step();
        // The handle stands over the finger; the fill reaches it from the start side.
        EXPECT_NEAR(handle->WorldRect().center().x, At(c.share).x, 0.5f) << c.share;
        // For a tap at 0.25 the fill runs from 300 to 400 when reading left to right, and from 400
        // to 700 the other way.
        const Rect filled = fill->WorldRect();
        if (c.direction == Slider::Direction::LeftToRight) {
            EXPECT_NEAR(filled.x, 300, 0.5f);
            EXPECT_NEAR(filled.x + filled.width, At(c.share).x, 0.5f);
        } else {
            EXPECT_NEAR(filled.x, At(c.share).x, 0.5f);
            EXPECT_NEAR(filled.x + filled.width, 700, 0.5f);
        }
    }
}

TEST_F(SliderTest, ADragFollowsTheFingerEveryFrameClampsAtTheEndsAndCommitsOnRelease) {
    Input::InjectPointerDown(0, At(0.1f));
    Runtime::Step();
    std::vector<float> seen;
    // 1.5 and -0.5 put the finger at x 900 and x 100, beyond both ends, where the value must stop
    // at 1 and 0. The last move, to 0.3, shows that the slider follows again once the finger is
    // back.
    for (float share : {0.2f, 0.4f, 0.6f, 1.5f, -0.5f, 0.3f}) {
        Input::InjectPointerMove(0, At(share));
        Runtime::Step();
        seen.push_back(slider->value());
    }
    const std::vector<float> expected{0.2f, 0.4f, 0.6f, 1.f, 0.f, 0.3f};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-3) << i;
    EXPECT_TRUE(commits.empty()) << "nothing is committed while the finger is down";
    Input::InjectPointerUp(0, At(0.3f));
    Runtime::Step();
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_NEAR(commits[0], 0.3f, 1e-3);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresTheFingerAndShowingAValueTellsNoOne) {
    // 0.7 puts the handle's centre at x 580, read here without a Step in between.
    slider->SetValueWithoutNotify(0.7f);
    EXPECT_TRUE(changes.empty());
    EXPECT_NEAR(handle->WorldRect().center().x, At(0.7f).x, 0.5f);
    // The press would give 0.1 on an active slider, so a value still at 0.7 shows that it was
    // ignored.
    slider->SetInteractable(false);
    Input::InjectPointerDown(0, At(0.1f));
    Runtime::Step();
    Input::InjectPointerUp(0, At(0.1f));
    Runtime::Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.7f);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(commits.empty());
}

TEST_F(SliderTest, ASwitchFlipsOnATapAndPutsItsKnobAtTheReadingEnd) {
    // The switch spans x 400 to 600, so the tap at x 500 hits its middle and favours neither end.
    RectTransform* area = Box("switch", canvasObject, {200, 80}, {500, 1000}, {0, 0});
    auto* track = area->gameObject()->AddComponent<Image>();
    RectTransform* knob = Box("knob", area->gameObject(), {80, 80});
    auto* toggle = area->gameObject()->AddComponent<Toggle>();
    toggle->knob = knob;
    toggle->track = track;
    std::vector<bool> states;
    toggle->onValueChanged.Add([&](bool on) { states.push_back(on); });
    Runtime::Step();
    for (bool mirrored : {false, true}) {
        toggle->mirrored = mirrored;
        // Each pass starts switched off, so the one tap must turn it on and report a single true.
        // The 80 wide knob should then cover 520 to 600, or 400 to 480 when mirrored.
        toggle->SetIsOnWithoutNotify(false);
        states.clear();
        Input::InjectPointerDown(0, {500, 1000});
        Runtime::Step();
        Input::InjectPointerUp(0, {500, 1000});
        Runtime::Step();
        EXPECT_TRUE(toggle->isOn());
        EXPECT_EQ(states, std::vector<bool>{true});
        const Rect k = knob->WorldRect();
        // On: at the right end, or at the left end when mirrored.
        if (mirrored)
            EXPECT_NEAR(k.x, 400, 0.5f);
        else
            EXPECT_NEAR(k.x + k.width, 600, 0.5f);
        EXPECT_EQ(track->color, toggle->onColor);
    }
}
