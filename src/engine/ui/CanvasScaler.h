#pragma once
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// Sets the scale factor of the canvas on the same object from the screen, so a layout made
// for one reference resolution fits every screen shape.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    CanvasScaler();

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize.
    float scaleFactor = 1.f;
    // ScaleWithScreenSize.
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 = match the width, 1 = match the height; blended on a logarithmic scale, so a screen
    // twice as wide and half as high as the reference gets factor 1 at 0.5.
    float matchWidthOrHeight = 0.f;
    // ConstantPhysicalSize.
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.f;
    float defaultSpriteDPI = 96.f;
    float referencePixelsPerUnit = 100.f;

    // The factor for a screen of that size (pure: tests and Apply use it).
    float ComputeScaleFactor(float screenWidth, float screenHeight, float screenDpi) const;
    // Writes the factor for the current screen into the canvas.
    void Apply();

    void OnEnable() override;
};

}  // namespace Engine
