#pragma once
#include "core/ButtonBase.h"

namespace TuvoCore {

// The framework's button for grown-ups: opens the for-parents window behind the parental
// gate. iOS has no such button (the host app offers its own).
class ForParentsButton : public ButtonBase {
public:
    void Awake() override;
    void OnClick() override;
};

}  // namespace TuvoCore
