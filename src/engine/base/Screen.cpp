#include "engine/base/Screen.h"

#include <algorithm>

namespace Engine {
namespace {
// A portrait phone until the runner knows better.
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;
constexpr float kDefaultDpi = 96.f;

struct ScreenData {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = kDefaultDpi;
};
ScreenData g_screen;
}  // namespace

int Screen::width() { return g_screen.width; }
int Screen::height() { return g_screen.height; }
float Screen::dpi() { return g_screen.dpi; }

void Screen::SetSize(int width, int height) {
    // A minimised window reports zero; layouts divide by the size, so keep it at least one.
    g_screen.width = std::max(1, width);
    g_screen.height = std::max(1, height);
}

void Screen::SetDpi(float dpi) { g_screen.dpi = dpi > 0 ? dpi : kDefaultDpi; }

void Screen::Reset() { g_screen = ScreenData{}; }

}  // namespace Engine
