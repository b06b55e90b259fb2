#pragma once
#include "core/BackSceneLoadConfig.h"
#include "core/KeyedTable.h"

namespace TuvoCore {

// Scene name to what the back key does there.
using BackKeyTable = KeyedTable<BackSceneLoadConfig>;

}  // namespace TuvoCore
