// Where GL would run on the CPU, a window draws with the software renderer into the window's
// own surface. SDL's dummy video driver has such surfaces and no GL: there the window has to
// show, and capture, exactly what the headless renderer draws, also after a resize and while
// a still screen skips its frames. The stage has the engine's own scaled copies (past the edge
// and inside, tinted and see-through), which draw straight into the window's surface.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/raster/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/HeadlessApp.h"
#include "support/NoiseBitmap.h"
#include "support/Pictures.h"

using namespace Engine;

namespace {
constexpr int kW = 360, kH = 640;

// Every texel different, alpha from clear through half to opaque.
Bitmap Noise(int width, int height) {
    Bitmap b = TestSupport::NoiseBitmap(width, height, 777);
    const uint8_t alphas[] = {0, 255, 128, 254, 37, 1, 200};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.at(x, y)[3] = alphas[(x + 2 * y) % 7];
    return b;
}

void AddPicture(GameObject* canvas, const char* name, Vector2 at, Vector2 size, Color tint) {
    auto* g = GameObject::Create(name, canvas);
    g->transform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    auto* image = g->AddComponent<Image>();
    image->sprite = Sprite::Create(Texture::FromBitmap(Noise(37, 23)), Rect(0, 0, 37, 23));
    image->color = tint;
}

void BuildStage(Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    AddPicture(canvas, "close-up", {10.5f, -20.25f}, {1480.375f, 2100.625f}, Color::White());
    AddPicture(canvas, "inside", {-40, 60}, {233.25f, 171.5f}, Color(1, 0.4f, 0.2f, 1));
    AddPicture(canvas, "see-through", {50, -150}, {301.5f, 250.75f}, Color(1, 1, 1, 0.3f));
    auto* label = GameObject::Create("Label", canvas);
    label->transform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}, {300, 60});
    auto* text = label->AddComponent<Text>();
    text->text = "Hello";
    text->fontSize = 40;
}

Bitmap Headless(int width, int height) {
    TestSupport::HeadlessApp app;
    EXPECT_TRUE(app.Boot({{"Stage", BuildStage}}, width, height));
    app.Step();
    return app.Capture();
}

// The RGB of a window's surface (XRGB words), rows top to bottom: what the window shows.
Bitmap Shown(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    Bitmap out;
    if (!s || s->format->format != SDL_PIXELFORMAT_RGB888) return out;
    out.width = s->w;
    out.height = s->h;
    out.channels = 3;
    out.pixels.resize(out.stride() * s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = 0;
            std::memcpy(&p, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
            uint8_t* o = out.at(x, y);
            o[0] = static_cast<uint8_t>(p >> 16), o[1] = static_cast<uint8_t>(p >> 8), o[2] = static_cast<uint8_t>(p);
        }
    return out;
}

void Frame() {
    Runtime::Step(Runtime::kFixedStep);
    Renderer::Present();
}

void ExpectSame(const Bitmap& got, const Bitmap& want, const std::string& what) {
    const Pictures::Difference d = Pictures::Compare(got, want, 0);
    EXPECT_TRUE(d.sameSize && d.differing == 0) << what << ": " << d.Describe();
}

class SoftwareWindowTest : public ::testing::TestWithParam<RendererMode> {};

TEST_P(SoftwareWindowTest, ShowsAndCapturesWhatHeadlessDraws) {
    const Bitmap want = Headless(kW, kH), wantResized = Headless(kH, kW);
    EngineContext context;  // first: the display closes before it
    Display display;
    DisplayOptions o;
    o.width = kW;
    o.height = kH;
    o.renderer = GetParam();
    ASSERT_TRUE(display.Open(o));
    ASSERT_FALSE(display.accelerated());
    ASSERT_EQ(display.rendererName(), "software");
    Runtime::Boot({{"Stage", BuildStage}});
    Frame();
    ExpectSame(Shown(display.window()), want, "shown");
    ExpectSame(Renderer::CaptureScreen(), want, "captured");

    // A resize replaces the window's surface. A frame may be drawn before the game hears of
    // it (X11 can deliver the change in the middle of a frame): it lands in the new surface.
    SDL_SetWindowSize(display.window(), kH, kW);
    Frame();
    SDL_PumpEvents();
    display.RefreshSize();
    Renderer::Invalidate();
    ASSERT_EQ(display.width(), kH);
    Frame();
    Frame();  // unchanged: skipped, and the window keeps showing it
    EXPECT_TRUE(Renderer::skippedLastFrame());
    ExpectSame(Shown(display.window()), wantResized, "shown after a resize");
    ExpectSame(Renderer::CaptureScreen(), wantResized, "captured after a resize");
    display.Close();
}

INSTANTIATE_TEST_SUITE_P(Modes, SoftwareWindowTest, ::testing::Values(RendererMode::Software, RendererMode::Auto),
                         [](const auto& info) { return std::string(RendererChoice::Name(info.param)); });

}  // namespace
