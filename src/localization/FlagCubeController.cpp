/*
 * Presents one country as a flag with either its language's name or a count of its languages. Sync
 * stores the data, loads the flag and picks the label, then either switches the button off when no
 * language is localized or clears the marks of an unavailable country. Selection only toggles a
 * marker object, and a tap is passed on through an event that carries this controller.
 */
#include "localization/FlagCubeController.h"

#include <algorithm>

#include "core/GameSession.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"

namespace TuvoCore {

// The event is kept by GameSession under this function's own address, so listeners and Raise reach
// the same one through this call.
Engine::Event<FlagCubeController*>& FlagCubeController::OnTapLanguage() {
    return GameSession::ValueOf<&FlagCubeController::OnTapLanguage>();
}

namespace {
constexpr const char* kFallbackLanguageName = "TuvoCore/Art/flags/lang_en_text";
// Language-name pictures are drawn at most this wide.
constexpr float kNameWidth = 180.f;
// Pictures are shrunk only below this factor: one 300 wide is scaled to 0.6, while one up to 225
// wide keeps its native size.
constexpr float kSmallestUnscaled = 0.8f;

Engine::Image* ImageOf(const Engine::Ref<Engine::GameObject>& object) {
    return object ? object->GetComponent<Engine::Image>() : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string FillCount(std::string format, size_t count) {
    const std::string slot = "{0}", number = std::to_string(count);
    // The search resumes behind the inserted number, so each slot is replaced once: "{0}
    // languages" with 12 becomes "12 languages".
    for (size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, at + number.size()))
        format.replace(at, slot.size(), number);
    return format;
}
}  // namespace

void FlagCubeController::Sync(const Country& newCountry, const std::vector<SupportedLanguage>& newLanguages) {
    country = newCountry;
    languages = newLanguages;
    if (Engine::Image* flagImage = ImageOf(flag))
        flagImage->sprite = Engine::Resources::LoadSprite(kFlagsResourcesPath + country.flagAssetName);
    if (languages.size() == 1) {
        ShowLanguageName(languages.front());
        // Returning here leaves the soon marker and the materials as they are; only a country with
        // a localized language reaches the lines that clear them.
        if (!languages.front().isLocalized) return SwitchOffButton();
    } else {
        // An empty list also comes here: it shows a count of 0, and as no language is localized
        // the button is switched off.
        ShowLanguageCount();
        const bool anyLocalized =
            std::any_of(languages.begin(), languages.end(), [](const SupportedLanguage& l) { return l.isLocalized; });
        if (!anyLocalized) return SwitchOffButton();
    }
    SetActive(soon, false);
    if (Engine::Image* flagImage = ImageOf(flag)) flagImage->material = nullptr;
    if (Engine::Image* textImage = ImageOf(text)) textImage->material = nullptr;
}

void FlagCubeController::ShowLanguageName(const SupportedLanguage& language) {
    Engine::SpritePtr picture = Engine::Resources::LoadSprite(kFlagsResourcesPath + language.textAssetName);
    if (!picture) picture = Engine::Resources::LoadSprite(kFallbackLanguageName);
    Engine::Image* textImage = ImageOf(text);
    // Without an image or a picture the label stays as it was; this also protects the division by
    // the picture's width below.
    if (!textImage || !picture) return;
    textImage->sprite = picture;
    textImage->SetNativeSize();
    const float scale = kNameWidth / picture->rect().width;
    if (scale < kSmallestUnscaled) text->transform()->localScale = {scale, scale, 1};
}

void FlagCubeController::ShowLanguageCount() {
    SetActive(text, false);
    SetActive(langsCountText, true);
    LocalizationManager* manager = LocalizationManager::instance().get();
    LocalizedText* label = langsCountText ? langsCountText->GetComponent<LocalizedText>() : nullptr;
    // The objects have been switched by now, so without a manager or label the count object is
    // visible with the text it already had.
    if (!manager || !label) return;
    const LocalizedSentence sentence = manager->GetLocalizedSentence("languages");
    label->ChangeText(FillCount(sentence.sentence, languages.size()), sentence.fontType);
}

void FlagCubeController::SwitchOffButton() {
    if (Engine::Button* b = button ? button->GetComponent<Engine::Button>() : nullptr) b->SetInteractable(false);
}

void FlagCubeController::Select() { SetActive(selected, true); }

void FlagCubeController::Deselect() { SetActive(selected, false); }

void FlagCubeController::OnTap() {
    if (OnTapLanguage().Count() > 0) OnTapLanguage().Raise(this);
}

}  // namespace TuvoCore
