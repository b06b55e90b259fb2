/*
 * Brings the game up in two steps. Awake sets the frame rate and sleep policy, clears unfinished
 * photo files and creates the missing services; Start adds the persistent objects and then leaves
 * the first scene. The template fields must be filled before Awake runs, and the settings service
 * must exist by Start, which reads the object list from it.
 */
#include "startup/Loader.h"

#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "core/PlatformFacts.h"
#include "core/ScreenLoader.h"
#include "core/SettingsManager.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "localization/LocalizationManager.h"
#include "play/gallery/GalleryAlbum.h"
#include "server/FileManager.h"
#include "server/MoreGamesManager.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

namespace {
constexpr int kFrameRate = 60;
constexpr int kNeverSleep = -1;

// Each copy's creation step runs inside Instantiate, so the service is `instance` before the
// next one is made.
template <typename T>
void CreateIfMissing(const Engine::Ref<T>& instance, const Engine::Prefab& prefab) {
    // A service that already exists is kept, so a Loader in a later scene does not replace it or
    // its state.
    if (!instance) Engine::Instantiate(prefab);
}
}  // namespace

void Loader::Awake() {
    Engine::Application::SetTargetFrameRate(kFrameRate);
    Engine::Application::SetSleepTimeout(kNeverSleep);
    // A photo cut off mid-save would stay beside the pictures for good.
    GalleryAlbum::RemoveStaleTemporaries();
    CreateMissingServices();
}

void Loader::CreateMissingServices() const {
    // Settings come first so that the creation steps of the later services can already look them
    // up.
    CreateIfMissing(SettingsManager::instance(), settingsManager);
    CreateIfMissing(FileManager::instance(), fileManager);
    CreateIfMissing(BackgroundMusic::instance(), backgroundMusic);
    CreateIfMissing(LocalizationManager::instance(), localizationManager);
    CreateIfMissing(ScreenLoader::instance(), screenLoader);
    CreateIfMissing(SoundManager::instance(), soundManager);
    CreateIfMissing(WindowManager::instance(), windowManager);
    // Off Android this service is not created here, so its users must allow for an empty instance.
    if (PlatformFacts::IsAndroid()) CreateIfMissing(MoreGamesManager::instance(), moreGamesManager);
}

void Loader::Start() {
    // Without the settings service or its extra record no objects are added, but the scene change
    // below still takes place.
    if (SettingsManager* settings = SettingsManager::instance().get(); settings && settings->extraSettings)
        for (const Engine::Prefab& prefab : settings->ExtraSettings().persistentObjects) Engine::Instantiate(prefab);
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    // A Loader in a later scene, such as Play at index 4, fails this test and stays where it is.
    if (active && active->buildIndex() == 0) Engine::SceneManager::LoadScene(1);
}

}  // namespace TuvoCore
