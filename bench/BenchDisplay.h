#pragma once
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Display.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"

// What the frame-cost benchmarks share: a display of a given size (headless software, or a
// window with the accelerated renderer when a display exists) and the median / worst report.
namespace BenchDisplay {

inline bool Open(Engine::Display& display, int width, int height, bool headless) {
    if (!headless && !std::getenv("DISPLAY")) return false;
    Engine::Runtime::Shutdown();
    Engine::DisplayOptions o;
    o.width = width;
    o.height = height;
    o.headless = headless;
    o.vsync = false;
    if (!headless && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!display.Open(o)) return false;
    // Frame costs are of frames drawn: a window would skip repeated unchanged ones.
    Engine::Renderer::SetSkipsUnchangedFrames(false);
    return true;
}

inline void ReportFrameTimes(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

}  // namespace BenchDisplay
