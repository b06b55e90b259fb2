/*
 * Fills the character selection scene with a canvas holding one stretched child.
 */
#include "content/EmptyScreen.h"
#include "content/SceneBuilders.h"

namespace SceneBuilders {

void BuildCharacterSelect(Engine::Scene&) { EmptyScreen::Build("CharacterSelectScreen"); }

}  // namespace SceneBuilders
