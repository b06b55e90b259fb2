/*
 * Fills the languages scene with just an empty screen named LanguagesScreen.
 */
#include "content/EmptyScreen.h"
#include "content/SceneBuilders.h"

namespace SceneBuilders {

void BuildLanguages(Engine::Scene&) { EmptyScreen::Build("LanguagesScreen"); }

}  // namespace SceneBuilders
