// While only the damage is drawn, a layer that opaque pictures in front hide within the damage is
// left out, even where it reaches out of the damage unhidden: those pixels are not drawn anyway.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/raster/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/HeadlessApp.h"

using namespace Engine;

namespace {
constexpr int kW = 400, kH = 300;

SpritePtr Solid(int width, int height, uint8_t alpha) {
    Bitmap b;
    b.width = width;
    b.height = height;
    b.channels = 4;
    b.pixels.assign(b.stride() * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = b.at(x, y);
            p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 5), p[2] = 90, p[3] = alpha;
        }
    return Sprite::FromTexture(Texture::FromBitmap(std::move(b)));
}

RectTransform* gMover = nullptr;

void Picture(const char* name, GameObject* parent, Vector2 corner, Vector2 size, SpritePtr sprite) {
    auto* g = GameObject::Create(name, parent);
    g->transform()->Place({0, 0}, {0, 0}, corner, size);
    g->AddComponent<Image>()->sprite = std::move(sprite);
    if (std::string(name) == "Mover") gMover = g->transform();
}

void Build(Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Picture("Back", canvas, {0, 0}, {kW, kH}, Solid(40, 30, 200));       // the whole screen, magnified
    Picture("Cover", canvas, {50, 25}, {300, 250}, Solid(30, 25, 255));  // opaque, most of it
    Picture("Mover", canvas, {180, 130}, {20, 20}, Solid(4, 4, 160));
}
}  // namespace

TEST(DamageOcclusion, ALayerHiddenWithinTheDamageIsLeftOut) {
    TestSupport::HeadlessApp app;
    ASSERT_TRUE(app.Boot({{"Stage", Build}}, kW, kH));
    app.Step();
    app.Step();
    gMover->anchoredPosition = gMover->anchoredPosition + Vector2{5, 3};
    app.Step();
    const SDL_Rect drawn = Renderer::damage();
    ASSERT_GT(drawn.w, 0);
    ASSERT_LT(drawn.w * drawn.h, kW * kH / 4) << "only round the mover";
    // The cover and the mover: the back, hidden there, is not drawn.
    EXPECT_EQ(Renderer::drawCalls(), 2);
    const Bitmap damaged = app.Capture();
    Renderer::Invalidate();
    app.Step();
    EXPECT_EQ(app.Capture().pixels, damaged.pixels) << "the frame drawn whole shows the same";
}

// The clear shows nowhere that opaque pictures cover, so it is left out there; a frame whose
// pictures let it show clears all it draws.
namespace {
void BuildCovered(Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Picture("Cover", canvas, {0, 0}, {kW, kH}, Solid(40, 30, 255));  // opaque, the whole screen
    Picture("Mover", canvas, {180, 130}, {20, 20}, Solid(4, 4, 160));
}

void BuildSeeThrough(Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Picture("Back", canvas, {0, 0}, {kW, kH}, Solid(40, 30, 200));  // the clear shows through it
    Picture("Mover", canvas, {180, 130}, {20, 20}, Solid(4, 4, 160));
}
}  // namespace

TEST(DamageOcclusion, TheClearIsLeftOutWhereOpaquePicturesCoverAll) {
    struct Case {
        const char* name;
        void (*build)(Scene&);
        bool covered;
    };
    for (const Case& c : {Case{"covered", BuildCovered, true}, Case{"see-through", BuildSeeThrough, false}}) {
        TestSupport::HeadlessApp app;
        ASSERT_TRUE(app.Boot({{"Stage", c.build}}, kW, kH)) << c.name;
        app.Step();
        gMover->anchoredPosition = gMover->anchoredPosition + Vector2{5, 3};
        app.Step();
        const SDL_Rect drawn = Renderer::damage();
        const int64_t damagePixels = static_cast<int64_t>(drawn.w) * drawn.h;
        ASSERT_GT(damagePixels, 0) << c.name;
        EXPECT_EQ(Renderer::clearedPixels(), c.covered ? 0 : damagePixels) << c.name;
        const Bitmap damaged = app.Capture();
        // Another clear colour, drawn whole: where the pictures cover all, nothing changes.
        const Color before = Renderer::clearColor;
        Renderer::clearColor = Color(1, 0, 1);
        Renderer::Invalidate();
        app.Step();
        EXPECT_EQ(Renderer::clearedPixels(), c.covered ? 0 : int64_t{kW} * kH) << c.name;
        if (c.covered) {
            EXPECT_EQ(app.Capture().pixels, damaged.pixels) << c.name;
        }
        Renderer::clearColor = before;
    }
}
