#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace TuvoCore {

class SelectButton;

// The selection scene's controller: stores the chosen character and moves on to the play scene.
class SelectManager : public Engine::Component {
public:
    SelectManager();

    std::string clickSoundName;
    std::vector<Engine::Ref<SelectButton>> selectButtons;

    void Awake() override;
    void SelectCharacter(int index);
    void BackScreen();
};

}  // namespace TuvoCore
