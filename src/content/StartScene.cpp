#include "content/EmptyScreen.h"
#include "content/SceneBuilders.h"

namespace SceneBuilders {

void BuildStart(Engine::Scene&) { EmptyScreen::Build("StartScreen"); }

}  // namespace SceneBuilders
