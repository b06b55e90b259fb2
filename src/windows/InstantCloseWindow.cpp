#include "windows/InstantCloseWindow.h"

namespace TuvoCore {

void InstantCloseWindow::CloseWindow() {
    if (_closed) return;
    _closed = true;
    Window::CloseWindow();
    CloseWindowEnd();
}

}  // namespace TuvoCore
