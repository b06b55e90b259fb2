#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

// Makes an object that is not a control (a picture a press does something to) a stop of the
// focus ring. Controls (every Selectable) and submit handlers are stops without it.
class Focusable : public Component {
public:
    Focusable() { wantsUpdate = false; }

    // For an object that lets taps through (one that is looked at, not touched): what a tap on
    // it reaches, so that it counts as reachable while nothing else covers it.
    Ref<GameObject> tapsReach;
    // The part the ring goes round and aims from, for an object much bigger than what it shows
    // (none: its own rectangle).
    Ref<RectTransform> area;
};

}  // namespace Engine
