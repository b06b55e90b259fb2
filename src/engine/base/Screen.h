#pragma once

namespace Engine {

// The drawable size of the window in pixels and its density. The runner sets it when the
// window opens or changes size; tests set it directly.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void Reset();
};

}  // namespace Engine
