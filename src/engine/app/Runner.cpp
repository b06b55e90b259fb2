#include "engine/app/Runner.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/app/FramePacer.h"
#include "engine/app/InputFeed.h"
#include "engine/app/InputScript.h"
#include "engine/app/SceneDump.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PngCodec.h"
#include "engine/os/AppPaths.h"
#include "engine/os/DeviceInfo.h"
#include "engine/os/FolderLock.h"
#include "engine/os/FrameLock.h"
#include "engine/os/SessionBus.h"
#include "engine/os/StopSignals.h"
#include "engine/os/SystemDialog.h"
#include "engine/os/WorkerThread.h"
#include "engine/raster/DecodeAhead.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Input.h"

namespace Engine {
namespace {
constexpr double kMaxFrameStep = 0.25;  // a stall (debugger, dragging the window) is not a leap
constexpr int kOwnMappingFrom = 256 * 1024;
constexpr int kExitAlreadyOpen = 3;
constexpr int kQuitWaitMs = 1000;

struct Session {
    RunnerOptions options;
    InputScript script;
    Display display;
    int64_t frame = 0;
    FramePacer pacer;
    bool closeRequested = false;
    bool outputFailed = false;
    bool liveScript = false;  // --script -: read from standard input as the run goes
    bool scriptFailed = false;
};

// Encoding happens before the file is opened, so an empty picture or a failed encoding leaves an
// existing file of that name untouched. Failures are logged here; callers just record them in
// outputFailed.
bool WritePng(const std::string& path, const Bitmap& picture) {
    if (picture.empty()) {
        Log::Error("Screenshot " + path + ": nothing was drawn");
        return false;
    }
    PngEncodeResult png = PngCodec::Encode(picture);
    if (!png.ok) {
        Log::Error("Screenshot " + path + ": " + png.error);
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
    if (!out) {
        Log::Error("Screenshot could not be written to " + path);
        return false;
    }
    return true;
}

void NotifyPause(bool paused) {
    Application::NotifyPause(paused);
    DeviceInfo::RaisePause(paused);
}

void NotifyFocus(bool focused) {
    Application::NotifyFocus(focused);
    DeviceInfo::RaiseFocus(focused);
}

void OnWindowEvent(Session& s, const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // RefreshSize comes first because width() and height() are read right after it to tell
            // the game its new screen size.
            s.display.RefreshSize();
            DeviceInfo::SetScreenSize(s.display.width(), s.display.height());
            Renderer::Invalidate();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: Renderer::Invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            NotifyPause(false);
            Renderer::Invalidate();
            break;
        default: break;
    }
}

// A controller sends its events once opened; SDL announces every one plugged in, also those
// there at start.
void OpenController(int deviceIndex) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
        Log::Info(std::string("Game controller: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
}

void CloseController(SDL_JoystickID id) {
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(pad);
}

void PumpEvents(Session& s) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Input::FeedEvent(e);
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: s.closeRequested = true; break;
            case SDL_APP_LOWMEMORY: DeviceInfo::RaiseLowMemory(); break;
            case SDL_APP_WILLENTERBACKGROUND: NotifyPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: NotifyPause(false); break;
            case SDL_WINDOWEVENT: OnWindowEvent(s, e.window); break;
            case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
            default: break;
        }
    }
}

// Input of the script for this frame, handed over before the frame runs.
void FeedScriptInput(const Session& s) {
    for (const InputScript::Action* a : s.script.At(s.frame)) {
        switch (a->kind) {
            case InputScript::Kind::Press: InputFeed::Press(a->x, a->y); break;
            case InputScript::Kind::Move: InputFeed::Move(a->x, a->y); break;
            case InputScript::Kind::Release: InputFeed::Release(a->x, a->y); break;
            case InputScript::Kind::Back: InputFeed::Back(); break;
            case InputScript::Kind::Arrow: InputFeed::Arrow(static_cast<FocusDirection>(a->arrow)); break;
            case InputScript::Kind::Enter: InputFeed::Enter(); break;
            default: break;
        }
    }
}

// Pictures and dumps of the script for this frame, taken after drawing and before presenting.
void TakeScriptOutputs(Session& s) {
    // A failed output does not stop the script: later actions still run, and the failure shows in
    // the exit code.
    for (const InputScript::Action* a : s.script.At(s.frame)) {
        if (a->kind == InputScript::Kind::Screenshot && !WritePng(a->file, Renderer::CaptureScreen()))
            s.outputFailed = true;
        if (a->kind == InputScript::Kind::Dump && !SceneDump::WriteFile(a->file)) s.outputFailed = true;
    }
}

