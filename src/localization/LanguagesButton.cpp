#include "localization/LanguagesButton.h"

#include "core/Constants.h"
#include "localization/FlagCubeController.h"
#include "localization/LocalizationManager.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"

namespace TuvoCore {

void LanguagesButton::Start() {
    LocalizationManager* manager = LocalizationManager::instance.get();
    if (!flag || !manager) return;
    flag->sprite = Engine::Resources::LoadSprite(std::string(FlagCubeController::FLAGS_RESOURCES_PATH) +
                                                 manager->currentCountry.flagAssetName);
}

void LanguagesButton::OnClick() {
    Engine::SceneManager::LoadScene(Constants::ScenesNames::Languages, Engine::LoadSceneMode::Additive);
}

}  // namespace TuvoCore
