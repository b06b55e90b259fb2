#include "play/girl/ChosenGirl.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"

namespace TuvoCore {

int ChosenGirl::Read(int girlCount) {
    if (!Engine::PlayerPrefs::HasKey(kKey)) return kDefault;
    // A value of another type reads as 0, which names no girl either.
    const int stored = Engine::PlayerPrefs::GetInt(kKey, 0);
    if (stored >= 1 && stored <= girlCount) return stored;
    Engine::Log::Warning("The stored girl " + std::to_string(stored) + " is not one of " + std::to_string(girlCount) +
                         "; showing girl " + std::to_string(kDefault));
    return kDefault;
}

void ChosenGirl::Choose(int girl) { Engine::PlayerPrefs::SetInt(kKey, girl); }

}  // namespace TuvoCore
