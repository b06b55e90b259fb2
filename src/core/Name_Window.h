#pragma once
#include "core/KeyedTable.h"
#include "platform/Prefab.h"

namespace TuvoCore {

// Window name to the window's template.
using Name_Window = KeyedTable<Engine::Prefab>;

}  // namespace TuvoCore
