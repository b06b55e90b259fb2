/*
 * Fills a GraphicsPlatform in one pass: the driver's name and the render nodes first, then, only
 * under the "x11" driver, the extensions its server offers. Each step that fails leaves its fields
 * as they were, so the result is usable without a window or an X server.
 */
#include "engine/app/GraphicsProbe.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

// SDL_syswm.h needs the X11 headers where SDL has its X11 driver; without them, no probe.
#if defined(TUVO_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#define TUVO_PROBE_X11 1
#endif

namespace Engine {

GraphicsPlatform GraphicsProbe::Read(SDL_Window* window) {
    GraphicsPlatform p;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null before video starts, and a std::string must not be built from null.
    p.videoDriver = driver ? driver : "";
#ifdef __linux__
    p.linux = true;
    p.renderNode = HasRenderNode();
#endif
    if (p.videoDriver == "x11") AskServer(window, p);
    return p;
}

bool GraphicsProbe::HasRenderNode(const std::string& folder) {
    std::error_code error;
    // The error_code forms keep a missing or unreadable folder from throwing; it counts as holding
    // no node.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

void GraphicsProbe::AskServer([[maybe_unused]] SDL_Window* window, [[maybe_unused]] GraphicsPlatform& out) {
#ifdef TUVO_PROBE_X11
    SDL_SysWMinfo info;
    // SDL reads this version before it fills the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    int opcode = 0, event = 0, error = 0;
    out.dri3 = XQueryExtension(info.info.x11.display, "DRI3", &opcode, &event, &error);
    out.dri2 = XQueryExtension(info.info.x11.display, "DRI2", &opcode, &event, &error);
    out.nvidiaGlx = XQueryExtension(info.info.x11.display, "NV-GLX", &opcode, &event, &error);
    // Set last, so false extension flags mean "absent" only when this is true.
    out.serverChecked = true;
#endif
}

}  // namespace Engine
