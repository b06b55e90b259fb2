#pragma once
#include "core/Name_Back_Scene.h"

namespace TuvoCore {

// What the back key does in each scene: scene name to its back-scene entry.
namespace BackSceneTable {
TuvoCore::Name_Back_Scene Rows();
}

}  // namespace TuvoCore
