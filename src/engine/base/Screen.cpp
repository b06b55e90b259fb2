#include "engine/base/Screen.h"

#include <algorithm>

#include "engine/base/BaseStates.h"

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
StateSlot<ScreenData> slot{"Screen"};
ScreenData& S() { return slot.Get(); }
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }

void Screen::SetSize(int width, int height) {
    // A minimised window reports zero; layouts divide by the size, so keep it at least one.
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}

void Screen::SetDpi(float dpi) { S().dpi = dpi > 0 ? dpi : kDefaultDpi; }

std::unique_ptr<OwnedState> BaseStates::NewScreen() { return slot.Fill(); }

}  // namespace Engine
