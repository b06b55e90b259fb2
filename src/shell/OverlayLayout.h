#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// What the home and the end-session overlays share: a copy of the overlay canvas made from
// a template off iOS, or, on iOS, reports to the native host, which draws the overlay itself.
class OverlayLayout : public Engine::Component {
public:
    Engine::Prefab overlayTemplate;
    Engine::Ref<Engine::GameObject> canvasInstance;

    void Show();
    void Hide();
    void HideAndDestroy();

    // Whether the overlay was last asked to be visible (true until Hide is called).
    bool visible() const { return visible_; }

protected:
    // Makes the canvas copy (off iOS) or reports the opening to the host (on iOS).
    void Open(void (*iosReportOpen)());
    // Reports the closing to the host on iOS.
    void ReportClose(void (*iosReportClose)());

private:
    void SetVisible(bool visible);
    bool visible_ = true;
};

}  // namespace TuvoCore
