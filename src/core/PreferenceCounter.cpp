/*
 * Counts by reading the stored number and writing it back one higher.
 */
#include "core/PreferenceCounter.h"

#include "engine/data/PlayerPrefs.h"

namespace TuvoCore {

void PreferenceCounter::Increment(const std::string& key) {
    Engine::PlayerPrefs::SetInt(key, Engine::PlayerPrefs::GetInt(key, 0) + 1);
}

}  // namespace TuvoCore
