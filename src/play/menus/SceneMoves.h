#pragma once
#include "engine/scene/GameObject.h"

namespace TuvoCore {

// The play subsystem's scene changes: moves through the screen loader relative to the active
// scene's build index, as the home, selection and play screens make them.
namespace SceneMoves {

// A slide of 0.5 s to active build index + offset.
void SlideBy(int offset);
// A change without animation to active build index + offset, carrying `carried` along.
void JumpBy(int offset, Engine::GameObject* carried);
// A scene change is running.
bool IsLoadingScreen();

}  // namespace SceneMoves

}  // namespace TuvoCore
