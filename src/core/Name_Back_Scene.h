#pragma once
#include "core/BackSceneLoadConfig.h"
#include "core/KeyedTable.h"

namespace TuvoCore {

// Scene name to what the back key does there.
using Name_Back_Scene = KeyedTable<BackSceneLoadConfig>;

}  // namespace TuvoCore
