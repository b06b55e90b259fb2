// The game as a child sees it, run as its own process (the `tuvo` next to this benchmark):
// - PeakMemory: peak resident memory of a whole scripted session (bench/session.script:
//   splash, home, choosing a girl, the play screen with the face close-up and several
//   categories, the photo frame), headless at 720 x 1280 and 1080 x 1920 and in a window; and
//   of the whole loop (bench/whole_loop.script) headless at 1080 x 1920.
// - Idle: CPU used by a window that shows a screen with nothing moving (every screen a child
//   can leave standing), over a fixed wall time, as a percentage of one core.
// - FirstFrame: wall time from start to the end of a run of one frame in a window.
// Windows open as the game opens them by default (--renderer auto).
// Window cases need a display (run under `xvfb-run -a`).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScriptWidth = 720;  // bench/session.script is written for 720 x 1280

fs::path Here() { return fs::read_symlink("/proc/self/exe").parent_path(); }
fs::path SourceDir() { return fs::path(__FILE__).parent_path(); }

// A fresh home for each run: the first launch, nothing stored, nothing of the user's touched.
struct FreshHome {
    fs::path root;
    FreshHome() {
        std::string pattern = (fs::temp_directory_path() / "tuvo-session-XXXXXX").string();
        root = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~FreshHome() {
        std::error_code ignored;
        if (!root.empty()) fs::remove_all(root, ignored);
    }
};

// The script with every coordinate scaled from the script's screen to `width` pixels across.
fs::path ScaledScript(const fs::path& source, int width, const fs::path& into) {
    std::ifstream in(source);
    std::ofstream out(into);
    const double k = static_cast<double>(width) / kScriptWidth;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string at, frame, action;
        double x = 0, y = 0;
        words >> at >> frame >> action;
        if (at == "at" && (action == "press" || action == "move" || action == "release") && (words >> x >> y))
            out << "at " << frame << ' ' << action << ' ' << static_cast<int>(x * k) << ' ' << static_cast<int>(y * k)
                << '\n';
        else
            out << line << '\n';
    }
    return into;
}

std::vector<std::string> Environment(const fs::path& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("HOME=", 0) && v.rfind("XDG_", 0) && v.rfind("SDL_AUDIODRIVER=", 0)) env.push_back(v);
    }
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.push_back(std::string(name) + "=" + home.string());
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

pid_t Start(const std::vector<std::string>& args, const fs::path& home) {
    std::vector<std::string> env = Environment(home);
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

// User plus system CPU seconds the process has used so far.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string f;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stod(f);
        if (i == 15) stime = std::stod(f);
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool NeedsDisplay(benchmark::State& state, bool window) {
    if (!window || std::getenv("DISPLAY")) return false;
    state.SkipWithError("no display (run under xvfb-run -a)");
    return true;
}

std::vector<std::string> GameArgs(int width, int height, bool window) {
    std::vector<std::string> args{(Here() / "tuvo").string(), "--size",
                                  std::to_string(width) + "x" + std::to_string(height)};
    if (!window) args.push_back("--headless");
    return args;
}

void PeakMemory(benchmark::State& state, int width, int height, bool window, const char* script = "session.script") {
    if (NeedsDisplay(state, window)) return;
    for (auto _ : state) {
        FreshHome home;
        std::vector<std::string> args = GameArgs(width, height, window);
        args.insert(args.end(),
                    {"--script", ScaledScript(SourceDir() / script, width, home.root / "session.script").string()});
        pid_t pid = Start(args, home.root);
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the session did not run to its end");
            return;
        }
        state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}

// Input for a screen left standing, at the script's 720 x 1280: each case taps its way there
// after the splash (frame 1201 on) and then leaves the game alone.
namespace Reach {
const std::string kChooseGirl = "at 1201 press 360 715\nat 1203 release 360 715\n";
std::string Tap(int frame, int x, int y) {
    return "at " + std::to_string(frame) + " press " + std::to_string(x) + ' ' + std::to_string(y) + "\nat " +
           std::to_string(frame + 2) + " release " + std::to_string(x) + ' ' + std::to_string(y) + '\n';
}
// The first girl, then three tools pulled up from the strip: the pull hint has been learned
// and keeps still for the measured seconds, so nothing on the screen moves.
std::string Play() {
    std::string out = kChooseGirl + Tap(1320, 218, 400);
    int frame = 1400;
    for (int x : {193, 313, 433}) {
        out += "at " + std::to_string(frame) + " press " + std::to_string(x) + " 1200\n";
        for (int i = 1; i <= 20; ++i)
            out += "at " + std::to_string(frame + i) + " move " + std::to_string(x + (360 - x) * i / 20) + ' ' +
                   std::to_string(1200 - 25 * i) + '\n';
        out += "at " + std::to_string(frame + 22) + " release 360 700\n";
        frame += 80;
    }
    return out;
}
// The grown-up's answer under seed 1 (4 x 5: 2, 0 and the tick on the pad), after a tap that asks.
std::string Answered(int x, int y) {
    return Tap(1201, x, y) + Tap(1300, 360, 628) + Tap(1310, 360, 963) + Tap(1320, 521, 963);
}
// The whole session of bench/session.script into the photo frame, then the picture button.
std::string PhotoSaved() {
    std::ifstream in(SourceDir() / "session.script");
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.find("quit") == std::string::npos) out += line + '\n';
    return out + Tap(2760, 233, 1113);
}
}  // namespace Reach

