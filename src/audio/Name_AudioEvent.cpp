/*
 * Keeps named entries in the order they were added and finds them by a linear search; a second
 * entry under the same key is refused with a logged error.
 */
#include "audio/Name_AudioEvent.h"

#include "platform/Log.h"

namespace TuvoCore {

bool Name_AudioEvent::Add(const std::string& key, Value value) {
    if (Find(key)) {
        Engine::Log::Error("Name_AudioEvent: an entry with the key [" + key + "] has already been added.");
        return false;
    }
    entries_.emplace_back(key, std::move(value));
    return true;
}

const Name_AudioEvent::Value* Name_AudioEvent::Find(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

}  // namespace TuvoCore
