/*
 * Keeps one settings holder alive across scene changes and gives other code a way to its records.
 * Awake claims the shared slot or destroys the newcomer; Start then applies the multi-touch
 * setting from the extra record.
 */
#include "core/SettingsManager.h"

#include "core/GameSession.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"

namespace TuvoCore {

Engine::Ref<SettingsManager>& SettingsManager::instance() { return GameSession::Get<Engine::Ref<SettingsManager>>(); }

void SettingsManager::Awake() {
    // Unlike the other services, a second holder says so: two sets of records would be a
    // content mistake worth seeing.
    if (instance()) {
        Engine::Log::Warning("SettingsManager: a previously awakened SettingsManager exists; this one is destroyed",
                             gameObject());
        Engine::Destroy(gameObject());
        return;
    }
    instance() = this;
    Engine::DontDestroyOnLoad(gameObject());
}

void SettingsManager::Start() {
    // Keeps a rejected duplicate from applying its own records over those of the holder in the
    // slot.
    if (instance().get() != this) return;
    if (!settings || !extraSettings) {
        Engine::Log::Error("SettingsManager: the settings records are not set", gameObject());
        return;
    }
    Engine::Application::SetMultiTouchEnabled(extraSettings->multiTouchEnabled);
}

// The pointer is borrowed: the record stays owned by the holder's shared pointer.
const GameExtraSettings* SettingsManager::ExtraSettingsOrNone() {
    const SettingsManager* holder = instance().get();
    return holder && holder->extraSettings ? holder->extraSettings.get() : nullptr;
}

}  // namespace TuvoCore
