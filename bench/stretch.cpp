// The engine's scaled copy on the software renderer, alone: what a frame of the face zoom costs
// per layer. At 1080 x 1920, a 1600 x 1600 opaque background and a 1200 x 2000 figure (clear
// round it, soft at its edge) are magnified 2.2 times, as while the zoom is on its way. Each case
// is run with the blend eight pixels at a time (where the processor can) and one pixel at a
// time, and on one thread and on up to four; the figure also tinted, as the strip's tiles are.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "engine/os/ParallelSplit.h"
#include "engine/raster/SoftwareStretch.h"
#include "engine/raster/Texture.h"
#include "engine/raster/VectorBlend.h"

using namespace Engine;

namespace {
constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kMagnified = 2.2f;

TexturePtr Picture(int width, int height, bool figure) {
    Bitmap b;
    b.width = width, b.height = height, b.channels = 4;
    b.pixels.resize(b.stride() * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = b.at(x, y);
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x ^ y);
            // The figure: an ellipse, opaque inside, fading over its outer tenth.
            const float d = std::hypot((x - width / 2.f) / (width / 2.f), (y - height / 2.f) / (height / 2.f));
            p[3] = !figure ? 255 : d < 0.9f ? 255 : d < 1 ? uint8_t(255 * (1 - d) * 10) : 0;
        }
    return Texture::FromBitmap(std::move(b));
}

void Stretch(benchmark::State& state, bool figure, bool tinted = false) {
    const bool vector = state.range(0) != 0;
    const int threads = static_cast<int>(state.range(1));
    const bool wasVector = VectorBlend::SetEnabled(vector);
    ParallelSplit::SetThreads(threads);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SoftwareStretch::SetTarget(renderer, surface);
    TexturePtr texture = figure ? Picture(1200, 2000, true) : Picture(1600, 1600, false);
    SDL_Texture* uploaded = texture->GetSdlTexture(renderer);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    if (tinted) SDL_SetTextureColorMod(uploaded, 255, 230, 240);
    const Bitmap& b = texture->bitmap();
    const SDL_Rect source{0, 0, b.width, b.height};
    const float w = b.width * kMagnified, h = b.height * kMagnified;
    const SDL_FRect dst{(kWidth - w) / 2, (kHeight - h) / 2 - 200, w, h};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!SoftwareStretch::Draw(renderer, *texture, uploaded, source, dst, nullptr))
            state.SkipWithError("not drawn");
        SoftwareStretch::DrawQueued();
        SDL_RenderFlush(renderer);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    texture.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    ParallelSplit::SetThreads(0);
    VectorBlend::SetEnabled(wasVector);
}

void BM_StretchBackground(benchmark::State& state) { Stretch(state, false); }
void BM_StretchFigure(benchmark::State& state) { Stretch(state, true); }
void BM_StretchFigureTinted(benchmark::State& state) { Stretch(state, true, true); }
}  // namespace

BENCHMARK(BM_StretchBackground)
    ->ArgsProduct({{1, 0}, {1, 4}})
    ->ArgNames({"vector", "threads"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchFigureTinted)
    ->ArgsProduct({{1, 0}, {1, 4}})
    ->ArgNames({"vector", "threads"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchFigure)
    ->ArgsProduct({{1, 0}, {1, 4}})
    ->ArgNames({"vector", "threads"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
