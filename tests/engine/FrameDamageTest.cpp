// On a target that keeps its pixels a frame draws only its damage. These cases check the area
// each kind of change damages (it holds what changed and leaves alone what did not) and that the
// picture drawn so is the same, byte for byte, as the frame drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/raster/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"
#include "support/HeadlessApp.h"
#include "support/NoiseBitmap.h"

using namespace Engine;

namespace {
constexpr int kW = 400, kH = 300;

// Every texel different and partly see-through, so a shifted step or blend shows.
SpritePtr Noise(int width, int height, uint32_t seed) {
    Bitmap b = TestSupport::NoiseBitmap(width, height, seed);
    for (size_t i = 3; i < b.pixels.size(); i += 4) b.pixels[i] = b.pixels[i] < 40 ? 255 : b.pixels[i];
    return Sprite::FromTexture(Texture::FromBitmap(std::move(b)));
}

// Clear but for one tile of the coverage grid, texels [16, 32) each way.
SpritePtr OneTile() {
    Bitmap b;
    b.width = b.height = 64;
    b.channels = 4;
    b.pixels.assign(b.stride() * b.height, 0);
    for (int y = 16; y < 32; ++y)
        for (int x = 16; x < 32; ++x) b.at(x, y)[0] = 200, b.at(x, y)[3] = 255;
    return Sprite::FromTexture(Texture::FromBitmap(std::move(b)));
}

struct Stage {
    Image* left = nullptr;    // screen x 20..120, y 180..280
    Image* right = nullptr;   // screen x 260..360, y 180..280
    Image* hidden = nullptr;  // screen x 150..200, y 200..250, off at first
    Image* masked = nullptr;  // larger than its mask: the mask cuts it, screen x 250..390, y 10..150
    GameObject* mask = nullptr;
    Text* label = nullptr;               // screen x 20..220, y 60..100
    ParticleSystem* sparkles = nullptr;  // at screen (160, 40)
};
Stage gStage;

Image* Picture(const char* name, GameObject* parent, Vector2 corner, Vector2 size, SpritePtr sprite) {
    auto* g = GameObject::Create(name, parent);
    g->transform()->Place({0, 0}, {0, 0}, corner, size);
    auto* image = g->AddComponent<Image>();
    image->sprite = std::move(sprite);
    return image;
}

void BuildStage(Scene&) {
    gStage = {};
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Picture("Back", canvas, {0, 0}, {kW, kH}, Noise(37, 23, 1));  // magnified, under everything
    gStage.left = Picture("Left", canvas, {20, 20}, {100, 100}, Noise(30, 30, 2));
    gStage.right = Picture("Right", canvas, {260, 20}, {100, 100}, Noise(30, 30, 3));
    gStage.hidden = Picture("Hidden", canvas, {150, 50}, {50, 50}, Noise(7, 7, 4));
    gStage.hidden->SetEnabled(false);
    gStage.mask = GameObject::Create("Mask", canvas);
    gStage.mask->transform()->Place({0, 0}, {0, 0}, {250, 150}, {140, 140});
    gStage.mask->AddComponent<RectMask2D>();
    gStage.masked = Picture("Masked", gStage.mask, {-5, -5}, {150, 150}, Noise(41, 29, 5));
    auto* label = GameObject::Create("Label", canvas);
    label->transform()->Place({0, 0}, {0, 0}, {20, 200}, {200, 40});
    gStage.label = label->AddComponent<Text>();
    gStage.label->text = "Hello";
    gStage.label->fontSize = 24;
    auto* emitter = GameObject::Create("Sparkles", canvas);
    emitter->transform()->Place({0, 0}, {0.5f, 0.5f}, {160, 260}, {10, 10});
    gStage.sparkles = emitter->AddComponent<ParticleSystem>();
    gStage.sparkles->minSpeed = gStage.sparkles->maxSpeed = 0;
    gStage.sparkles->minLifetime = gStage.sparkles->maxLifetime = 100;
    gStage.sparkles->fadeOut = false;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    SDL_Rect both{};
    return SDL_IntersectRect(&outer, &inner, &both) && SDL_RectEquals(&both, &inner);
}

std::string Describe(const SDL_Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

const SDL_Rect kNothing{0, 0, 0, 0};

struct DamageCase {
    std::string name;
    std::function<void()> make;
    SDL_Rect holds;   // screen pixels the damage must take in
    SDL_Rect spares;  // screen pixels it must leave alone (empty: none)
};

class FrameDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Boot({{"Stage", BuildStage}}, kW, kH));
        Renderer::SetTargetKeepsPixels(true);
        app.Step(2);
    }
    void TearDown() override {
        Renderer::SetTargetKeepsPixels(false);
        Renderer::clearColor = clear;
    }

    // The frame as drawn, then drawn whole: they must be the same.
    void ExpectSameAsWhole() {
        const Bitmap drawn = app.Capture();
        Renderer::Invalidate();
        Renderer::DrawFrame();
        const Bitmap whole = app.Capture();
        ASSERT_EQ(drawn.pixels.size(), whole.pixels.size());
        size_t differing = 0;
        for (size_t i = 0; i < drawn.pixels.size(); ++i) differing += drawn.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differing, 0u) << "bytes unlike the whole frame";
    }

    TestSupport::HeadlessApp app;
    const Color clear = Renderer::clearColor;
};

