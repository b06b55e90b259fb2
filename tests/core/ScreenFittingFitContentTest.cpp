/*
 * Checks how content is scaled to a screen, first through direct calls to Run and then through the
 * component in a live scene. The factor is built from two ratios, screen width over content width
 * and screen height over content height, and the effect type decides which of them counts. Direct
 * calls act at once on plain nodes, while the component waits for its first frame and measures its
 * own rectangle against the canvas.
 */
#include "ScreenFittingFixture.h"
#include "core/FitContentToScreen.h"
#include "engine/ui/Canvas.h"

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Runtime;
using Engine::Vector2;
using TuvoCore::FitContentToScreen;
using Effect = TuvoCore::FitContentToScreen::EffectType;

namespace {

class ScreenFittingFitContentTest : public ScreenFittingFixture {
protected:
    static RectTransform* Node(const std::string& name, Vector2 size, GameObject* parent = nullptr) {
        RectTransform* t = GameObject::Create(name, parent)->transform();
        t->sizeDelta = size;
        return t;
    }
};

// For a 600 x 200 screen the ratios are 0.6 and 0.4: Y takes 0.4, X stays at 1.0 because it does
// not shrink, and XY takes the larger 0.6.
struct RunCase {
    Vector2 screen;
    Effect effect;
    float expected;
};

// Content 1000 x 500. Y fits the height either way; X only ever grows to the width; XY covers.
const RunCase kRuns[] = {
    {{2000, 800}, Effect::Y, 1.6f},  {{2000, 800}, Effect::X, 2.0f},  {{2000, 800}, Effect::XY, 2.0f},
    {{1500, 800}, Effect::X, 1.5f},  {{1500, 800}, Effect::XY, 1.6f}, {{1500, 800}, Effect::Y, 1.6f},
    {{600, 200}, Effect::Y, 0.4f},   {{600, 200}, Effect::X, 1.0f},   {{600, 200}, Effect::XY, 0.6f},
    {{1000, 500}, Effect::XY, 1.0f}, {{900, 1000}, Effect::X, 1.0f},  {{900, 1000}, Effect::XY, 2.0f},
};

TEST_F(ScreenFittingFitContentTest, RunScalesAndReturnsTheFactor) {
    RectTransform* screen = Node("Screen", {0, 0});
    // 10 x 10 differs from the rectangle passed to Run, so a factor taken from the node's own size
    // would be far off.
    RectTransform* content = Node("Content", {10, 10});
    for (const auto& c : kRuns) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " effect " +
                     std::to_string(static_cast<int>(c.effect)));
        screen->sizeDelta = c.screen;
        // A start of 0.3 shows that the factor replaces the old scale and does not multiply it,
        // and wipes the last row's result.
        content->localScale = {0.3f, 0.3f, 0.3f};
        EXPECT_NEAR(FitContentToScreen::Run(content, screen, Rect(0, 0, 1000, 500), c.effect), c.expected, 1e-4f);
        ExpectScale(content, c.expected);
    }
}

TEST_F(ScreenFittingFitContentTest, AZeroWidthRectangleMeansTheObjectsOwn) {
    RectTransform* screen = Node("Screen", {2000, 800});
    RectTransform* content = Node("Content", {1000, 500});
    // With width 0 the height of 100 is ignored too: 800 / 500 = 1.6, where the passed height
    // would give 8.
    EXPECT_NEAR(FitContentToScreen::Run(content, screen, Rect(0, 0, 0, 100), Effect::Y), 1.6f, 1e-4f);
    EXPECT_NEAR(FitContentToScreen::Run(content, screen, Rect(0, 0, 400, 100), Effect::Y), 8.0f, 1e-4f);
}

TEST_F(ScreenFittingFitContentTest, MissingScreenOrEmptyContentKeepsTheScaleAndSaysSo) {
    RectTransform* screen = Node("Screen", {2000, 800});
    RectTransform* empty = Node("Empty", {0, 0});
    empty->localScale = {0.7f, 0.7f, 0.7f};
    // The empty rectangle falls back to the node's own size, which is 0 x 0 as well.
    EXPECT_NEAR(FitContentToScreen::Run(empty, screen, Rect(), Effect::XY), 0.7f, 1e-4f);
    EXPECT_NEAR(FitContentToScreen::Run(empty, nullptr, Rect(0, 0, 10, 10), Effect::XY), 0.7f, 1e-4f);
    // Width 10 keeps the passed rectangle in use, and its height of 0 cannot be divided by.
    EXPECT_NEAR(FitContentToScreen::Run(empty, screen, Rect(0, 0, 10, 0), Effect::Y), 0.7f, 1e-4f);
    ExpectScale(empty, 0.7f);
    EXPECT_TRUE(Engine::Log::Contains("FitContentToScreen: no screen or empty content for [Empty]"));
    // Without content there is no scale to keep, so the neutral 1 comes back.
    EXPECT_NEAR(FitContentToScreen::Run(nullptr, screen, Rect(0, 0, 10, 10), Effect::XY), 1.0f, 1e-4f);
}

struct ScreenCase {
    int width, height;
    float y, x, xy;
};

// Content 1000 x 500 against a canvas that covers the screen (one unit a pixel).
const ScreenCase kScreens[] = {
    {800, 600, 1.2f, 1.0f, 1.2f},       // landscape
    {1920, 1080, 2.16f, 1.92f, 2.16f},  // wide
    {2340, 1080, 2.16f, 2.34f, 2.34f},  // very wide
    {768, 1024, 2.048f, 1.0f, 2.048f},  // portrait
    {1080, 1920, 3.84f, 1.08f, 3.84f},  // tall
    {1080, 2340, 4.68f, 1.08f, 4.68f},  // very tall
    {1000, 1000, 2.0f, 1.0f, 2.0f},     // square
};

TEST_F(ScreenFittingFitContentTest, FirstFrameFitsItsOwnRectangleToTheScreenInEveryShape) {
    for (const auto& c : kScreens) {
        SCOPED_TRACE(ScreenName(c.width, c.height));
        SetScreen(c.width, c.height);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        FitContentToScreen* fits[3] = {};
        const Effect effects[3] = {Effect::Y, Effect::X, Effect::XY};
        for (int i = 0; i < 3; ++i) {
            fits[i] = Make<FitContentToScreen>(
                [&](FitContentToScreen& f) {
                    f.screen = canvas->transform();
                    f.effectType = effects[i];
                    f.transform()->sizeDelta = {1000, 500};
                },
                canvas);
            ExpectScale(fits[i]->transform(), 1);  // nothing on creation
        }
        Runtime::Step();
        ExpectScale(fits[0]->transform(), c.y);
        ExpectScale(fits[1]->transform(), c.x);
        ExpectScale(fits[2]->transform(), c.xy);
        Engine::Destroy(canvas);
        // The extra frame lets the old canvas go before the next size is set.
        Runtime::Step();
    }
}

}  // namespace
