#pragma once

namespace Engine {

class RectTransform;

// The sizes an object asks for, gathered from its enabled layout elements (images, layout
// groups, texts, layout elements). Axis 0 is the width, 1 the height.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // Whether layout groups skip this object (an enabled layout element says so).
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace Engine
