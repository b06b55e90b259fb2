#pragma once

namespace Engine {

// Hooks the per-frame systems of the UI into the frame loop, once, in a fixed order:
//   begin frame:  canvases fit the screen, the focus ring's held pointer steps, then input
//                 becomes pointer events;
//   after update: canvases, the layout pass, trigger contacts, animator poses, particles, the
//                 focus ring.
// Every UI component calls EnsureInstalled when it is made, so a program that uses the UI
// has the systems without wiring them.
class UiSystems {
public:
    static void EnsureInstalled();
};

}  // namespace Engine
