/*
 * Sets up the home scene as a canvas with one stretched child.
 */
#include "content/EmptyScreen.h"
#include "content/SceneBuilders.h"

namespace SceneBuilders {

void BuildHome(Engine::Scene&) { EmptyScreen::Build("HomeScreen"); }

}  // namespace SceneBuilders
