/*
 * Turns a requested mode and a set of platform facts into a software-or-GPU decision with a
 * loggable reason; the first matching rule wins.
 */
#include "engine/app/RendererChoice.h"

namespace Engine {

RendererDecision RendererChoice::Decide(RendererMode asked, const GraphicsPlatform& p) {
    if (asked == RendererMode::Software) return {true, "asked for"};
    if (asked == RendererMode::Accelerated) return {false, "asked for"};
    if (p.videoDriver == "dummy") return {true, "the dummy video driver has no GL"};
    // Without DRI3 or DRI2, Mesa can only rasterize on the CPU (Xvfb, a remote X server).
    if (p.videoDriver == "x11" && p.serverChecked && !p.dri3 && !p.dri2 && !p.nvidiaGlx)
        return {true, "the X server has no direct rendering"};
    // Off Linux, renderNode stays out of it, so a false value there still ends in the accelerated
    // default.
    if (p.linux && !p.renderNode) return {true, "no GPU render node in /dev/dri"};
    return {false, "the platform has a GPU"};
}

// Compares exactly, case included, against Name(), so both directions share one spelling; on
// failure `out` keeps its old value.
bool RendererChoice::Parse(const std::string& name, RendererMode& out) {
    for (RendererMode m : {RendererMode::Auto, RendererMode::Accelerated, RendererMode::Software}) {
        if (name == Name(m)) {
            out = m;
            return true;
        }
    }
    return false;
}

const char* RendererChoice::Name(RendererMode mode) {
    switch (mode) {
        case RendererMode::Accelerated: return "accelerated";
        case RendererMode::Software: return "software";
        // Auto lands here, as would a new mode lacking its own case.
        default: return "auto";
    }
}

}  // namespace Engine
