#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "scenes/SceneBuilders.h"
#include "startup/GameSettingsValues.h"
#include "startup/Loader.h"
#include "startup/ServiceTemplates.h"

namespace TuvoCore {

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

}  // namespace TuvoCore
