#pragma once
#include <memory>

#include "core/AudioSimultaneousConfigCollection.h"
#include "core/KeyedTable.h"

namespace TuvoCore {

// Event name to its layers. The collections are shared, so a table handed on reads the same
// records as the settings.
class SoundEventTable : public KeyedTable<std::shared_ptr<AudioSimultaneousConfigCollection>> {};

}  // namespace TuvoCore
