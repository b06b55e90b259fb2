#pragma once
#include <string>

namespace TuvoCore {

// What the back key does in one scene.
struct BackSceneLoadConfig {
    // The scene to go back to, or "AndroidDialog" for the exit dialog.
    std::string backScene;
    // Slide back to the left through the screen loader, or load at once.
    bool withAnimation = false;
};

}  // namespace TuvoCore