// Measured for ten seconds from `settle` seconds after the last input, when the screen stands
// still (the window steps at 60 fps until the script's last action, so its frames keep time).
void Idle(benchmark::State& state, const std::string& input, int lastFrame) {
    if (NeedsDisplay(state, true)) return;
    constexpr int kWidth = 1080, kHeight = 1920;
    constexpr double kSettle = 12, kMeasured = 10;
    const double from = std::max(30.0, lastFrame / 60.0 + kSettle), to = from + kMeasured;
    for (auto _ : state) {
        FreshHome home;
        fs::path script = home.root / "idle.script";
        std::ofstream(script) << input;
        std::vector<std::string> args = GameArgs(kWidth, kHeight, true);
        // Seeded: the grown-up's question, and so the place of its answer, is the same each run.
        args.insert(args.end(),
                    {"--seed", "1", "--script", ScaledScript(script, kWidth, home.root / "scaled.script").string()});
        const auto start = Clock::now();
        pid_t pid = Start(args, home.root);
        if (pid < 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        std::this_thread::sleep_until(start + std::chrono::duration<double>(from));
        const double cpu0 = CpuSeconds(pid);
        const auto t0 = Clock::now();
        std::this_thread::sleep_until(start + std::chrono::duration<double>(to));
        const double cpu1 = CpuSeconds(pid);
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        state.counters["cpu_percent"] = 100.0 * (cpu1 - cpu0) / wall;
    }
}

void FirstFrame(benchmark::State& state) {
    if (NeedsDisplay(state, true)) return;
    std::vector<double> seconds;
    for (auto _ : state) {
        FreshHome home;
        std::vector<std::string> args = GameArgs(1080, 1920, true);
        args.insert(args.end(), {"--frames", "1"});
        const auto start = Clock::now();
        pid_t pid = Start(args, home.root);
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not run its frame");
            return;
        }
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_s"] = seconds[seconds.size() / 2];
}

void BM_PeakMemoryHeadless720(benchmark::State& s) { PeakMemory(s, 720, 1280, false); }
void BM_PeakMemoryHeadless1080(benchmark::State& s) { PeakMemory(s, 1080, 1920, false); }
void BM_PeakMemoryWindow1080(benchmark::State& s) { PeakMemory(s, 1080, 1920, true); }
// bench/whole_loop.script: every category opened and one item of each worn, the tools rubbed,
// a picture saved, the gallery and the more-games window opened.
void BM_PeakMemoryWholeLoopHeadless1080(benchmark::State& s) { PeakMemory(s, 1080, 1920, false, "whole_loop.script"); }
// Every screen a child can leave standing: Home (the splash runs to its end by itself), the
// choice of a girl, play, the photo frame after a picture was saved, the gallery, and each
// popup (for parents behind its gate, rate us, more games, the exit dialog, the categories).
void BM_IdleHomeWindow(benchmark::State& s) { Idle(s, "", 0); }
void BM_IdleSelectionWindow(benchmark::State& s) { Idle(s, Reach::kChooseGirl, 1203); }
void BM_IdlePlayWindow(benchmark::State& s) { Idle(s, Reach::Play(), 1642); }
void BM_IdlePhotoSavedWindow(benchmark::State& s) { Idle(s, Reach::PhotoSaved(), 2762); }
void BM_IdleGalleryWindow(benchmark::State& s) { Idle(s, Reach::Tap(1201, 113, 1166), 1203); }
void BM_IdleForParentsGateWindow(benchmark::State& s) { Idle(s, Reach::Tap(1201, 87, 87), 1203); }
void BM_IdleForParentsWindow(benchmark::State& s) { Idle(s, Reach::Answered(87, 87), 1322); }
void BM_IdleRateUsWindow(benchmark::State& s) { Idle(s, Reach::Answered(87, 233), 1322); }
void BM_IdleMoreGamesWindow(benchmark::State& s) { Idle(s, Reach::Tap(1201, 633, 1193), 1203); }
void BM_IdleExitDialogWindow(benchmark::State& s) { Idle(s, "at 1201 key back\n", 1201); }
void BM_IdleCategoriesWindow(benchmark::State& s) {
    Idle(s, Reach::kChooseGirl + Reach::Tap(1320, 218, 400) + Reach::Tap(1500, 645, 1045), 1502);
}
void BM_FirstFrameWindow(benchmark::State& s) { FirstFrame(s); }

}  // namespace

BENCHMARK(BM_PeakMemoryHeadless720)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PeakMemoryHeadless1080)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PeakMemoryWindow1080)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PeakMemoryWholeLoopHeadless1080)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleHomeWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleSelectionWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdlePlayWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdlePhotoSavedWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleGalleryWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleForParentsGateWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleForParentsWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleRateUsWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleMoreGamesWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleExitDialogWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleCategoriesWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_FirstFrameWindow)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();
