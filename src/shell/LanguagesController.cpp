/*
 * Fills the chooser with flag cubes and turns taps on them into a change of language. Taps arrive
 * through one shared event: a cube with one language applies it, while a cube with several
 * replaces the countries by one cube per language, whose taps come back to the same handler.
 * Applying a language loads the scene underneath in Single mode, which takes the chooser down too;
 * Close only unloads the chooser. The tap subscription and the back-key handler both last from
 * Awake to OnDestroy.
 */
#include "shell/LanguagesController.h"

#include "core/AnimationUtils.h"
#include "core/Constants.h"
#include "engine/base/Easing.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicTweens.h"
#include "localization/FlagCubeController.h"
#include "localization/LocalizationManager.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

namespace {
constexpr float kFadeTime = 0.4f;
constexpr float kListPopTime = 0.4f;
// As long as kListPopTime, so the close button starts as the flags finish at 0.4 s and is done at
// 0.8 s.
constexpr float kCloseButtonDelay = 0.4f;
constexpr float kCloseButtonScale = 0.7f;
}  // namespace

void LanguagesController::Awake() {
    tapToken_ = FlagCubeController::OnTapLanguage().Add([this](FlagCubeController* cube) { OnTapFlag(cube); });
    TakeBackKey();
}

void LanguagesController::OnDestroy() {
    FlagCubeController::OnTapLanguage().Remove(tapToken_);
    ReleaseBackKey();
}

void LanguagesController::TakeBackKey() {
    // The handler tests this reference on each press, so a press that comes after the controller
    // is gone returns false instead of touching it.
    Engine::Ref<LanguagesController> self(this);
    backKey_ = BackKeyHandlers::Push([self] {
        if (!self) return false;
        // Presses while the unload is under way are swallowed: the chooser is already going.
        if (!self->closing_) self->Close();
        return true;
    });
}

void LanguagesController::ReleaseBackKey() { backKey_.Release(); }

void LanguagesController::Start() {
    FillAllFlags();
    AnimationUtils::AnimatePopIn(flagsContainer.get(), 0, kListPopTime, 0, 1);
    FadeIn(bg);
    FadeIn(title);
    AnimationUtils::AnimatePopIn(xButton.get(), kCloseButtonDelay, kListPopTime, 0, kCloseButtonScale);
}

// Reads the alpha the object was given before zeroing it, so a backdrop set to 0.6 fades from 0 to
// 0.6 and not to full opacity. An object without a Graphic is left as it is.
void LanguagesController::FadeIn(const Engine::Ref<Engine::GameObject>& object) {
    Engine::Graphic* graphic = object ? object->GetComponent<Engine::Graphic>() : nullptr;
    if (!graphic) return;
    const float previous = graphic->color.a;
    graphic->color.a = 0;
    Engine::GraphicTweens::Alpha(graphic, previous, kFadeTime).SetEase(Engine::Ease::Linear);
}

FlagCubeController* LanguagesController::AddCube(const Country& country,
                                                 const std::vector<SupportedLanguage>& languages) {
    FlagCubeController* cube = Engine::Instantiate<FlagCubeController>(flagCubeTemplate, flagsContainer.get());
    if (!cube) {
        Engine::Log::Error("LanguagesController: the flag cube template carries no FlagCubeController", gameObject());
        return nullptr;
    }
    cube->Sync(country, languages);
    return cube;
}

void LanguagesController::FillAllFlags() {
    LocalizationManager* manager = LocalizationManager::instance().get();
    if (!manager || !flagsContainer) return;
    for (const auto& [country, languages] : manager->supportedCountries) {
        if (languages.supportedLanguages.empty()) continue;
        FlagCubeController* cube = AddCube(country, languages.supportedLanguages);
        // Every cube comes from the same template, so after one failure the rest would fail too.
        if (!cube) return;
        if (country.title == manager->currentCountry.title)
            cube->Select();
        else
            cube->Deselect();
    }
}

void LanguagesController::ClearFlags() {
    if (!flagsContainer) return;
    for (const auto& child : flagsContainer->children()) Engine::Destroy(child.get());
}

void LanguagesController::OnTapBack() {
    ClearFlags();
    FillAllFlags();
    if (backButton) backButton->SetActive(false);
}

void LanguagesController::OnTapFlag(FlagCubeController* flagCube) {
    LocalizationManager* manager = LocalizationManager::instance().get();
    if (!manager || !flagCube) return;
    const bool currentCountry = flagCube->country.title == manager->currentCountry.title;
    // This test serves both levels: a country with a single language, and the cubes of the second
    // level, which are each given a list of one. A country with three languages goes past it and
    // is split into three cubes.
    if (flagCube->languages.size() == 1) {
        const SupportedLanguage& language = flagCube->languages.front();
        // Picking the language already in use just closes the chooser and spares a reload of the
        // scene underneath.
        if (currentCountry && language.languageKey == manager->currentLanguage.languageKey) return Close();
        // Copies: the cube goes with the scenes that are about to be replaced.
        const Country country = flagCube->country;
        const SupportedLanguage chosen = language;
        // Set before the load below, so the new scene builds its texts in the chosen language.
        manager->SetLanguage(country, chosen);
        Engine::Scene* underneath = Engine::SceneManager::GetSceneAt(0);
        if (underneath) Engine::SceneManager::LoadScene(underneath->name(), Engine::LoadSceneMode::Single);
        return;
    }
    // Copied before ClearFlags destroys the tapped cube, because the loop below still needs its
    // country and languages.
    const Country country = flagCube->country;
    const std::vector<SupportedLanguage> languages = flagCube->languages;
    ClearFlags();
    for (const SupportedLanguage& language : languages) {
        FlagCubeController* cube = AddCube(country, {language});
        if (!cube) return;
        // Country and language must both match, so a language listed by two countries is marked
        // only under the chosen one.
        if (country.title == manager->currentCountry.title &&
            language.languageKey == manager->currentLanguage.languageKey)
            cube->Select();
        else
            cube->Deselect();
    }
    if (backButton) backButton->SetActive(true);
}

void LanguagesController::Close() {
    closing_ = true;
    UnloadChooser();
}

void LanguagesController::UnloadChooser() {
    Engine::SceneManager::UnloadSceneAsync(Constants::ScenesNames::kLanguages);
}

}  // namespace TuvoCore
