#pragma once
#include <memory>

#include "core/BackgroundMusicConfig.h"
#include "core/KeyedTable.h"

namespace TuvoCore {

// Scene name to its music. The configs are shared, so a table handed on reads the same records
// as the settings.
class SceneMusicTable : public KeyedTable<std::shared_ptr<BackgroundMusicConfig>> {};

}  // namespace TuvoCore
