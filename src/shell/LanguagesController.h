#pragma once
#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "localization/Country.h"
#include "localization/SupportedLanguage.h"
#include "windows/BackKeyHandlers.h"

namespace TuvoCore {

class FlagCubeController;

// The language chooser scene's controller: one flag cube per country, a second level with one
// cube per language for countries with several. A choice is stored and the scene underneath
// is loaded again, so every text is made anew in the new language.
class LanguagesController : public Engine::Component {
public:
    Engine::Prefab flagCubeTemplate;
    Engine::Ref<Engine::GameObject> flagsContainer;
    Engine::Ref<Engine::GameObject> bg;
    Engine::Ref<Engine::GameObject> title;
    Engine::Ref<Engine::GameObject> xButton;
    Engine::Ref<Engine::GameObject> backButton;  // shown at the languages level only

    // For the close and back buttons.
    void Close();
    void OnTapBack();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillAllFlags();
    void ClearFlags();
    void OnTapFlag(FlagCubeController* flagCube);
    FlagCubeController* AddCube(const Country& country, const std::vector<SupportedLanguage>& languages);
    void FadeIn(const Engine::Ref<Engine::GameObject>& object);
    static void UnloadChooser();
    // While the chooser is open the back key closes it, instead of leaving the screen below.
    void TakeBackKey();
    void ReleaseBackKey();

    Engine::EventToken tapToken_ = 0;
    BackKeyHandlers::Handle backKey_;
    bool closing_ = false;
};

}  // namespace TuvoCore
