#pragma once
#include "core/ButtonBase.h"
#include "engine/base/Ref.h"
#include "engine/ui/Image.h"

namespace TuvoCore {

// The flag button on the screens: shows the current country's flag and opens the language
// chooser on top of the screen in view.
class LanguagesButton : public ButtonBase {
public:
    Engine::Ref<Engine::Image> flag;

    void Start() override;
    void OnClick() override;
};

}  // namespace TuvoCore
