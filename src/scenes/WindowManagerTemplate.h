#pragma once
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The window manager's object: its popup canvas (drawn above every screen), the parental gate,
// the notification banner and the exit dialog, in that drawing order (windows open just below
// the gate).
namespace WindowManagerTemplate {

inline constexpr int kSortingOrder = 100;

Engine::Prefab Template();

}  // namespace WindowManagerTemplate

}  // namespace TuvoCore
