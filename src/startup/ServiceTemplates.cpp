/*
 * Describes how the persistent services are built without building them yet. A template pairs a
 * name with a function that creates the object, adds its components and returns it; the function
 * runs when Loader instantiates the template for a missing service. FillLoader ties this together:
 * it puts the templates into the Loader's fields and hands the two settings records to the
 * settings template, which passes them to the service it creates.
 */
#include "startup/ServiceTemplates.h"

#include "scenes/WindowManagerTemplate.h"
#include "tables/LocalizationTables.h"

#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "core/ScreenLoader.h"
#include "core/SettingsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "localization/LocalizationManager.h"
#include "server/FileManager.h"
#include "server/MoreGamesManager.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

namespace ServiceTemplates {

using Engine::GameObject;
using Engine::Prefab;

namespace {
template <typename Service>
Prefab PlainService(const char* name) {
    // The name is captured as a bare pointer and read only at instantiation, so it must outlive
    // the template. The string literals passed in this file do; a temporary string's c_str() would
    // not.
    return Prefab(name, [name](GameObject* parent) {
        auto* go = GameObject::Create(name, parent);
        go->AddComponent<Service>();
        return go;
    });
}

// Services that play sound own their first player; it stays silent until asked.
template <typename Service>
Prefab AudioService(const char* name, bool loop = false) {
    return Prefab(name, [name, loop](GameObject* parent) {
        auto* go = GameObject::Create(name, parent);
        // Added before the service, so the player is already on the object when the service
        // component arrives.
        auto* player = go->AddComponent<Engine::AudioSource>();
        player->playOnAwake = false;
        player->loop = loop;
        go->AddComponent<Service>();
        return go;
    });
}
}  // namespace

Prefab SettingsManager(std::shared_ptr<const TuvoCore::GameSettings> settings,
                       std::shared_ptr<const TuvoCore::GameExtraSettings> extraSettings) {
    // Capturing the shared pointers by value keeps both records alive as long as the template, and
    // an object made from it points at the same two records.
    return Prefab("SettingsManager", [settings, extraSettings](GameObject* parent) {
        auto* go = GameObject::Create("SettingsManager", parent);
        // The qualified name is needed: inside this namespace, plain SettingsManager means the
        // template function, not the class. The same holds for the other services.
        auto* holder = go->AddComponent<TuvoCore::SettingsManager>();
        holder->settings = settings;
        holder->extraSettings = extraSettings;
        return go;
    });
}

Prefab FileManager() { return PlainService<TuvoCore::FileManager>("FileManager"); }

// The music of every screen is a short seamless loop: played once, the screen would fall silent.
Prefab BackgroundMusic() { return AudioService<TuvoCore::BackgroundMusic>("BackgroundMusic", true); }

// The country and language table is content data of the localization service's template.
Prefab LocalizationManager() {
    return Prefab("LocalizationManager", [](GameObject* parent) {
        auto* go = GameObject::Create("LocalizationManager", parent);
        // The table is fetched when the template is instantiated, not when it is made.
        go->AddComponent<TuvoCore::LocalizationManager>()->supportedCountries =
            LocalizationTables::SupportedCountries();
        return go;
    });
}

Prefab ScreenLoader() { return PlainService<TuvoCore::ScreenLoader>("ScreenLoader"); }

Prefab SoundManager() { return AudioService<TuvoCore::SoundManager>("SoundManager"); }

// The popup layer's template brings the gate, the banner and the exit dialog with it.
Prefab WindowManager() { return WindowManagerTemplate::Template(); }

Prefab MoreGamesManager() { return PlainService<TuvoCore::MoreGamesManager>("MoreGamesManager"); }

// Sets all eight template fields of Loader. A new service needs its field set here as well as a
// line in Loader::CreateMissingServices.
void FillLoader(TuvoCore::Loader& loader, std::shared_ptr<const TuvoCore::GameSettings> settings,
                std::shared_ptr<const TuvoCore::GameExtraSettings> extraSettings) {
    loader.backgroundMusic = BackgroundMusic();
    loader.localizationManager = LocalizationManager();
    // Set on every platform, though Loader instantiates it on Android only.
    loader.moreGamesManager = MoreGamesManager();
    loader.screenLoader = ScreenLoader();
    // Both records were taken by value and are not used again here, so they can be moved on.
    loader.settingsManager = SettingsManager(std::move(settings), std::move(extraSettings));
    loader.soundManager = SoundManager();
    loader.windowManager = WindowManager();
    loader.fileManager = FileManager();
}

}  // namespace ServiceTemplates

}  // namespace TuvoCore
