#pragma once
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/os/AppPaths.h"
#include "engine/os/ParallelSplit.h"
#include "tables/GameIdentity.h"

#include "engine/app/Display.h"
#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Input.h"

using namespace TuvoCore;

// What the frame-cost benchmarks share: a display of a given size (headless software, a window
// forced to the accelerated renderer, or a window with the renderer the game chooses by
// default) and the median / p99 / worst report.
namespace BenchDisplay {

enum class Target {
    Headless,     // the software renderer into a memory surface
    Accelerated,  // a window, GL forced (on llvmpipe: the floor of a GL frame)
    Window,       // a window as the game opens it (auto: software where GL runs on the CPU)
};

inline const char* SkipReason(Target target) {
    return target == Target::Headless ? "no play screen" : "no display for a window (run under xvfb-run -a)";
}

inline bool Open(Engine::Display& display, int width, int height, Target target) {
    const bool headless = target == Target::Headless;
    if (!headless && !std::getenv("DISPLAY")) return false;
    Engine::DisplayOptions o;
    o.width = width;
    o.height = height;
    o.headless = headless;
    o.renderer = target == Target::Accelerated ? Engine::RendererMode::Accelerated : Engine::RendererMode::Auto;
    o.vsync = false;
    if (!headless && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!display.Open(o)) return false;
    // Frame costs are of frames drawn: a window would skip repeated unchanged ones.
    Engine::Renderer::SetSkipsUnchangedFrames(false);
    return target != Target::Accelerated || display.accelerated();
}

// Headless, or a window with the accelerated renderer.
inline bool Open(Engine::Display& display, int width, int height, bool headless) {
    return Open(display, width, height, headless ? Target::Headless : Target::Accelerated);
}

// Preferences and caches go to a fresh folder, never the user's own.
inline void UseTemporaryHome() {
    static std::string root;
    if (!root.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "tuvo-bench-XXXXXX").string();
    root = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) setenv(v, root.c_str(), 1);
    Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
}

// median_ms, p99_ms and worst_ms of `ms`, their names led by `prefix`, and `threads`: how many
// threads the software renderer shares its bands among in this run.
inline void ReportFrameTimes(benchmark::State& state, std::vector<double> ms, const std::string& prefix = "") {
    if (ms.empty()) return;
    state.counters["threads"] = Engine::ParallelSplit::Threads();
    std::sort(ms.begin(), ms.end());
    state.counters[prefix + "median_ms"] = ms[ms.size() / 2];
    state.counters[prefix + "p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters[prefix + "worst_ms"] = ms.back();
}

// Frame times twice over: wall milliseconds, and the CPU milliseconds of the whole process (every
// thread: llvmpipe shades on threads of its own), which other work on a shared machine
// disturbs far less. Reported as median_ms, p99_ms, worst_ms and cpu_median_ms, cpu_p99_ms, ...
class FrameTimes {
public:
    template <typename Frame>
    void Time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = CpuMs();
        frame();
        cpu_.push_back(CpuMs() - cpu);
        wall_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    size_t size() const { return wall_.size(); }
    void Report(benchmark::State& state, const std::string& prefix = "") const {
        ReportFrameTimes(state, wall_, prefix);
        ReportFrameTimes(state, cpu_, prefix + "cpu_");
    }
    // Counts the last timed frame in `other` too (a case that also reports a kind of frame).
    void CopyLastTo(FrameTimes& other) const {
        if (wall_.empty()) return;
        other.wall_.push_back(wall_.back());
        other.cpu_.push_back(cpu_.back());
    }

private:
    static double CpuMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    std::vector<double> wall_, cpu_;
};

// Wall milliseconds of `frame()`, also handed to the benchmark as the iteration's time (for
// benchmarks that time manually: an accelerated frame's cost is not the CPU time of this thread).
template <typename Frame>
double TimeFrame(benchmark::State& state, Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    return took.count() * 1000.0;
}

}  // namespace BenchDisplay
