#pragma once
#include "core/ButtonBase.h"
#include "engine/base/Event.h"

namespace TuvoCore {

// A button that opens the rate-us window behind the parental gate. It is never made on iOS,
// and never again once a parent chose not to be asked; that choice removes every live one.
class RateUsButton : public ButtonBase {
public:
    void OnClick() override;
    bool ShouldBeVisible() const;
    // Removes the button, and its container too when the button is all the container holds.
    void HideRateUsButton();

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::EventToken hideToken_ = 0;
};

}  // namespace TuvoCore
