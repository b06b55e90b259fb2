#pragma once
#include "windows/Window.h"

namespace TuvoCore {

// A window without a close animation of its own: closing runs the base close (event and
// sound) and ends the window at once.
class InstantCloseWindow : public Window {
public:
    void CloseWindow() override;
    bool IsClosed() const { return closed_; }

private:
    // The copy goes at the end of the frame; a second close in that frame (a button and the
    // back key together) must not raise the event and play the sound again.
    bool closed_ = false;
};

}  // namespace TuvoCore
