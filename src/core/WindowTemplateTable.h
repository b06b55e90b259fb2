#pragma once
#include "core/KeyedTable.h"
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// Window name to the window's template.
using WindowTemplateTable = KeyedTable<Engine::Prefab>;

}  // namespace TuvoCore
