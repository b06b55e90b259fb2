#pragma once
#include "engine/scene/Component.h"

namespace TuvoCore {

// The home scene's controller: its play button leads on to the character selection, its
// picture-frame button to the child's pictures.
class HomeManager : public Engine::Component {
public:
    HomeManager();
    void PressPlayButton();
    // The album of the child's pictures, after the snapshot scene in the build list.
    void PressPicturesButton();
};

}  // namespace TuvoCore
