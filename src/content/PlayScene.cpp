/*
 * Fills the play scene with just an empty screen named PlayScreen.
 */
#include "content/EmptyScreen.h"
#include "content/SceneBuilders.h"

namespace SceneBuilders {

void BuildPlay(Engine::Scene&) { EmptyScreen::Build("PlayScreen"); }

}  // namespace SceneBuilders