// A live script's lines up to this frame, read before the frame runs.
void ReadLiveScript(Session& s) {
    if (!s.liveScript || s.scriptFailed) return;
    std::string error;
    if (s.script.ReadLive(std::cin, s.frame, s.display.width(), s.display.height(), error)) return;
    Log::Error("Script: " + error);
    s.scriptFailed = true;
}

bool IsLastFrame(const Session& s) {
    if (s.scriptFailed) return true;
    if (s.closeRequested || Application::quitRequested() || StopSignals::Requested()) return true;
    if (s.options.frames > 0 && s.frame >= s.options.frames) return true;
    return s.script.QuitsAt(s.frame);
}

// Must run before Present, as a presented back buffer need not hold the frame any more. An empty
// file name means that the output was not asked for.
void TakeExitOutputs(Session& s) {
    if (!s.options.screenshot.empty() && !WritePng(s.options.screenshot, Renderer::CaptureScreen()))
        s.outputFailed = true;
    if (!s.options.dump.empty() && !SceneDump::WriteFile(s.options.dump)) s.outputFailed = true;
}

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// Until the next frame is due. A still screen (its last frame skipped) wakes at once for input,
// so a tap on it is answered without waiting out the frame.
void Sleep(double seconds) {
    // Whole milliseconds, rounded down: 0.0117 s waits 11 ms. Given no event to fill,
    // SDL_WaitEventTimeout leaves the input that woke it in the queue, where the next PumpEvents
    // finds it.
    const auto ms = static_cast<int>(seconds * 1000.0);
    if (Renderer::skippedLastFrame())
        SDL_WaitEventTimeout(nullptr, ms);
    else
        SDL_Delay(static_cast<Uint32>(ms));
}

void Loop(Session& s) {
    const bool paced = !s.options.headless;
    Uint64 last = SDL_GetPerformanceCounter();
    double step = Runtime::kFixedStep;
    for (;;) {
        Uint64 start = SDL_GetPerformanceCounter();
        if (paced) {
            PumpEvents(s);
            step = std::clamp(Seconds(start - last), 0.0, kMaxFrameStep);
            if (s.frame == 0) step = Runtime::kFixedStep;
        }
        last = start;
        ++s.frame;
        ReadLiveScript(s);
        FeedScriptInput(s);
        Runtime::Step(step);
        TakeScriptOutputs(s);
        bool lastFrame = IsLastFrame(s);
        if (lastFrame) TakeExitOutputs(s);
        Renderer::Present();
        if (lastFrame) return;
        if (paced) {
            s.pacer.Frame(Renderer::skippedLastFrame());
            const bool scriptAhead = s.script.LastFrame() > s.frame;
            double left = s.pacer.Interval(Application::targetFrameRate(), scriptAhead) -
                          Seconds(SDL_GetPerformanceCounter() - start);
            if (left > 0.001) Sleep(left);
        }
    }
}

bool ParseCommandLine(int argc, char** argv, Session& s, int& exitCode) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    std::string program = argc > 0 && argv[0] ? argv[0] : "game";
    std::string error;
    if (!s.options.Parse(args, error)) {
        std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), error.c_str(), RunnerOptions::HelpText(program).c_str());
        exitCode = 2;
        return false;
    }
    if (s.options.help) {
        std::fputs(RunnerOptions::HelpText(program).c_str(), stdout);
        exitCode = 0;
        return false;
    }
    if (s.options.version) {
        std::printf("%s %s\n", s.options.product.c_str(), s.options.productVersion.c_str());
        exitCode = 0;
        return false;
    }
    Resources::SetAppId(s.options.appId);
    s.liveScript = s.options.script == "-";
    if (!s.options.script.empty() && !s.liveScript && !s.script.Load(s.options.script, error)) {
        Log::Error("Script: " + error);
        exitCode = 2;
        return false;
    }
    return true;
}

