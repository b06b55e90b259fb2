/*
 * Picks one name from an item's list and plays it through the sound manager; with an empty list,
 * an empty name or no manager, nothing is played.
 */
#include "play/items/UseSound.h"

#include "audio/SoundManager.h"
#include "engine/base/Random.h"

namespace TuvoCore {

std::string UseSound::Choose(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    if (names.size() == 1) return names.front();
    return names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size()) - 1))];
}

void UseSound::Play(const std::vector<std::string>& names) {
    auto* sound = TuvoCore::SoundManager::instance().get();
    const std::string name = Choose(names);
    if (sound && !name.empty()) sound->Play(name);
}

}  // namespace TuvoCore
