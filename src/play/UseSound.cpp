/*
 * Plays one sound picked at random from a list, and nothing when the list is empty or no
 * SoundManager exists.
 */
#include "play/UseSound.h"

#include <random>

#include "audio/SoundManager.h"

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

std::string UseSound::Choose(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    if (names.size() == 1) return names.front();
    // Both bounds are inclusive, hence the -1; the empty list has already returned.
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    return names[pick(Generator())];
}

void UseSound::Play(const std::vector<std::string>& names) {
    auto* sound = TuvoCore::SoundManager::instance.get();
    const std::string name = Choose(names);
    if (sound && !name.empty()) sound->Play(name);
}
