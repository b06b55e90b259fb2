/*
 * Lists the scenes and installs them. A row's position is its build index, and Loader relies on
 * Start being 0 and CompanySplash 1; Languages is kept apart from that order.
 */
#include "scenes/SceneBuilders.h"

namespace TuvoCore {

namespace SceneBuilders {

std::vector<Engine::SceneEntry> BuildList() {
    return {
        {"Start", BuildStart},     {"CompanySplash", BuildCompanySplash},
        {"Home", BuildHome},       {"CharacterSelect", BuildCharacterSelect},
        {"Play", BuildPlay},       {"Snapshot", BuildSnapshot},
        {"Gallery", BuildGallery},
    };
}

Engine::SceneTable Scenes() { return {BuildList(), {{"Languages", BuildLanguages}}}; }

void RegisterScenes() { Engine::SceneManager::SetScenes(Scenes()); }

}  // namespace SceneBuilders

}  // namespace TuvoCore
