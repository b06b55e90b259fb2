/*
 * Works out how many screen pixels one canvas unit covers and hands the result to the canvas on
 * the same object. Only a root canvas is changed. The canvas calls Apply before it fits itself,
 * and enabling the scaler does both steps at once.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {
float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters: return 2.54f;
        case CanvasScaler::Unit::Millimeters: return 25.4f;
        case CanvasScaler::Unit::Inches: return 1.f;
        case CanvasScaler::Unit::Points: return 72.f;
        case CanvasScaler::Unit::Picas: return 6.f;
    }
    return 1.f;
}
}  // namespace

CanvasScaler::CanvasScaler() { wantsUpdate = false; }

float CanvasScaler::ComputeScaleFactor(float w, float h, float screenDpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor;
        case ScaleMode::ConstantPhysicalSize: {
            float dpi = screenDpi > 0 ? screenDpi : fallbackScreenDPI;
            // At 144 dpi with Points this gives 144 / 72 = 2 pixels per unit.
            return dpi / UnitsPerInch(physicalUnit);
        }
        case ScaleMode::ScaleWithScreenSize: break;
    }
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.f;
    const float rx = w / referenceResolution.x;
    const float ry = h / referenceResolution.y;
    switch (screenMatchMode) {
        // The smaller ratio leaves the canvas at least as large as the reference both ways; the
        // larger one below keeps it within the reference.
        case ScreenMatchMode::Expand: return std::min(rx, ry);
        case ScreenMatchMode::Shrink: return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5 at an
    // even match give 1 and -1, so 0, and a factor of 1, where a plain average would give 1.25.
    const float logWidth = std::log2(rx);
    const float logHeight = std::log2(ry);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->scaleFactor =
        ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), Screen::dpi());
    canvas->referencePixelsPerUnit = uiScaleMode == ScaleMode::ConstantPhysicalSize
                                         ? referencePixelsPerUnit * UnitsPerInch(physicalUnit) / defaultSpriteDPI
                                         : referencePixelsPerUnit;
}

void CanvasScaler::OnEnable() {
    Apply();
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace Engine
