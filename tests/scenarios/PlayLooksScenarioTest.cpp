// What the child sees on the play screen, read from its pixels and boxes after real pulls,
// glides and drops: makeup where it belongs, nothing she puts on hidden or cut off, the buttons
// clear of her head, and small items easy to put on.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "play/girl/ChosenGirl.h"
#include "play/items/ItemsInPlay.h"
#include "play/items/WearableItem.h"
#include "scenarios/DressUpFixture.h"
#include "support/Pictures.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

using Engine::Vector2;
using Pictures::Contrast;
using Pictures::IsWhite;

namespace {

// Strip indices of the categories (ArtCatalog::kCategories).
constexpr int kEyeShadow = 3, kHats = 5, kWings = 6, kEarrings = 9, kEyeColor = 10, kNecklaces = 11, kSunglasses = 12,
              kHairClips = 13;

struct Box {
    float left, top, right, bottom;  // screen pixels, origin top left
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

class PlayLooks : public DressUpScenario {
protected:
    // A point of her body picture (units from its top left, y down) on the screen (origin top left).
    Vector2 OnScreen(float x, float y) const {
        const auto p = manager()->character->transform()->TransformPoint(
            {x - ArtCatalog::kCharacterWidth / 2, ArtCatalog::kCharacterHeight / 2 - y, 0});
        return {p.x, float(app.height()) - p.y};
    }
    const uint8_t* Pixel(const Engine::Bitmap& shot, Vector2 at) const {
        const int x = std::clamp(int(at.x), 0, shot.width - 1), y = std::clamp(int(at.y), 0, shot.height - 1);
        return shot.at(x, y);
    }
    // The screen box of a node's rectangle, or of `local` in its space.
    Box ScreenBox(const Engine::GameObject* node) const { return ScreenBox(node, node->transform()->rect()); }
    Box ScreenBox(const Engine::GameObject* node, Engine::Rect local) const {
        const auto a = node->transform()->TransformPoint({local.x, local.y, 0});
        const auto b = node->transform()->TransformPoint({local.x + local.width, local.y + local.height, 0});
        const float h = float(app.height());
        return {std::min(a.x, b.x), h - std::max(a.y, b.y), std::max(a.x, b.x), h - std::min(a.y, b.y)};
    }
    // Screen pixels that differ between two pictures inside a box.
    static long Differing(const Engine::Bitmap& a, const Engine::Bitmap& b, const Box& box, int tolerance = 16) {
        long n = 0;
        for (int y = std::max(0, int(box.top)); y < std::min(a.height, int(box.bottom)); ++y)
            for (int x = std::max(0, int(box.left)); x < std::min(a.width, int(box.right)); ++x)
                n += Contrast(a.at(x, y), b.at(x, y)) > tolerance;
        return n;
    }
    Engine::Bitmap Without(Engine::GameObject* node) {
        node->SetActive(false);
        app.Step();
        Engine::Bitmap shot = app.Capture();
        node->SetActive(true);
        app.Step();
        return shot;
    }
    // Pulls item `index` out of the strip and drops it at `to` (world position).
    void PutOn(int index, Vector2 to) {
        PullOut(index);
        GlideTo(to);
        LetGo();
        Wait(0.8);
    }
    Engine::GameObject* Node(const std::string& name) const { return manager()->character->FindDescendant(name); }
    // Her eyes open for the pictures: no blink between them.
    void KeepHerEyesOpen() { Node("blink")->SetActive(false); }
};

// ---- eye shadow -----------------------------------------------------------------------------

class EyeShadow : public PlayLooks, public ::testing::WithParamInterface<int> {};

// Rubbed on with the brush, the colour lies on her lid above the lash line, clearly seen on
// her skin, and none of it on the white of her eye.
TEST_P(EyeShadow, LiesOnTheLidAboveTheLashLineAndNotOnTheWhite) {
    const int girl = GetParam();
    ChosenGirl::Choose(girl);
    OpenPlay();
    KeepHerEyesOpen();
    Category(kEyeShadow);
    PullOut(1 + (girl - 1) % 4);  // one of the colours in view
    GlideTo(Now("eyeShadow"));
    RubAround(Now("eyeShadow"), 70);
    LetGo();
    Wait(1.5);
    ASSERT_NEAR(Part("eyeShadow")->color.a, 1.f, 0.01f);
    const Engine::Bitmap with = app.Capture();
    Engine::Image* shadow = Part("eyeShadow");
    shadow->color.a = 0;
    app.Step();
    const Engine::Bitmap bare = app.Capture();

    // Her eye (252, 240, radii 27 x 31 inside its outline) and its mirror.
    int white = 0, stained = 0, lid = 0, coloured = 0;
    for (float side : {0.f, 1.f}) {
        const auto mirrored = [side](float x) { return side ? ArtCatalog::kCharacterWidth - x : x; };
        for (float y = 212; y < 268; y += 1.5f)
            for (float x = 228; x < 276; x += 1.5f) {
                const float dx = (x - 252) / 25, dy = (y - 240) / 29;
                if (dx * dx + dy * dy > 1) continue;
                const Vector2 at = OnScreen(mirrored(x), y);
                if (!IsWhite(Pixel(bare, at))) continue;
                ++white;
                stained += Contrast(Pixel(with, at), Pixel(bare, at)) > 12;
            }
        // Her lid, between the lash line and her brow.
        for (float a = 3.14159265f * 1.28f; a < 3.14159265f * 1.72f; a += 0.05f) {
            const Vector2 at = OnScreen(mirrored(252 + 32 * std::cos(a)), 240 + 41 * std::sin(a));
            ++lid;
            coloured += Contrast(Pixel(with, at), Pixel(bare, at)) > 40;
        }
    }
    ASSERT_GT(white, 100);
    EXPECT_LE(stained, white / 50) << "eye shadow on the white of her eyes";
    EXPECT_GE(coloured, lid * 8 / 10) << coloured << " of " << lid << " points of her lids show the colour";
}

INSTANTIATE_TEST_SUITE_P(EveryGirl, EyeShadow, ::testing::Range(1, ArtCatalog::kCharacterCount + 1),
                         [](const auto& info) { return "Girl" + std::to_string(info.param); });

// ---- placed items ---------------------------------------------------------------------------

// A clip put on over a hat shows over it; a hat put on afterwards comes over the clip.
TEST_F(PlayLooks, WhatIsPlacedLastShowsInFront) {
    OpenPlay();
    Category(kHats);
    PutOn(1, OnCharacter(ArtCatalog::Slot::kHat));
    Category(kHairClips);
    PutOn(0, OnCharacter(ArtCatalog::Slot::kHat));
    Engine::GameObject* clip = Node("sikot");
    Engine::GameObject* hat = Node("hat");
    ASSERT_TRUE(clip->activeSelf() && hat->activeSelf());
    const Engine::Bitmap both = app.Capture();
    const Box clipBox = ScreenBox(clip);
    const long clipPixels = Differing(both, Without(clip), clipBox);
    EXPECT_GT(clipPixels, long((clipBox.right - clipBox.left) * (clipBox.bottom - clipBox.top) / 4))
        << "the clip is hidden under the hat";

    Category(kHats);
    PutOn(2, OnCharacter(ArtCatalog::Slot::kHat));
    EXPECT_GT(hat->GetSiblingIndex(), clip->GetSiblingIndex()) << "the new hat is drawn over the clip";
    EXPECT_LT(Differing(app.Capture(), Without(clip), clipBox), clipPixels / 4);
    // A press there takes the one in front.
    const Vector2 onClip = Now("sikot");
    Press(onClip);
    app.Step(2);
    const auto* picked = dynamic_cast<WearableItem*>(ItemsInPlay::ItemInHand());
    EXPECT_TRUE(picked && picked->config().kind == WearKind::Hat) << "picked up what is behind";
    Release(onClip);
    app.Step(2);
}

// The lenses are tinted glass: another eye colour shows through them.
TEST_F(PlayLooks, EyeColourShowsThroughSunglasses) {
    OpenPlay();
    KeepHerEyesOpen();
    Category(kSunglasses);
    PutOn(0, OnCharacter(ArtCatalog::Slot::kSunglasses));
    ASSERT_TRUE(Node("sunglasses")->activeSelf());
    Category(kEyeColor);
    PutOn(0, Now("eyeColor"));
    const Engine::Bitmap blue = app.Capture();
    PutOn(4, Now("eyeColor"));
    ASSERT_EQ(Part("eyeColor")->sprite->name(), "item_10_5");
    const Engine::Bitmap violet = app.Capture();
    // The ring of her iris (254, 246; radius 19) round the pupil, below the big catch light.
    int iris = 0, changed = 0;
    for (float a = 0.2f; a < 3.0f; a += 0.1f)
        for (float r : {12.f, 15.f}) {
            const float x = 254 + r * std::cos(a), y = 246 + r * std::sin(a);
            for (float px : {x, ArtCatalog::kCharacterWidth - x}) {
                ++iris;
                changed += Contrast(Pixel(blue, OnScreen(px, y)), Pixel(violet, OnScreen(px, y))) > 20;
            }
        }
    EXPECT_GE(changed, iris / 2) << changed << " of " << iris << " points of her irises changed colour";
}

// ---- the screen round her -------------------------------------------------------------------

struct Shape {
    const char* name;
    int width, height;
};
const Shape kShapes[] = {{"Phone", 540, 960}, {"Landscape", 960, 540}, {"Tablet", 1024, 768}};

class OnEveryShape : public PlayLooks, public ::testing::WithParamInterface<Shape> {};

// Her head with a hat in its usual place, at half and at full body: no button stands over it.
TEST_P(OnEveryShape, TheButtonsStayClearOfHerHead) {
    OpenPlay(GetParam().width, GetParam().height);
    Engine::GameObject* panel = manager()->gameObject();
    for (const char* zoom : {"half body", "full body"}) {
        SCOPED_TRACE(zoom);
        const ArtCatalog::Placement hat = ArtCatalog::Slot::kHat;
        const float chin = 120;  // her chin, in the body's units (y up)
        const Box head = ScreenBox(manager()->character.get(),
                                   {hat.x - hat.width / 2, chin, hat.width, hat.y + hat.height / 2 - chin});
        int buttons = 0;
        for (const auto& child : panel->children()) {
            const std::string& name = child->name;
            if (!child->activeInHierarchy() || name.size() < 6 || name.compare(name.size() - 6, 6, "Button") != 0)
                continue;
            ++buttons;
            EXPECT_FALSE(ScreenBox(child.get()).Overlaps(head)) << name << " stands over her head";
        }
        EXPECT_GE(buttons, 5);
        Press(manager()->zoomInButton->transform()->position());
        app.Step(2);
        Release(manager()->zoomInButton->transform()->position());
        Wait(1.2);
    }
}

// Under the strip and beside it the screen shows the strip, never her legs.
TEST_P(OnEveryShape, NothingOfHerShowsBelowTheStrip) {
    OpenPlay(GetParam().width, GetParam().height);
    Box strip = ScreenBox(manager()->scrollPanel.get());
    strip.top += (strip.bottom - strip.top) * 0.35f;  // below its rounded top corners
    EXPECT_EQ(Differing(app.Capture(), Without(manager()->character.get()), strip, 0), 0);
}

// Put on, wings are seen whole, not cut by the screen's sides.
TEST_P(OnEveryShape, WingsAreSeenWhole) {
    OpenPlay(GetParam().width, GetParam().height);
    Category(kWings);
    PutOn(0, OnCharacter(ArtCatalog::Slot::kWings));
    ASSERT_TRUE(Part("wings")->enabled());
    const Box wings = ScreenBox(Node("wings"));
    EXPECT_GE(wings.left, 0.f);
    EXPECT_LE(wings.right, float(app.width()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnEveryShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- small items ----------------------------------------------------------------------------

struct SmallDrop {
    const char* name;
    int category;
    const char* part;
    float x, y;  // where she is dropped on, in her body picture's units (y down)
};
const SmallDrop kSmallDrops[] = {
    {"EarringsOnHerChin", kEarrings, "earrings", 300, 388},
    {"EarringsBesideHerFace", kEarrings, "earrings", 120, 340},
    {"NecklaceOnHerShoulder", kNecklaces, "necklace", 440, 420},
    {"NecklaceOnHerChest", kNecklaces, "necklace", 300, 512},
};

class SmallItems : public PlayLooks, public ::testing::WithParamInterface<SmallDrop> {};

// Earrings and necklaces go on when dropped near where they are worn, as a top does.
TEST_P(SmallItems, GoOnWhenDroppedNearWhereTheyAreWorn) {
    OpenPlay();
    Category(GetParam().category);
    PullOut(1);
    const Vector2 at = OnScreen(GetParam().x, GetParam().y);
    GlideTo({at.x, float(app.height()) - at.y});
    LetGo();
    Wait(0.8);
    EXPECT_TRUE(Part(GetParam().part)->enabled()) << "went back to the strip";
}

INSTANTIATE_TEST_SUITE_P(Drops, SmallItems, ::testing::ValuesIn(kSmallDrops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
