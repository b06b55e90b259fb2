// A window skips frames that would show what the last drawn one shows. These cases check the
// decision itself: every kind of change draws the next frame, and the frame after it, with
// nothing changed, is skipped again. Drawn on the software renderer with skipping turned on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/raster/Sprite.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "support/HeadlessApp.h"

using namespace Engine;

namespace {

// Makes an opaque 4x4 sprite whose green, blue and alpha are 255 and whose red is `red`:
// Plain(255) is white, Plain(128) is cyan-like. Each call builds a new texture, so two sprites of
// the same size can still differ in their pixels.
SpritePtr Plain(uint8_t red) {
    Bitmap b;
    b.width = b.height = 4;
    b.channels = 4;
    b.pixels.assign(b.stride() * b.height, 255);
    for (size_t i = 0; i < b.pixels.size(); i += 4) b.pixels[i] = red;
    return Sprite::FromTexture(Texture::FromBitmap(std::move(b)));
}

// Waits half a second of game time, then turns its image blue.
class LateTint : public Component {
public:
    // Set by the test after AddComponent returns; it is first read after the wait, so it has to
    // point at a living image by then.
    Image* image = nullptr;
    void Start() override { StartCoroutine(Tint()); }
    Routine Tint() {
        co_await Seconds{0.5f};
        image->color = Color(0, 0, 1, 1);
    }
};

// Pointers to the objects the cases change. They are kept in a global because the captureless
// lambdas in kChanges can't reach the fixture's members.
struct Stage {
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    ParticleSystem* sparkles = nullptr;
    CanvasGroup* group = nullptr;
};
Stage gStage;

// Runs during Boot and clears the pointers of the stage before. The picture, the label and the
// emitter are created in that order under the panel, and the last test counts on it as the order
// from back to front.
void BuildStage(Scene&) {
    gStage = {};
    gStage.canvas = GameObject::Create("Canvas");
    gStage.canvas->AddComponent<Canvas>();
    gStage.panel = GameObject::Create("Panel", gStage.canvas);
    gStage.panel->transform()->Place({0, 0}, {0, 0}, {10, 10}, {300, 200});
    gStage.group = gStage.panel->AddComponent<CanvasGroup>();
    auto* picture = GameObject::Create("Picture", gStage.panel);
    picture->transform()->Place({0, 0}, {0, 0}, {20, 20}, {100, 100});
    gStage.image = picture->AddComponent<Image>();
    gStage.image->sprite = Plain(255);
    auto* label = GameObject::Create("Label", gStage.panel);
    label->transform()->Place({0, 0}, {0, 0}, {20, 140}, {250, 40});
    gStage.text = label->AddComponent<Text>();
    gStage.text->text = "Hello";
    gStage.text->fontSize = 24;
    auto* emitter = GameObject::Create("Sparkles", gStage.panel);
    gStage.sparkles = emitter->AddComponent<ParticleSystem>();
    gStage.sparkles->minSpeed = gStage.sparkles->maxSpeed = 0;  // particles stand still
    // With this long life, no speed and no fading, an emitted particle looks the same in later
    // frames, so emitting it counts as a single change.
    gStage.sparkles->minLifetime = gStage.sparkles->maxLifetime = 100;
    gStage.sparkles->fadeOut = false;
}

class UnchangedFrameTest : public ::testing::Test {
protected:
    // The step at the end draws the picture that later frames are compared with. Without it the
    // first DrawnByStep of each case would count that first frame.
    void SetUp() override {
        ASSERT_TRUE(app.Boot({{"Stage", BuildStage}}, 400, 300));
        Renderer::SetSkipsUnchangedFrames(true);
        app.Step();
    }
    // The renderer's settings are static and outlive the test, so both are put back for the tests
    // that follow.
    void TearDown() override {
        Renderer::SetSkipsUnchangedFrames(false);
        Renderer::clearColor = clear;
    }

    // Frames drawn by one more step.
    int64_t DrawnByStep() {
        const int64_t before = Renderer::framesDrawn();
        app.Step();
        return Renderer::framesDrawn() - before;
    }

