#pragma once

namespace Engine {

// Whether this engine context uses the UI. The per-frame systems of the UI (canvases, input,
// layout, triggers, animators, particles, the focus ring) run in the frame only once it does,
// in the order of the frame's list (app/FrameSystems.cpp). Every UI component calls MarkUsed
// when it is made, and queued input does, so a program that uses the UI has the systems without
// wiring them.
class UiSystems {
public:
    static void MarkUsed();
    static bool used();
};

}  // namespace Engine
