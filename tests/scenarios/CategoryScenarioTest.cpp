/*
 * Changes the category on the running play screen and checks what follows: the strip drops, the
 * category button locks, the old thumbnails and their atlas go, and the new strip scrolls back to
 * its start. LoadCategory sets the visible state at once, so some checks come right after the call
 * and others only after stepping frames. The parameterized suite checks which categories zoom out
 * to the whole girl.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "scenarios/PlayScenarioFixture.h"

TEST_F(PlayScenario, CategoryChangeDropsTheStripAndLocksTheButtonForAboutSixTenths) {
    OpenPlay();
    GamePlayManager* m = manager();
    // Taken before LoadCategory, which moves the panel down at once; after the lock ends the panel
    // must be back at this height.
    const Engine::Vector3 rest = m->scrollPanelStartPos;
    m->LoadCategory(7);
    EXPECT_FALSE(m->categoryButton->interactable());
    EXPECT_EQ(m->scrollPanel->transform()->position(), m->backForToggleDownTarget->transform()->position());
    EXPECT_EQ(m->currentCategory, 7);
    app.Step(34);  // 0.57 s
    EXPECT_FALSE(m->categoryButton->interactable());
    app.Step(4);  // 0.63 s
    EXPECT_TRUE(m->categoryButton->interactable());
    EXPECT_NEAR(m->scrollPanel->transform()->position().y, rest.y, 0.5f);
    // The old thumbnails are gone; the new strip holds the sixteen tops and no sponge.
    ASSERT_EQ(m->itemsContent->gameObject()->childCount(), 16);
    EXPECT_EQ(thumbItem(0)->ItemNumber(), 1);
}

// Only the open category's thumbnails stay in memory: the strip left behind lets its atlas go.
TEST_F(PlayScenario, ACategoryChangeLetsTheOldStripsThumbnailsGo) {
    OpenPlay();
    GamePlayManager* m = manager();
    // LoadAtlas's result is dropped at the end of the statement, so the weak pointer stays valid
    // only while something else, such as the strip, holds the atlas. The assertion below proves
    // that it does before the change.
    const std::weak_ptr<Engine::SpriteAtlas> before =
        Engine::Resources::LoadAtlas(m->panelParams[m->currentCategory].thumbsAtlasPath);
    ASSERT_FALSE(before.expired());
    m->LoadCategory(7);
    ASSERT_TRUE(app.RunUntil([&] { return m->categoryButton->interactable(); }, 60));
    EXPECT_TRUE(before.expired()) << "the strip left behind stays decoded";
    EXPECT_EQ(m->itemsContent->gameObject()->childCount(), 16);
}

TEST_F(PlayScenario, SmoothScrollRunsToTheStartAndAnotherChangeStopsIt) {
    OpenPlay();
    GamePlayManager* m = manager();
    auto* scroll = m->scrollPanel->GetComponent<Engine::ScrollRect>();
    m->LoadCategory(7);  // sixteen tops: 2000 / width is inside the strip
    const float width = m->itemsContent->rect().width;
    // The position is a fraction of the content: a strip 4000 wide would start at 0.5. The number
    // is a usable position only while the strip is wider than 2000.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 2000.f / width, 1e-3f);
    app.RunUntil([&] { return m->categoryButton->interactable(); }, 60);
    const float first = scroll->horizontalNormalizedPosition();
    app.Step(3);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), first);  // scrolling back towards the start
    // Counted while the smooth scroll runs. After the second change one routine has ended and one
    // has begun, so the count must match; if the old scroll lived on, it would be one higher.
    const int running = Engine::RoutineScheduler::RunningCount();
    m->LoadCategory(7);
    app.Step(2);
    // The smooth scroll ended at its next step; only the new change runs.
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), running);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 2000.f / width, 1e-3f);
    app.RunUntil([&] { return m->categoryButton->interactable(); }, 60);
    EXPECT_TRUE(app.RunUntil([&] { return scroll->horizontalNormalizedPosition() <= 0.f; }, 120));
}

struct ZoomFirstCase {
    int category;
    ZoomMode expected;
};

class CategoryZoom : public PlayScenario, public ::testing::WithParamInterface<ZoomFirstCase> {};

TEST_P(CategoryZoom, TopsSkirtsAndWingsShowTheWholeGirl) {
    OpenPlay();
    manager()->LoadCategory(GetParam().category);
    EXPECT_EQ(manager()->originalZoom, GetParam().expected);
    // Checked without a step in between: full-body categories start a tween on the character
    // within the call, the others must start none.
    EXPECT_EQ(Engine::Tweens::IsTweening(manager()->character.get()), GetParam().expected == ZoomMode::FullBody);
}

INSTANTIATE_TEST_SUITE_P(Categories, CategoryZoom,
                         ::testing::Values(ZoomFirstCase{6, ZoomMode::FullBody}, ZoomFirstCase{7, ZoomMode::FullBody},
                                           ZoomFirstCase{8, ZoomMode::FullBody}, ZoomFirstCase{5, ZoomMode::HalfBody},
                                           ZoomFirstCase{0, ZoomMode::HalfBody}, ZoomFirstCase{14, ZoomMode::HalfBody}),
                         [](const auto& info) { return "Category" + std::to_string(info.param.category); });