    TestSupport::HeadlessApp app;
    // Read when the fixture is constructed, before a case can change the colour.
    const Color clear = Renderer::clearColor;
};

TEST_F(UnchangedFrameTest, AStillScreenIsDrawnOnceAndThenSkipped) {
    // Already 0 here, since SetUp has drawn this picture.
    EXPECT_EQ(DrawnByStep(), 0);
    EXPECT_TRUE(Renderer::skippedLastFrame());
    EXPECT_EQ(DrawnByStep(), 0);
}

// Nothing in the scene changes; Invalidate alone has to cause one draw, and its effect must not
// last beyond that.
TEST_F(UnchangedFrameTest, ALostWindowPictureIsDrawnAgain) {
    Renderer::Invalidate();
    EXPECT_EQ(DrawnByStep(), 1);
    EXPECT_EQ(DrawnByStep(), 0);
}

struct Change {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    std::string name;
    std::function<void()> make;
};

class UnchangedFrameChanges : public UnchangedFrameTest, public ::testing::WithParamInterface<Change> {};

// The second step shows that the changed picture has become the new one to compare with; a
// comparison against the old one would draw again.
TEST_P(UnchangedFrameChanges, DrawTheNextFrameOnlyOnce) {
    GetParam().make();
    EXPECT_EQ(DrawnByStep(), 1);
    EXPECT_FALSE(Renderer::skippedLastFrame());
    EXPECT_EQ(DrawnByStep(), 0);
}

// Each entry has to differ from what BuildStage sets, or no frame would be drawn. Several changes
// are as small as can be, such as one pixel or one letter, to show that they are not missed.
const Change kChanges[] = {
    {"ImageMoves",
     [] {
         gStage.image->transform()->anchoredPosition = {21, 20};
     }},
    {"ParentMoves",
     [] {
         // Only the panel is touched: the picture's own position stays {20, 20}, so the change has
         // to be seen in where it ends up on the screen.
         gStage.panel->transform()->anchoredPosition = {10, 11};
     }},
    {"ParentTurns",
     [] {
         // Scales the panel by 1.5; as above, the children's own values stay as they were.
         gStage.panel->transform()->localScale = {1.5f, 1.5f, 1};
     }},
    {"ImageResized",
     [] {
         gStage.image->transform()->sizeDelta = {100, 101};
     }},
    {"Colour", [] { gStage.image->color = Color(1, 0.5f, 1, 1); }},
    {"OtherSpriteOfTheSameSize", [] { gStage.image->sprite = Plain(128); }},
    {"SpriteRemoved", [] { gStage.image->sprite = nullptr; }},
    {"Fill",
     [] {
         // Two settings change before the step, yet they make up one drawn frame.
         gStage.image->type = Image::Type::Filled;
         gStage.image->SetFillAmount(0.5f);
     }},
    {"Material", [] { gStage.image->material = std::make_shared<Material>(); }},
    {"GroupAlpha", [] { gStage.group->alpha = 0.5f; }},
    {"ImageHidden", [] { gStage.image->SetEnabled(false); }},
    {"ObjectDeactivated", [] { gStage.image->gameObject()->SetActive(false); }},
    {"ObjectCreated", [] { GameObject::Create("More", gStage.panel)->AddComponent<Image>(); }},
    {"TextString", [] { gStage.text->text = "Hallo"; }},
    {"TextSize", [] { gStage.text->fontSize = 25; }},
    {"TextColour", [] { gStage.text->color = Color(0, 1, 0, 1); }},
    {"ClearColour", [] { Renderer::clearColor = Color(0.1f, 0, 0, 1); }},
    {"OneParticle", [] { gStage.sparkles->Emit(1); }},
};

INSTANTIATE_TEST_SUITE_P(Each, UnchangedFrameChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return info.param.name; });

// Five counted steps must each draw. The sixth is not counted, which leaves room for the frame in
// which the particle goes; the seventh must draw nothing.
TEST_F(UnchangedFrameTest, MovingParticlesDrawEveryFrameUntilTheyAreGone) {
    gStage.sparkles->minLifetime = gStage.sparkles->maxLifetime = 0.1f;
    gStage.sparkles->minSpeed = gStage.sparkles->maxSpeed = 40;
    gStage.sparkles->Emit(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(DrawnByStep(), 1) << "frame " << i;
    app.Step();
    EXPECT_EQ(DrawnByStep(), 0);
}

// Six steps must each draw, two more go uncounted while the tween ends, and the ninth must be
// skipped.
TEST_F(UnchangedFrameTest, ARunningTweenDrawsEveryFrameUntilItEnds) {
    Tweens::MoveLocalX(gStage.image->gameObject(), 80, 0.1f);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(DrawnByStep(), 1) << "frame " << i;
    app.Step(2);
    EXPECT_EQ(DrawnByStep(), 0);
}

TEST_F(UnchangedFrameTest, ARoutineThatChangesSomethingLaterDrawsThen) {
    gStage.canvas->AddComponent<LateTint>()->image = gStage.image;
    int drawn = 0;
    for (int i = 0; i < 60; ++i) drawn += static_cast<int>(DrawnByStep());
    // A sum of 1 over 60 steps means that neither the waiting routine nor the steps after it draw;
    // the colour below shows that the tint did happen.
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(gStage.image->color, Color(0, 0, 1, 1));
}

}  // namespace

namespace {
// An accelerated window keeps the back of the frame while it stands still: the items at the
// back that two frames share.
TEST_F(UnchangedFrameTest, TwoFramesShareTheItemsAtTheBackUpToTheFirstChange) {
    // Takes the fingerprint straight from the draw order, at the size SetUp boots with. No step is
    // run, so only the changes made here can tell two fingerprints apart.
    auto take = [] {
        FrameFingerprint f;
        f.Take(UiDrawOrder::Collect(), 400, 300, Renderer::clearColor);
        return f;
    };
    const FrameFingerprint before = take();
    const size_t items = UiDrawOrder::Collect().size();
    ASSERT_EQ(items, 3u);  // the picture, the label, the sparkles
    EXPECT_EQ(take().SharedItems(before), items);
    gStage.text->text = "Hallo";
    // The label is the second item, so only the picture behind it is shared. The sparkles are
    // unchanged but lie in front of the change and don't count.
    EXPECT_EQ(take().SharedItems(before), 1u);
    gStage.image->color = Color(0, 1, 0, 1);
    // The picture is the item furthest back, so a change to it leaves nothing to share.
    EXPECT_EQ(take().SharedItems(before), 0u);
    // Picture and label go back to their first looks, so that the 0 below comes from the clear
    // colour, which lies beneath all items.
    gStage.image->color = Color::White();
    gStage.text->text = "Hello";
    Renderer::clearColor = Color(0, 0, 0.5f, 1);
    EXPECT_EQ(take().SharedItems(before), 0u);
}
}  // namespace
