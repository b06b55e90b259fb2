#pragma once

namespace Engine {

class ContentSizeFitter;
class GameObject;
class LayoutGroup;
class RectTransform;

// The layout pass. Every frame, after the update and before drawing, every active layout
// group and size fitter lays out again (x first, then y: sizes bottom up, placement top
// down), so children and settings changed during the frame are drawn in place.
class LayoutRebuilder {
public:
    // Lays out the subtree of `root` now, for code that needs the positions at once.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void ForceRebuild(RectTransform* root) { ForceRebuildLayoutImmediate(root); }
    // The per-frame pass over everything.
    static void RebuildAll();

    static void Register(LayoutGroup* group);
    static void Unregister(LayoutGroup* group);
    static void Register(ContentSizeFitter* fitter);
    static void Unregister(ContentSizeFitter* fitter);

private:
    static void Rebuild(const GameObject* within);
};

}  // namespace Engine
