#pragma once
#include "core/KeyedTable.h"
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// Window name to the window's template.
using Name_Window = KeyedTable<Engine::Prefab>;

}  // namespace TuvoCore
