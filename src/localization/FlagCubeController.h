#pragma once
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "localization/Country.h"
#include "localization/SupportedLanguage.h"

namespace TuvoCore {

// One entry of the language chooser: a country with its flag, and either the picture of its one
// language's name or the number of its languages. The template shows the coming-soon state;
// Sync switches it off for entries that can be chosen.
class FlagCubeController : public Engine::Component {
public:
    static constexpr const char* kFlagsResourcesPath = "TuvoCore/Art/flags/";

    Engine::Ref<Engine::GameObject> flag;    // with an image
    Engine::Ref<Engine::GameObject> text;    // with an image: the language's name
    Engine::Ref<Engine::GameObject> button;  // with a button bound to OnTap
    Engine::Ref<Engine::GameObject> selected;
    Engine::Ref<Engine::GameObject> soon;
    Engine::Ref<Engine::GameObject> langsCountText;  // with a text element and a LocalizedText
    Country country;
    std::vector<SupportedLanguage> languages;

    // Raised with the tapped cube.
    static Engine::Event<FlagCubeController*>& OnTapLanguage();

    void Sync(const Country& country, const std::vector<SupportedLanguage>& languages);
    void Select();
    void Deselect();
    void OnTap();

private:
    void ShowLanguageName(const SupportedLanguage& language);
    void ShowLanguageCount();
    void SwitchOffButton();
};

}  // namespace TuvoCore
