#pragma once
#include "core/FlipParams.h"
#include "engine/base/TextAnchor.h"
#include "engine/scene/Component.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Engine {
class LayoutGroup;
class RectTransform;
}  // namespace Engine

namespace TuvoCore {

// Mirrors a layout made for left-to-right reading, once, on creation, when the current
// language is written right to left: a layout group mirrors its start corner, order and
// alignment; without one, every direct child mirrors its anchors, pivot and position.
// Switching the language later does not flip back (a language change reloads the scene).
class FlipLayout : public Engine::Component {
public:
    bool gridChildAlignment = false;

    // Acts once and has nothing to do per frame.
    FlipLayout() { wantsUpdate = false; }
    void Awake() override;

    static Engine::TextAnchor MirroredAlignment(Engine::TextAnchor alignment);
    static Engine::GridLayoutGroup::Corner MirroredCorner(Engine::GridLayoutGroup::Corner corner);
    // The current language is written right to left.
    static bool IsRightToLeft();
    // Edge anchors to the other edge, pivot and position mirrored, each unless `param` says no.
    static void FlipChild(Engine::RectTransform& child, const FlipParams::FlipParam& param);
    // Turns a picture that means back or forward round, to point the other way.
    static void MirrorPicture(Engine::RectTransform& node);

private:
    void FlipGroup(Engine::LayoutGroup& group) const;
    void ReverseChildren() const;
    void FlipChildren() const;
};

}  // namespace TuvoCore
