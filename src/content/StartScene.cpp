#include "content/GameSettingsValues.h"
#include "content/Loader.h"
#include "content/SceneBuilders.h"
#include "content/ServiceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace SceneBuilders {

// Build index 0: an empty screen and the start-up object that creates the services.
void BuildStart(Engine::Scene&) {
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject::Create("StartScreen", canvas)->transform()->Stretch();
    auto* loader = Engine::GameObject::Create("Loader")->AddComponent<TuvoCore::Loader>();
    ServiceTemplates::FillLoader(*loader, GameSettingsValues::MainSettings(), GameSettingsValues::ExtraSettings());
}

}  // namespace SceneBuilders
