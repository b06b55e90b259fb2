/*
 * Pairs scene names with the functions that build them. RegisterScenes gives the manager the
 * seven-entry list first, then adds Languages by name, outside that list.
 */
#include "content/SceneBuilders.h"

namespace SceneBuilders {

std::vector<Engine::SceneEntry> BuildList() {
    return {
        {"Start", BuildStart},     {"CompanySplash", BuildCompanySplash},
        {"Home", BuildHome},       {"CharacterSelect", BuildCharacterSelect},
        {"Play", BuildPlay},       {"Snapshot", BuildSnapshot},
        {"Gallery", BuildGallery},
    };
}

void RegisterScenes() {
    Engine::SceneManager::SetBuildList(BuildList());
    Engine::SceneManager::AddNamedScene({"Languages", BuildLanguages});
}

}  // namespace SceneBuilders
