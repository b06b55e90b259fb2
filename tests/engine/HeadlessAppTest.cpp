/*
 * Checks the HeadlessApp test support itself: taps in screen pixels, the back key, waiting on a
 * condition, the object dump and the captured picture. Each test boots the same small scene, steps
 * it, sends input and reads the result from two globals that the scene writes.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "support/CaseName.h"
#include "support/HeadlessApp.h"

using namespace Engine;
using TestSupport::HeadlessApp;

namespace {
// Build and the click handler capture nothing, so results go through globals that outlast an app;
// a test resets the one it reads before booting.
int gClicks = 0;
bool gBackSeen = false;

class BackWatcher : public Component {
public:
    // Once seen, the key stays noted, even when later frames no longer report it.
    void Update() override { gBackSeen = gBackSeen || Input::BackKeyDown(); }
};

// A 100 x 100 button in the top left quarter of a 200 x 200 screen.
void Build(Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<BackWatcher>();
    auto* g = GameObject::Create("Button", canvas);
    // Anchor and pivot are both the top left corner, with y pointing up.
    g->transform()->Place({0, 1}, {0, 1}, {0, 0}, {100, 100});
    g->AddComponent<Image>();
    g->AddComponent<Button>()->onClick.Add([] { ++gClicks; });
}

struct TapCase {
    float x, y;
    int clicks;
};

class HeadlessAppTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(HeadlessAppTaps, CountTopLeftPixels) {
    gClicks = 0;
    HeadlessApp app;
    ASSERT_TRUE(app.Boot({{"Scene", Build}}, 200, 200));
    app.Step();
    app.Press(GetParam().x, GetParam().y);
    // The step between press and release puts them in separate frames.
    app.Step();
    app.Release(GetParam().x, GetParam().y);
    app.Step();
    EXPECT_EQ(gClicks, GetParam().clicks);
}

// (95, 5) and (50, 150) tell the y direction: counted from the bottom, the first would miss and
// the second would hit.
INSTANTIATE_TEST_SUITE_P(Cases, HeadlessAppTaps,
                         ::testing::Values(TapCase{50, 50, 1}, TapCase{95, 5, 1}, TapCase{50, 150, 0},
                                           TapCase{150, 50, 0}),
                         [](const auto& info) {
                             return "At" + TestSupport::NumberName(info.param.x) + "x" +
                                    TestSupport::NumberName(info.param.y) + (info.param.clicks ? "_Clicks" : "_Misses");
                         });

TEST(HeadlessApp, BackKeyAndRunUntil) {
    gBackSeen = false;
    HeadlessApp app;
    ASSERT_TRUE(app.Boot({{"Scene", Build}}, 200, 200));
    app.Step();
    EXPECT_FALSE(gBackSeen);
    app.Back();
    EXPECT_TRUE(app.RunUntil([] { return gBackSeen; }, 3));
    auto dump = app.Dump();
    // The canvas and the button are the two objects, and the button's top edge is at y 0.
    ASSERT_EQ(dump["objects"].size(), 2u);
    EXPECT_EQ(dump["objects"][1]["screenRect"]["y"], 0.0);
    EXPECT_EQ(app.Capture().width, 200);
}
}  // namespace
