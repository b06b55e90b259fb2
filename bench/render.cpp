#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "BenchDisplay.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/base/Screen.h"
#include "engine/os/ParallelSplit.h"
#include "engine/raster/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A 1080 x 1920 frame of 200 stretched, alpha-blended sprites and 20 one-line texts, drawn by
// the engine's renderer and by plain SDL calls that copy the same textures to the same places
// with the same tints. The ratio of the two is the engine's overhead. "software" draws into a
// memory surface, on as many threads as the process may use and on one (`threads`); the raw
// software case fails unless both sides give the same pixels. "accelerated" needs a display
// (run under `xvfb-run -a`) and presents every frame. `Engine_*Moving` moves every sprite each
// frame, so nothing the engine drew before can be reused. Each reports its median, p99 and
// worst frame.

using namespace Engine;

namespace {
constexpr int kWidth = 1080, kHeight = 1920, kSprites = 200, kTexts = 20;

SpritePtr Blob(int seed) {
    Bitmap b;
    b.width = b.height = 128;
    b.channels = 4;
    b.pixels.resize(b.stride() * b.height);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            uint8_t* p = b.at(x, y);
            float d = std::hypot(x - 63.5f, y - 63.5f) / 64.f;
            p[0] = uint8_t(60 * seed), p[1] = uint8_t(255 - 50 * seed), p[2] = uint8_t(x * 2);
            p[3] = d < 1 ? uint8_t(255 * (1 - d * d)) : 0;
        }
    return Sprite::FromTexture(Texture::FromBitmap(std::move(b)), "blob" + std::to_string(seed));
}

struct Scene200 {
    std::vector<Image*> images;
    std::vector<Text*> texts;
};
Scene200 gScene;

void Build(Scene&) {
    gScene = {};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), size(80, 200), turn(0, 1);
    SpritePtr sprites[] = {Blob(0), Blob(1), Blob(2), Blob(3)};
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < kSprites; ++i) {
        auto* g = GameObject::Create("sprite", canvas);
        float s = size(random);
        g->transform()->Place({0, 0}, {0.5f, 0.5f}, {x(random), y(random)}, {s, s});
        auto* image = g->AddComponent<Image>();
        image->sprite = sprites[i % 4];
        image->color = Color(1, 1, 1, 0.5f + 0.5f * turn(random));
        gScene.images.push_back(image);
    }
    for (int i = 0; i < kTexts; ++i) {
        auto* g = GameObject::Create("text", canvas);
        g->transform()->Place({0, 0}, {0, 0}, {40, 80.f + i * 90.f}, {1000, 80});
        auto* text = g->AddComponent<Text>();
        text->text = "Sparkly dress number " + std::to_string(i + 1);
        text->fontSize = 48;
        gScene.texts.push_back(text);
    }
}

// The same copies as plain SDL calls.
struct RawCopy {
    SDL_Texture* texture;
    SDL_FRect dst;
    SDL_Color tint;
};

std::vector<RawCopy> RawCopies(SDL_Renderer* r) {
    std::vector<RawCopy> out;
    for (Image* image : gScene.images) {
        Rect w = image->transform()->WorldRect();
        out.push_back({image->sprite->texture()->GetSdlTexture(r),
                       {w.x, kHeight - w.y - w.height, w.width, w.height},
                       {255, 255, 255, Uint8(std::lround(Mathf::Clamp01(image->color.a) * 255.f))}});
    }
    for (Text* text : gScene.texts) {
        Affine2 m = text->transform()->LocalToWorld();
        for (const auto& line : text->PrepareForDrawing(1.f)) {
            if (!line.texture) continue;
            Vector2 p = m.Apply(line.localRect.min());
            out.push_back({line.texture->GetSdlTexture(r),
                           {p.x, kHeight - p.y - line.localRect.height, line.localRect.width, line.localRect.height},
                           {255, 255, 255, 255}});
        }
    }
    return out;
}

bool Open(Display& display, bool headless) {
    if (!BenchDisplay::Open(display, kWidth, kHeight, headless)) return false;
    Runtime::Boot({{"Bench", Build}});
    Runtime::Step();  // canvases fit the screen, texts render
    return headless || display.accelerated();
}

