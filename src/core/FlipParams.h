#pragma once
#include "engine/scene/Component.h"

namespace TuvoCore {

// Sits on a child of a FlipLayout object to keep parts of that child as laid out.
class FlipParams : public Engine::Component {
public:
    struct FlipParam {
        bool dontFlip = false;  // leave this child alone
        bool dontChangeAnchor = false;
        bool dontChangePivot = false;
        bool dontChangePosition = false;
        bool mirrorPicture = false;  // the picture points back or forward: it turns round too
    };

    FlipParam param;

    FlipParams();
};

}  // namespace TuvoCore