TEST_P(FrameDamageTest, TakesInWhatChangedAndSparesTheRest) {
    const DamageCase& c = GetParam();
    c.make();
    app.Step();
    const SDL_Rect damage = Renderer::damage();
    EXPECT_TRUE(Holds(damage, c.holds)) << Describe(damage) << " leaves out " << Describe(c.holds);
    if (!SDL_RectEmpty(&c.spares)) {
        EXPECT_FALSE(SDL_HasIntersection(&damage, &c.spares)) << Describe(damage) << " reaches " << Describe(c.spares);
    }
    ExpectSameAsWhole();
    app.Step();
    EXPECT_EQ(Describe(Renderer::damage()), Describe(kNothing)) << "the frame after, with nothing changed";
}

const SDL_Rect kLeft{20, 180, 100, 100}, kRight{260, 180, 100, 100}, kNone = kNothing;
const DamageCase kCases[] = {
    {"ImageMoves",
     [] {
         gStage.left->transform()->anchoredPosition = {33.5f, 20};
     },
     {20, 180, 114, 100},
     kRight},
    {"OtherTexture", [] { gStage.left->sprite = Noise(30, 30, 9); }, kLeft, kRight},
    {"SeeThrough", [] { gStage.left->color = Color(1, 1, 1, 0.5f); }, kLeft, kRight},
    {"Turned",
     [] {
         gStage.left->transform()->localEulerAngles = {0, 0, 20};
     },
     kLeft, kRight},
    {"TextChanges", [] { gStage.label->text = "Goodbye"; }, {30, 70, 40, 20}, kLeft},
    {"ItemAppears", [] { gStage.hidden->SetEnabled(true); }, {150, 200, 50, 50}, kLeft},
    {"ItemGoes", [] { gStage.left->gameObject()->SetActive(false); }, kLeft, kRight},
    {"ItemCreated",
     [] {
         Picture("New", gStage.mask, {10, 10}, {30, 30}, Noise(5, 5, 6));
     },
     {260, 110, 30, 30},
     kLeft},
    {"MaskShrinks",
     [] {
         gStage.mask->transform()->sizeDelta = {100, 60};
     },
     {250, 10, 140, 140},
     kLeft},
    {"MaskMoves",
     [] {
         gStage.mask->transform()->anchoredPosition = {245, 143};
     },
     {245, 10, 145, 147},
     kLeft},
    // Shown at twice its size at screen (130, 42): its one tile lands at (162, 74).
    {"ClearTexelsLeftOut",
     [] {
         Picture("Tile", gStage.mask->parent(), {130, 130}, {128, 128}, OneTile());
     },
     {162, 74, 32, 32},
     {130, 42, 20, 20}},
    {"Sparkles", [] { gStage.sparkles->Emit(3); }, {155, 35, 10, 10}, kRight},
    {"ClearColour", [] { Renderer::clearColor = Color(0.2f, 0.1f, 0, 1); }, {0, 0, kW, kH}, kNone},
    {"Invalidated", [] { Renderer::Invalidate(); }, {0, 0, kW, kH}, kNone},
};
INSTANTIATE_TEST_SUITE_P(Changes, FrameDamageTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(FrameDamageTest, NothingChangedDrawsNothing) {
    app.Step();
    EXPECT_EQ(Describe(Renderer::damage()), Describe(kNothing));
    EXPECT_EQ(Renderer::drawCalls(), 0);
}

TEST_F(FrameDamageTest, WithoutKeptPixelsEveryFrameIsWhole) {
    Renderer::SetTargetKeepsPixels(false);
    for (int i = 0; i < 2; ++i) {
        app.Step();
        const SDL_Rect damage = Renderer::damage();
        EXPECT_EQ(Describe(damage), Describe({0, 0, kW, kH}));
    }
}
}  // namespace

