#pragma once
#include <string>

namespace Engine {

// Which renderer a window draws with: chosen for the platform, or asked for.
enum class RendererMode { Auto, Accelerated, Software };

// What the choice looks at, all of it read without making a GL context (on a CPU rasterizer
// that alone costs tens of milliseconds and megabytes).
struct GraphicsPlatform {
    std::string videoDriver;     // SDL_GetCurrentVideoDriver(): "x11", "wayland", "dummy", ...
    bool linux = false;          // render nodes tell whether there is a GPU
    bool serverChecked = false;  // the X server was asked for its extensions
    bool dri3 = false, dri2 = false;
    bool nvidiaGlx = false;   // NVIDIA's own driver renders directly without DRI
    bool renderNode = false;  // a /dev/dri/renderD* exists
};

struct RendererDecision {
    bool software = false;
    std::string reason;  // for the log line: "the X server has no direct rendering"
};

// Accelerated where the platform has a GPU; the engine's software renderer where GL would be a
// CPU rasterizer (Mesa's llvmpipe), which draws a full screen far slower and with far more
// memory than the software renderer drawing only what changed.
class RendererChoice {
public:
    static RendererDecision Decide(RendererMode asked, const GraphicsPlatform& platform);
    // "auto", "accelerated", "software"; false for anything else.
    static bool Parse(const std::string& name, RendererMode& out);
    static const char* Name(RendererMode mode);
};

}  // namespace Engine
