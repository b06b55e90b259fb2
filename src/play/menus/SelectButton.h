#pragma once
#include "core/ButtonBase.h"
#include "engine/base/Ref.h"

namespace TuvoCore {

class SelectManager;

// One character's button on the selection screen.
class SelectButton : public TuvoCore::ButtonBase {
public:
    int characterIndex = 1;  // 1-based
    Engine::Ref<SelectManager> manager;

    void SetManager(SelectManager* manager);
    void OnClick() override;
};

}  // namespace TuvoCore
