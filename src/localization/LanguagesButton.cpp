/*
 * Loads the current country's flag into the button's image when the button starts, and adds the
 * languages scene to the loaded ones on a click.
 */
#include "localization/LanguagesButton.h"

#include "core/Constants.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "localization/FlagCubeController.h"
#include "localization/LocalizationManager.h"

namespace TuvoCore {

void LanguagesButton::Start() {
    LocalizationManager* manager = LocalizationManager::instance().get();
    // With no image or no manager the picture is left as it is.
    if (!flag || !manager) return;
    flag->sprite = Engine::Resources::LoadSprite(std::string(FlagCubeController::kFlagsResourcesPath) +
                                                 manager->currentCountry.flagAssetName);
}

void LanguagesButton::OnClick() {
    Engine::SceneManager::LoadScene(Constants::ScenesNames::kLanguages, Engine::LoadSceneMode::Additive);
}

}  // namespace TuvoCore
