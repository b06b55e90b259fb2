/*
 * Runs the base close, then the window's end, once only.
 */
#include "windows/InstantCloseWindow.h"

namespace TuvoCore {

void InstantCloseWindow::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    Window::CloseWindow();
    CloseWindowEnd();
}

}  // namespace TuvoCore