// Asks every background job to stop and gives them all about a second together; true when
// every one has ended.
bool EndBackgroundWork() {
    const auto start = std::chrono::steady_clock::now();
    bool ended = WorkerThread::JoinAll(kQuitWaitMs);
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ended = DecodeAhead::StopWithin(std::max(0, kQuitWaitMs - static_cast<int>(spent.count()))) && ended;
    if (!ended) Log::Warning("Background work did not end within a second of quitting; the game ends without it");
    return ended;
}

bool StartSdl(const RunnerOptions& o) {
    // The Android back key only arrives with this hint; Escape works everywhere.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL would turn the signals into a quit event, which a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (o.headless ? 0 : SDL_INIT_VIDEO);
    const SessionBusGuard noBusDaemon;
    if (SDL_Init(systems) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError() +
                   (o.headless ? "" : " (without a display, run with --headless)"));
        return false;
    }
    // Without controller support the game still plays with the keyboard and pointer.
    if (!o.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Info(std::string("No game controllers: ") + SDL_GetError());
    return true;
}

// A second start while the game runs (a double click on the menu entry) leaves the data folder
// to the copy that has it, says so and ends; false then. Without a lock file (a broken home)
// the run goes on as before.
bool OwnsDataFolder(const FolderLock& lock, const RunnerOptions& o) {
    if (lock.state() == FolderLock::State::Unavailable)
        Log::Warning("Running without the lock on the data folder: " + lock.error());
    if (lock.state() != FolderLock::State::Taken) return true;
    if (o.headless) SystemDialog::SetHeadless(true);
    SystemDialog::Tell(o.product, "The game is already open. This copy closes and the open one plays on.");
    return false;
}
}  // namespace

int Runner::Run(int argc, char** argv, SceneTable scenes, RunnerOptions defaults) {
    // Decoded pictures and sounds are big and come and go with the scenes: a fixed threshold
    // keeps them in their own mappings, given back when freed (glibc would otherwise raise the
    // threshold after the first such free and keep later ones in a heap that never shrinks).
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    // Made first and destroyed last: the display closes while the engine's state still exists.
    EngineContext context(defaults.runStates);
    Session s;
    s.options = std::move(defaults);
    int exitCode = 0;
    if (!ParseCommandLine(argc, argv, s, exitCode)) return exitCode;
    // A window is paced by the clock: its background results arrive when they are ready.
    FrameLock::SetLocked(s.options.headless);
    if (!StartSdl(s.options)) return 1;
    StopSignals::Clear();
    StopSignals::Install();
    Application::SetPlatform(s.options.platform);
    if (s.options.seeded) Random::SetSeed(s.options.seed);
    if (!s.options.company.empty()) AppPaths::SetIdentity(s.options.company, s.options.product);
    std::optional<FolderLock> lock;
    if (AppPaths::HasIdentity()) lock.emplace(AppPaths::DataDir());
    if (lock && !OwnsDataFolder(*lock, s.options)) {
        StopSignals::Restore();
        return kExitAlreadyOpen;
    }
    DisplayOptions d;
    d.width = s.options.width;
    d.height = s.options.height;
    d.headless = s.options.headless;
    d.fullscreen = s.options.fullscreen;
    d.renderer = s.options.renderer;
    d.title = s.options.product;
    if (!s.display.Open(d)) {
        Log::Error("The game could not open its " + std::string(d.headless ? "drawing surface" : "window") +
                   "; try --headless, or check DISPLAY");
        StopSignals::Restore();
        return 1;
    }
    DeviceInfo::SetScreenSize(s.display.width(), s.display.height());
    if (std::string error; !s.script.CheckOnScreen(s.display.width(), s.display.height(), error)) {
        Log::Error("Script: " + error);
        s.display.Close();
        StopSignals::Restore();
        return 2;
    }
    if (scenes.buildList.empty()) scenes.buildList.push_back({"Empty", [](Scene&) {}});
    SceneManager::SetScenes(std::move(scenes));
    SceneManager::LoadSceneNow(0);
    Loop(s);
    Application::NotifyQuit();
    DeviceInfo::RaiseQuit();
    PlayerPrefs::Save();
    const bool workEnded = EndBackgroundWork();
    s.display.Close();
    StopSignals::Restore();
    exitCode = s.scriptFailed ? 2 : s.outputFailed ? 1 : 0;
    if (!workEnded) {
        // A stuck job would hold the process at its end (a thread cannot be stopped from outside);
        // what the game writes is crash-safe, so it ends here.
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}

}  // namespace Engine
