#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class SelectButton;

// The selection scene's controller: stores the chosen character and moves on to the play scene.
class SelectManager : public Engine::Component {
public:
    SelectManager();

    std::string clickSoundName;
    std::vector<Engine::Ref<SelectButton>> _selectButtons;

    void Awake() override;
    void SeletCharacter(int index);
    void BackScreen();
};
