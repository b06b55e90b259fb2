#pragma once
#include "engine/scene/Component.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of UI drawn on the screen. A root screen-space canvas drives its own
// rectangle every frame so that it covers the screen: its size is the screen size divided by
// the scale factor and its scale is the scale factor, so children lay out in reference units
// while world space stays screen pixels (origin bottom left). A nested canvas draws with its
// parent's sorting order unless it overrides sorting.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Set by a canvas scaler on the same object; 1 without one.
    float scaleFactor = 1.f;
    float referencePixelsPerUnit = 100.f;

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order this canvas's graphics draw with: its own when it is a root or overrides
    // sorting, else its parent canvas's.
    int renderOrder() const;
    // Puts a root screen-space canvas over the whole screen now.
    void FitToScreen();

    // Scalers first, then every root canvas; run at the start and after the update of a frame.
    static void RefreshAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Drives() const;
};

}  // namespace Engine
