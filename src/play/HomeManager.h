#pragma once
#include "platform/Component.h"

// The home scene's controller: its play button leads on to the character selection.
class HomeManager : public Engine::Component {
public:
    HomeManager();
    void PressPlayButton();
};