namespace {
// SDL's software renderer on a window draws into the window's own surface, which keeps its
// pixels: there too a frame draws only its damage, exactly, and the surface holds the frame.
TEST_F(FrameDamageTest, ASoftwareWindowDrawsOnlyItsDamage) {
    // Kept for the run: textures remember the renderer they were uploaded to.
    static SDL_Window* window = nullptr;
    static SDL_Renderer* renderer = nullptr;
    if (!window) {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("damage", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    SDL_Renderer* headless = Renderer::sdlRenderer();
    Renderer::Attach(renderer);
    Renderer::SetPresentsToWindow(true);
    app.Step();
    EXPECT_EQ(Describe(Renderer::damage()), Describe({0, 0, kW, kH})) << "a first frame is whole";
    gStage.left->transform()->anchoredPosition = {25, 20};
    app.Step();
    const SDL_Rect damage = Renderer::damage();
    EXPECT_TRUE(Holds(damage, {20, 180, 105, 100})) << Describe(damage);
    EXPECT_FALSE(SDL_HasIntersection(&damage, &kRight)) << Describe(damage);
    ExpectSameAsWhole();
    Renderer::Attach(headless);
    Renderer::SetPresentsToWindow(false);
}
}  // namespace

namespace {
// Every way the renderer draws, under a small square that moves across them frame by frame: the
// damage cuts each of them somewhere, and what it draws must be what the whole frame draws.
Image* gSquare = nullptr;

void BuildKinds(Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Picture("Back", canvas, {0, 0}, {kW, kH}, Noise(37, 23, 1));
    Picture("Turned", canvas, {60, 40}, {170, 130}, Noise(23, 17, 2))->transform()->localEulerAngles = {0, 0, 27};
    Picture("Mirrored", canvas, {230, 30}, {120, 150}, Noise(19, 21, 3))->transform()->localScale = {-1, 1, 1};
    Image* sliced = Picture("Sliced", canvas, {20, 160}, {230, 110}, nullptr);
    sliced->sprite = Sprite::Create(Noise(24, 24, 4)->texture(), {0, 0, 24, 24}, {0.5f, 0.5f}, 100.f, "", {6, 7, 8, 5});
    sliced->type = Image::Type::Sliced;
    Image* ring = Picture("Ring", canvas, {150, 90}, {140, 140}, Noise(31, 31, 5));
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->SetFillAmount(0.62f);
    Image* corner = Picture("Corner", canvas, {250, 150}, {120, 120}, Noise(29, 29, 6));
    corner->type = Image::Type::Filled;
    corner->fillMethod = Image::FillMethod::Radial90;  // full: its two triangles make a rectangle
    corner->SetFillAmount(1.f);
    Image* bar = Picture("Bar", canvas, {30, 120}, {340, 40}, Noise(41, 7, 7));
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.7f);
    Image* plate = Picture("Plate", canvas, {120, 60}, {90, 60}, nullptr);
    plate->color = Color(0.2f, 0.6f, 0.9f, 0.6f);
    plate->transform()->localEulerAngles = {0, 0, -15};
    auto* label = GameObject::Create("Label", canvas);
    label->transform()->Place({0, 0}, {0, 0}, {40, 100}, {320, 80});
    auto* text = label->AddComponent<Text>();
    text->text = "Tuvo Dress Up";
    text->fontSize = 40;
    text->color = Color(0.9f, 0.2f, 0.4f, 0.8f);
    for (int textured = 0; textured < 2; ++textured) {
        auto* emitter = GameObject::Create("Sparkles", canvas);
        emitter->transform()->Place({0, 0}, {0.5f, 0.5f}, {200, 150}, {10, 10});
        auto* sparkles = emitter->AddComponent<ParticleSystem>();
        if (textured) sparkles->sprite = Noise(9, 9, 8);
        sparkles->minSpeed = sparkles->maxSpeed = 0;
        sparkles->minLifetime = sparkles->maxLifetime = 100;
        sparkles->minSize = 10, sparkles->maxSize = 30;
        sparkles->shapeRadius = 140;
        sparkles->fadeOut = false;
        sparkles->seed = 7 + textured;
        sparkles->Emit(40);
    }
    gSquare = Picture("Square", canvas, {0, 0}, {24, 24}, nullptr);
}

TEST(FrameDamageKinds, EveryWayOfDrawingComesOutAsInTheWholeFrame) {
    TestSupport::HeadlessApp app;
    ASSERT_TRUE(app.Boot({{"Kinds", BuildKinds}}, kW, kH));
    Renderer::SetTargetKeepsPixels(true);
    app.Step();
    for (int frame = 0; frame < 48; ++frame) {
        // Corner to corner, then across at the height of the filled corner.
        const float f = static_cast<float>(frame % 24);
        gSquare->transform()->anchoredPosition =
            frame < 24 ? Vector2{8.5f + 16.25f * f, 280.f - 11.75f * f} : Vector2{3.25f + 16.5f * f, 200.5f};
        gSquare->color = frame % 2 ? Color(1, 1, 0, 1) : Color(0, 1, 1, 0.5f);
        app.Step();
        const SDL_Rect damage = Renderer::damage();
        ASSERT_LT(damage.w * damage.h, kW * kH) << "frame " << frame << ": " << Describe(damage);
        const Bitmap drawn = app.Capture();
        Renderer::Invalidate();
        Renderer::DrawFrame();
        const Bitmap whole = app.Capture();
        size_t differing = 0;
        for (size_t i = 0; i < drawn.pixels.size(); ++i) differing += drawn.pixels[i] != whole.pixels[i];
        ASSERT_EQ(differing, 0u) << "frame " << frame << ", damage " << Describe(damage);
    }
}
}  // namespace
