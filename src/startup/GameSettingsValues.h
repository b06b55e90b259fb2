#pragma once
#include <memory>

#include "core/GameExtraSettings.h"
#include "core/GameSettings.h"

namespace TuvoCore {

// The values of the two settings records. The tables come from their own files (window table,
// back-scene table, sound tables, fonts, persistent objects), so each owner adds rows there.
namespace GameSettingsValues {

std::shared_ptr<const TuvoCore::GameSettings> MainSettings();
std::shared_ptr<const TuvoCore::GameExtraSettings> ExtraSettings();

}  // namespace GameSettingsValues

}  // namespace TuvoCore
