#include "engine/app/Display.h"

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/app/GraphicsProbe.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/os/SessionBus.h"
#include "engine/raster/SoftwareStretch.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {
constexpr int kMaxSide = 16384;

// Renderers are never destroyed while the process runs: a destroyed renderer frees every
// texture uploaded to it, and textures that outlive it (sprites held by caches) would then free
// them a second time; a new renderer at the same address would even find them "uploaded".
// Closed displays park here and a later display of the same kind and size takes them back.
struct Parked {
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Surface* surface;
    int width, height;
    bool accelerated;
};
std::vector<Parked>& ParkedDisplays() {
    static auto* parked = new std::vector<Parked>;
    return *parked;
}
// Surfaces are taken by size, windows by their kind of renderer (any size: they are resized).
bool TakeParked(bool window, int width, int height, bool accelerated, Parked& out) {
    auto& list = ParkedDisplays();
    for (size_t i = 0; i < list.size(); ++i) {
        bool isWindow = list[i].window != nullptr;
        if (isWindow != window || (!window && (list[i].width != width || list[i].height != height)) ||
            (window && list[i].accelerated != accelerated))
            continue;
        out = list[i];
        list.erase(list.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

// What the renderer choice looks at does not change while the process runs: read once, from the
// first window.
std::optional<GraphicsPlatform>& KnownPlatform() {
    static std::optional<GraphicsPlatform> platform;
    return platform;
}

// The choice when it can be made before there is a window: asked for, or the platform known.
std::optional<RendererDecision> DecisionWithoutWindow(RendererMode asked) {
    if (asked == RendererMode::Auto && !KnownPlatform()) return std::nullopt;
    return RendererChoice::Decide(asked, KnownPlatform().value_or(GraphicsPlatform{}));
}
}  // namespace

Display::~Display() { Close(); }

bool Display::Open(const DisplayOptions& o) {
    Close();
    if (o.width <= 0 || o.height <= 0 || o.width > kMaxSide || o.height > kMaxSide) {
        Log::Error("Display: size " + std::to_string(o.width) + "x" + std::to_string(o.height) + " is not usable");
        return false;
    }
    bool ok = o.headless ? OpenHeadless(o) : OpenWindow(o);
    if (!ok) {
        Close();
        return false;
    }
    RefreshSize();
    Renderer::Attach(renderer_);
    Renderer::SetPresentsToWindow(!headless_);
    Renderer::SetSkipsUnchangedFrames(!headless_);
    // Software targets (a memory surface, a window's own surface) keep their pixels between
    // frames, so a frame need only draw what changed.
    Renderer::SetTargetKeepsPixels(!accelerated_);
    return true;
}

bool Display::OpenHeadless(const DisplayOptions& o) {
    headless_ = true;
    Parked p{};
    if (TakeParked(false, o.width, o.height, false, p)) {
        surface_ = p.surface;
        renderer_ = p.renderer;
        return true;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("Display: no memory surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Display: no software renderer: ") + SDL_GetError());
        return false;
    }
    SoftwareStretch::SetTarget(renderer_, surface_);
    return true;
}

bool Display::OpenWindow(const DisplayOptions& o) {
    headless_ = false;
    Parked p{};
    if (auto early = DecisionWithoutWindow(o.renderer); early && TakeParked(true, 0, 0, !early->software, p)) {
        window_ = p.window;
        renderer_ = p.renderer;
        accelerated_ = p.accelerated;
        SDL_SetWindowTitle(window_, o.title.c_str());
        SDL_SetWindowSize(window_, o.width, o.height);
        SDL_ShowWindow(window_);
        return true;
    }
    const SessionBusGuard noBusDaemon;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Display: video could not start: ") + SDL_GetError());
        return false;
    }
    if (!MakeWindow(o)) return false;
    if (!KnownPlatform()) KnownPlatform() = GraphicsProbe::Read(window_);
    if (!MakeRenderer(o, RendererChoice::Decide(o.renderer, *KnownPlatform()))) return false;
    FitHighDensity(o);
    return true;
}

bool Display::MakeWindow(const DisplayOptions& o) {
    // Without SDL_WINDOW_OPENGL: an accelerated renderer adds it when it is made, and a software
    // window never pays for a GL context.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The size asked for is in pixels; on a high-density screen the window is smaller in points.
    window_ =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
        Log::Error(std::string("Display: no window: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Display::MakeRenderer(const DisplayOptions& o, const RendererDecision& decision) {
    std::string reason = decision.reason;
    if (!decision.software) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!renderer_) {
            reason = "no accelerated renderer could be made";
            Log::Warning(std::string("Display: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        }
    }
    accelerated_ = renderer_ != nullptr;
    if (!renderer_) {
        // The window's surface in plain memory (X11: shared memory), not a GL texture SDL would
        // otherwise put behind it: that costs a GL context, 150 ms and 120 MB on llvmpipe.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Made for the window, SDL's software renderer follows the surface a resize replaces.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error(std::string("Display: no renderer: ") + SDL_GetError());
        return false;
    }
    Log::Info("Display: " + rendererName() + " renderer (" + reason + ")");
    return true;
}

void Display::FitHighDensity(const DisplayOptions& o) {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (!o.fullscreen && pw > o.width && ww > 0) {
        // High-density screen: shrink the window so the drawable area has the pixels asked for.
        SDL_SetWindowSize(window_, o.width * ww / pw, o.height * wh / ph);
    }
}

void Display::RefreshSize() {
    if (!renderer_) return;
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    Screen::SetSize(width_, height_);
}

std::string Display::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "none";
    return info.name;
}

void Display::Close() {
    if (renderer_ && Renderer::sdlRenderer() == renderer_) Renderer::Attach(nullptr);
    if (window_) SDL_HideWindow(window_);
    if (renderer_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        ParkedDisplays().push_back({window_, renderer_, surface_, width_, height_, accelerated_});
    } else {
        // Half-opened: nothing was drawn with it yet, so it can go.
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
    }
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
    accelerated_ = false;
}

}  // namespace Engine