// Every sprite a pixel to the side and back again, frame after frame.
void MoveSprites(int frame) {
    const float step = frame % 2 ? -1.f : 1.f;
    for (Image* image : gScene.images) image->transform()->anchoredPosition.x += step;
}

void EngineFrame(benchmark::State& state, bool headless, bool moving) {
    EngineContext context;  // first: the display closes before it
    Display display;
    if (!Open(display, headless)) {
        state.SkipWithError("no accelerated display (run under xvfb-run -a)");
        return;
    }
    ParallelSplit::SetThreads(static_cast<int>(state.range(0)));
    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        if (moving) MoveSprites(frame++);
        ms.push_back(BenchDisplay::TimeFrame(state, [moving] {
            // The raw frame draws every sprite each time: so does this one (unchanged, a frame
            // would draw nothing; the accelerated one still copies its cached layers).
            if (!moving) Renderer::Invalidate();
            Renderer::DrawFrame();
            Renderer::Present();
        }));
    }
    BenchDisplay::ReportFrameTimes(state, ms);
    state.counters["draws"] = Renderer::drawCalls();
    ParallelSplit::SetThreads(0);
    display.Close();
}

void DrawRaw(SDL_Renderer* r, const std::vector<RawCopy>& copies) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const RawCopy& c : copies) {
        SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(c.texture, c.tint.a);
        SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
    }
}

// Pixels of the engine's frame and of the raw one that differ (RGB of the whole screen).
double DifferingPixels(SDL_Renderer* r, const std::vector<RawCopy>& copies) {
    Renderer::Invalidate();
    Renderer::DrawFrame();
    const Bitmap engine = Renderer::CaptureScreen();
    DrawRaw(r, copies);
    std::vector<uint8_t> raw(size_t(kWidth) * kHeight * 3);
    if (engine.pixels.size() != raw.size() ||
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, raw.data(), kWidth * 3) != 0)
        return -1;
    double differing = 0;
    for (size_t i = 0; i < raw.size(); i += 3) differing += std::memcmp(&raw[i], &engine.pixels[i], 3) != 0 ? 1 : 0;
    return differing;
}

void RawFrame(benchmark::State& state, bool headless) {
    EngineContext context;  // first: the display closes before it
    Display display;
    if (!Open(display, headless)) {
        state.SkipWithError("no accelerated display (run under xvfb-run -a)");
        return;
    }
    SDL_Renderer* r = display.renderer();
    std::vector<RawCopy> copies = RawCopies(r);
    if (headless) {
        const double differing = DifferingPixels(r, copies);
        state.counters["differing_pixels"] = differing;
        if (differing != 0) {
            state.SkipWithError("the raw frame does not give the engine's pixels");
            return;
        }
    }
    std::vector<double> ms;
    for (auto _ : state) {
        ms.push_back(BenchDisplay::TimeFrame(state, [&] {
            DrawRaw(r, copies);
            if (!headless) SDL_RenderPresent(r);
        }));
    }
    BenchDisplay::ReportFrameTimes(state, ms);
    state.counters["draws"] = static_cast<double>(copies.size());
    display.Close();
}

void Engine_Software(benchmark::State& s) { EngineFrame(s, true, false); }
void Engine_SoftwareMoving(benchmark::State& s) { EngineFrame(s, true, true); }
void Raw_Software(benchmark::State& s) { RawFrame(s, true); }
void Engine_Accelerated(benchmark::State& s) { EngineFrame(s, false, false); }
void Engine_AcceleratedMoving(benchmark::State& s) { EngineFrame(s, false, true); }
void Raw_Accelerated(benchmark::State& s) { RawFrame(s, false); }

// Timed by the wall clock per frame: the accelerated frames' work is mostly not this thread's
// CPU time, and picking their iteration count by it made one repetition take seconds.
// The engine's cases run on the threads the process may use (threads:0) and on one.
BENCHMARK(Raw_Software)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Engine_Software)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Engine_SoftwareMoving)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Raw_Accelerated)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Engine_Accelerated)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Engine_AcceleratedMoving)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
}  // namespace
