/*
 * Unit checks for small pieces of the play screen: path formatting, opacity clamping, click
 * forwarding and a raycast filter. The first two run over tables of inputs and expected results.
 * The tests that create scene objects hold an engine context in their fixture, so that it exists
 * before the body builds anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ButtonBase.h"
#include "core/GameSession.h"
#include "engine/app/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/items/ItemUser.h"
#include "play/stage/GamePlayManager.h"
#include "play/stage/GraphicIgnoreRaycast.h"
#include "support/CaseName.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

namespace {

struct FormatCase {
    const char* format;
    int a, b;
    const char* expected;
};

// Named like the function it tests, so the test body has to call that one through GamePlayManager.
class FormatPath : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatPath, ReplacesBothPlaceholders) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(GamePlayManager::FormatPath(c.format, c.a, c.b), c.expected);
}

// Each occurrence of {0} and {1} is replaced, so {1}{0}{1} with 1 and 2 gives 212. Other braces,
// including an unclosed {0, come through as they are, and a format without {1} ignores the second
// number.
INSTANTIATE_TEST_SUITE_P(
    Paths, FormatPath,
    ::testing::Values(FormatCase{ArtCatalog::kHairItemsPath, 3, 6, "GamePlay/panel8_Hair/Items/item_8_3_6"},
                      FormatCase{ArtCatalog::kLipstickBigPath, 12, 0, "GamePlay/panel1_Lipstick/B/item_1_12b"},
                      FormatCase{"girl{0}_hand2", 4, 0, "girl4_hand2"}, FormatCase{"{1}{0}{1}", 1, 2, "212"},
                      FormatCase{"no {2} {x} {0", 7, 8, "no {2} {x} {0"}, FormatCase{"", 1, 1, ""}),
    [](const auto& info) { return TestSupport::CaseName(info.param.expected); });

// Reaches the protected helper the way the item classes do.
class AlphaProbe : public ItemUser {
public:
    using ItemUser::SetImageAlpha;
};

struct AlphaCase {
    float in, out;
};

class SetImageAlpha : public ::testing::TestWithParam<AlphaCase> {
protected:
    Engine::EngineContext context{TuvoCore::GameSession::AddTo};
};

TEST_P(SetImageAlpha, ClampsAndKeepsTheColour) {
    auto* g = Engine::GameObject::Create("layer");
    auto* image = g->AddComponent<Engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 0.5f};
    AlphaProbe::SetImageAlpha(image, GetParam().in);
    // Exact equality is fair because the expected values are either the input itself or a limit.
    // NaN must come out as 0; plain comparisons with the limits are false for NaN and would let it
    // through.
    EXPECT_EQ(image->color.a, GetParam().out);
    EXPECT_EQ(image->color.r, 0.2f);
    EXPECT_EQ(image->color.g, 0.4f);
    EXPECT_EQ(image->color.b, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Values, SetImageAlpha,
                         ::testing::Values(AlphaCase{0.3f, 0.3f}, AlphaCase{-0.01f, 0.f}, AlphaCase{1.015f, 1.f},
                                           AlphaCase{0.f, 0.f}, AlphaCase{1.f, 1.f},
                                           AlphaCase{std::numeric_limits<float>::quiet_NaN(), 0.f}),
                         [](const auto& info) { return "Alpha" + TestSupport::NumberName(info.param.in); });

// Counts the calls that arrive through the button's onClick, which shows that ButtonBase
// subscribed the component without the test doing so.
class CountingButton : public TuvoCore::ButtonBase {
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

class ButtonBaseTest : public ::testing::Test {
protected:
    Engine::EngineContext context{TuvoCore::GameSession::AddTo};
};

TEST_F(ButtonBaseTest, EveryClickOfTheButtonRunsOnClickUntilTheComponentGoes) {
    auto* g = Engine::GameObject::Create("button");
    auto* button = g->AddComponent<Engine::Button>();
    auto* counting = g->AddComponent<CountingButton>();
    button->Press();
    button->Press();
    EXPECT_EQ(counting->clicks, 2);
    // Two presses must not have added a second listener.
    EXPECT_EQ(button->onClick.Count(), 1u);
    Engine::Destroy(counting);
    // The count is read after a step, by which time the subscription must have gone with the
    // component. The counting pointer is not used from here on.
    Engine::Runtime::Step();
    EXPECT_EQ(button->onClick.Count(), 0u);
    button->Press();  // must not reach the destroyed component
}

TEST_F(ButtonBaseTest, WithoutAButtonItOnlyWarns) {
    auto* g = Engine::GameObject::Create("plain");
    auto* counting = g->AddComponent<CountingButton>();
    EXPECT_EQ(counting->clicks, 0);
}

TEST(GraphicIgnoreRaycastTest, RejectsEveryPoint) {
    GraphicIgnoreRaycast filter;
    // Covers a corner, a point well inside the screen and one far outside it.
    for (Engine::Vector2 p : {Engine::Vector2{0, 0}, Engine::Vector2{540, 960}, Engine::Vector2{-5, 1e6f}})
        EXPECT_FALSE(filter.IsRaycastLocationValid(p));
}

}  // namespace
