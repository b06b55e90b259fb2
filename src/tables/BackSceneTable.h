#pragma once
#include "core/BackKeyTable.h"

namespace TuvoCore {

// What the back key does in each scene: scene name to its back-scene entry.
namespace BackSceneTable {
TuvoCore::BackKeyTable Rows();
}

}  // namespace TuvoCore
