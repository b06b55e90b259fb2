#pragma once
#include <string>

#include "engine/app/RendererChoice.h"

struct SDL_Window;

namespace Engine {

// Reads what RendererChoice looks at from the running system: the video driver, the X server's
// direct-rendering extensions (DRI3, DRI2, NVIDIA's NV-GLX) (through the window's X connection; compiled out where the X11
// headers are missing) and the render nodes. Makes no GL context.
class GraphicsProbe {
public:
    static GraphicsPlatform Read(SDL_Window* window);
    // Whether `folder` holds a render node (renderD128, ...).
    static bool HasRenderNode(const std::string& folder = "/dev/dri");

private:
    static void AskServer(SDL_Window* window, GraphicsPlatform& out);
};

}  // namespace Engine
