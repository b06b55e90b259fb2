#include "core/SettingsManager.h"

#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "localization/LocalizationManager.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

Engine::Ref<SettingsManager> SettingsManager::instance;

void SettingsManager::Awake() {
    // Unlike the other services, a second holder says so: two sets of records would be a
    // content mistake worth seeing.
    if (instance) {
        Engine::Log::Warning("SettingsManager: a previously awakened SettingsManager exists; this one is destroyed",
                             gameObject());
        Engine::Destroy(gameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(gameObject());
}

void SettingsManager::Start() {
    if (instance.get() != this) return;
    if (!settings_ || !extraSettings_) {
        Engine::Log::Error("SettingsManager: the settings records are not set", gameObject());
        return;
    }
    Engine::Application::SetMultiTouchEnabled(extraSettings_->multiTouchEnabled);
    HandOverTables();
}

void SettingsManager::HandOverTables() const {
    const GameExtraSettings& extra = *extraSettings_;
    WindowManager* windows = WindowManager::instance.get();
    BackgroundMusic* music = BackgroundMusic::instance.get();
    SoundManager* sound = SoundManager::instance.get();
    LocalizationManager* localization = LocalizationManager::instance.get();
    if (!windows || !music || !sound || !localization) {
        Engine::Log::Error("SettingsManager: a service that takes a settings table is missing", gameObject());
        return;
    }
    windows->AddWindows(extra.windows);
    windows->AddNameBackScene(extra.nameBackScene);
    music->AddAudio(extra.backgroundMusics);
    sound->AddAudioEvents(extra.audioEvents);
    localization->InitSettings(extra.localizationSettings);
}

}  // namespace TuvoCore
